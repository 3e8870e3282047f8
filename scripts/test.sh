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

# Window tests need a display; start a virtual one when there is none, on a display number that
# no server holds (neither its lock nor its socket exists), and make sure it is ours that answers.
xvfb_pid=""
xvfb_log=$(mktemp)
cleanup() {
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -f "$xvfb_log"
}
trap cleanup EXIT
# Whether the server of display number $1 is the Xvfb we started: its socket is there and its
# lock names our process.
xvfb_is_up() {
  [[ -S /tmp/.X11-unix/X$1 && -r /tmp/.X$1-lock && "$(tr -d ' \n' </tmp/.X$1-lock)" == "$xvfb_pid" ]]
}
if [[ -z "${DISPLAY:-}" ]]; then
  first=$((90 + RANDOM % 100))
  attempts=0
  for offset in $(seq 0 99); do
    number=$(((first - 90 + offset) % 100 + 90))
    [[ -e /tmp/.X$number-lock || -e /tmp/.X11-unix/X$number ]] && continue
    attempts=$((attempts + 1))
    Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >"$xvfb_log" 2>&1 &
    xvfb_pid=$!
    for _ in $(seq 100); do
      xvfb_is_up "$number" && break
      kill -0 "$xvfb_pid" 2>/dev/null || break
      sleep 0.1
    done
    xvfb_is_up "$number" && break
    # Another server took the number meanwhile, or this one failed: try the next number.
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=""
    [[ $attempts -ge 5 ]] && break
  done
  if [[ -z "$xvfb_pid" ]]; then
    if [[ $attempts -eq 0 ]]; then
      echo "No virtual display for the window tests: displays :90 to :189 are all taken." >&2
    else
      echo "The virtual display for the window tests did not come up; Xvfb on :$number said:" >&2
      sed 's/^/    /' "$xvfb_log" >&2
    fi
    echo "Run the tests with DISPLAY set to a display of your own instead." >&2
    exit 1
  fi
  export DISPLAY=:$number
fi

# shellcheck disable=SC2086
ctest --preset "$preset" -j "$(nproc)" ${CTEST_ARGS:-}
