#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the main program.
set -euo pipefail
cd "$(dirname "$0")/.."
preset=${1:-release}

bash scripts/install-dependencies.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset" -j "$(nproc)"

program=build/$preset/bin/poolScene
if [[ -x "$program" ]]; then
  cd "build/$preset" && exec ./bin/poolScene
else
  echo "Built everything. No program exists yet: the pool scene demo is still to come."
fi
