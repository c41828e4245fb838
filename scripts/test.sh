#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite three times: in a normal
# build, in one without SDL and chafa, and in one with AddressSanitizer and
# UndefinedBehaviorSanitizer. On the way it checks the scripts from other folders, tests the
# web page and fuzzes the dialogue for a minute, so that the last suite's own summary comes
# last.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
jobs=$(nproc)

# The normal build, with the tests; run.sh later finds it and leaves it so.
bash scripts/build.sh build -DBUILD_TESTING=ON
ctest --test-dir build --output-on-failure -j"$jobs"
bash scripts/check_scripts.sh

# Without the window, the tone and the terminal view: the program needs neither SDL nor chafa,
# names neither, and passes every test that does not need them.
bash scripts/build.sh build-lean -DBUILD_TESTING=ON -DLINECODES_WINDOW=OFF -DLINECODES_TERMINAL=OFF
ctest --test-dir build-lean --output-on-failure -j"$jobs"

# The web page, built with Emscripten and driven in headless Chromium beside the program in
# build/.
bash scripts/web.sh test

bash scripts/fuzz.sh 60 build-fuzz

bash scripts/build.sh build-asan -DBUILD_TESTING=ON -DLINECODES_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
ctest --test-dir build-asan --output-on-failure -j"$jobs"
