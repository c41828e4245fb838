#!/usr/bin/env bash
# Installs what is missing, builds linecodes and runs it; arguments go to the program.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh run
bash scripts/build.sh build -DBUILD_TESTING=OFF >/dev/null
exec build/linecodes "$@"
