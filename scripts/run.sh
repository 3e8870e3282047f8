#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

# Said before minutes of building, not after them by the program.
if [[ -z "${DISPLAY:-}" ]]; then
  cat >&2 <<'MESSAGE'
scripts/run.sh starts the pool scene demo, which opens a window and needs a display, but
DISPLAY is not set. Start a virtual display and run the command again, for instance:

    Xvfb :99 -screen 0 1280x1024x24 -nolisten tcp &
    DISPLAY=:99 scripts/run.sh

(scripts/test.sh needs no display: it starts a virtual one of its own.)
MESSAGE
  exit 1
fi

bash scripts/install-dependencies.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"

cd "build/$preset" && exec ./bin/poolScene
