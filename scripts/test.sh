#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test suite.
#   scripts/test.sh [preset]      preset: release (default), debug or asan
# Extra ctest arguments can be given in CTEST_ARGS, e.g. CTEST_ARGS="-L Korvel.Core".
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

bash scripts/install-dependencies.sh
bash scripts/check-format.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"

# Window tests need a display; start a virtual one when there is none.
xvfb_pid=""
cleanup() { [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true; }
trap cleanup EXIT
if [[ -z "${DISPLAY:-}" ]]; then
  display=:$((90 + RANDOM % 100))
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  export DISPLAY=$display
  for _ in $(seq 50); do
    [[ -e /tmp/.X11-unix/X${display#:} ]] && break
    sleep 0.1
  done
fi

# shellcheck disable=SC2086
ctest --preset "$preset" -j "$(nproc)" ${CTEST_ARGS:-}
