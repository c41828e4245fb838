#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite twice: in a normal build
# and in one with AddressSanitizer and UndefinedBehaviorSanitizer. Between the two it checks the
# scripts from other folders and fuzzes the dialogue for a minute, so that the suite's own
# summary comes last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
jobs=$(nproc)

# The normal build, with the tests; run.sh later finds it and leaves it so.
bash scripts/build.sh build -DBUILD_TESTING=ON
ctest --test-dir build --output-on-failure -j"$jobs"
bash scripts/check_scripts.sh

# Builds in other configurations belong here, between the normal suite and the fuzzing.

bash scripts/fuzz.sh 60 build-fuzz

bash scripts/build.sh build-asan -DBUILD_TESTING=ON -DLINECODES_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir build-asan --output-on-failure -j"$jobs"
