#!/usr/bin/env bash
# Fails when a C or C++ file differs from what .clang-format makes of it.
#   scripts/check-format.sh          check every tracked file
#   scripts/check-format.sh --fix    rewrite them in place
# The X-macro lists (*.inc) are tables laid out by hand and stay as they are.
set -euo pipefail
cd "$(dirname "$0")/.."
mapfile -t files < <(git ls-files '*.c' '*.h' '*.cpp' '*.hpp')
if [[ "${1:-}" == "--fix" ]]; then
  clang-format -i "${files[@]}"
  exit 0
fi
if ! clang-format --dry-run --Werror "${files[@]}" 2>/tmp/check-format.$$; then
  grep -E '^[^ ].*: (error|warning):' /tmp/check-format.$$ | cut -d: -f1 | sort -u | sed 's/^/not formatted: /' >&2
  rm -f /tmp/check-format.$$
  echo "Run scripts/check-format.sh --fix to format them." >&2
  exit 1
fi
rm -f /tmp/check-format.$$
echo "Formatting: ${#files[@]} files as .clang-format says."
