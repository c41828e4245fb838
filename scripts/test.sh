#!/usr/bin/env bash
# Installs what is missing, then builds and runs the whole test suite three times: in a normal
# build, in one without SDL and chafa, and in one with AddressSanitizer and
# UndefinedBehaviorSanitizer. On the way it checks the scripts from other folders, builds and
# checks the Debian package (installing and removing it when root), tests the web page and
# fuzzes the dialogue, exploring and the other views for a minute. It ends with one line that
# sums up the six phases, each with its count (ctest's tests, the package's checks, the page's
# tests, the fuzzers' runs) and its result, also when a phase fails: the phases after it are
# then "not run", and the script exits with the failing step's status.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
logs=$(mktemp -d)

phases=(normal lean package page fuzz sanitizers)
declare -A count result note
current=setup

# The phase's part of the last line: "lean passed (265 tests)", "page failed (2 of 41 tests
# failed)", "normal failed (273 tests passed; check_scripts.sh failed)", "fuzz not run".
part() {
    local p=$1 details
    case ${result[$p]:-} in
        passed) printf '%s passed%s' "$p" "${count[$p]:+ (${count[$p]})}" ;;
        failed)
            details=${count[$p]:-}
            if [ -n "${note[$p]:-}" ]; then details="${details:+$details passed; }${note[$p]}"; fi
            printf '%s failed%s' "$p" "${details:+ ($details)}"
            ;;
        *) printf '%s not run' "$p" ;;
    esac
}

# On every way out: the step that was running when the script stopped failed, and its phase
# with it.
summary() {
    local status=$? line=test.sh: sep=" " p
    if [ "$current" = setup ]; then
        line+=" setup failed;"
    elif [ -n "$current" ] && [ -z "${result[$current]:-}" ]; then
        result[$current]=failed
    fi
    for p in "${phases[@]}"; do
        line+="$sep$(part "$p")"
        sep="; "
    done
    echo "$line"
    rm -rf "$logs"
    exit "$status"
}
trap summary EXIT

begin() {
    current=$1
}
passed() {
    result[$current]=passed
    current=
}

# The count of a ctest run from its closing line: "273 tests", or "2 of 273 tests failed".
ctest_count() {
    local line
    line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$1" | tail -n 1 || true)
    if [ -n "$line" ]; then
        local failed total
        failed=$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<<"$line")
        total=$(sed -E 's/.*failed out of ([0-9]+).*/\1/' <<<"$line")
        if [ "$failed" -eq 0 ]; then echo "$total tests"; else echo "$failed of $total tests failed"; fi
    elif grep -q 'No tests were found' "$1"; then
        echo "0 tests"
    fi
}

# ctest in a build directory, its output shown as it comes and kept for the count.
run_ctest() {
    local log=$logs/$current.ctest status=0
    ctest --test-dir "$1" --output-on-failure -j"$jobs" 2>&1 | tee "$log" || status=$?
    count[$current]=$(ctest_count "$log" || true)
    return "$status"
}

bash scripts/setup.sh test

# The normal build, with the tests; run.sh later finds it and leaves it so.
begin normal
note[normal]="build failed"
bash scripts/build.sh build -DBUILD_TESTING=ON
note[normal]=
run_ctest build
note[normal]="check_scripts.sh failed"
bash scripts/check_scripts.sh
note[normal]=
passed

# Without the window, the tone and the terminal view: the program needs neither SDL nor chafa,
# names neither, and passes every test that does not need them.
begin lean
note[lean]="build failed"
bash scripts/build.sh build-lean -DBUILD_TESTING=ON -DLINECODES_WINDOW=OFF -DLINECODES_TERMINAL=OFF
note[lean]=
run_ctest build-lean
passed

# The Debian package: built, checked by lintian and the validators, and, as root, installed,
# run and removed (scripts/package.sh). Its count is its checks', from its closing line; not
# as root it says that the install was skipped.
begin package
status=0
bash scripts/package.sh build-package 2>&1 | tee "$logs/package" || status=$?
line=$(grep -E '^package\.sh: [0-9]+ checks passed' "$logs/package" | tail -n 1 || true)
checks=$(grep -oE '[0-9]+' <<<"$line" | head -n 1 || true)
if [[ $line == *", 1 failed" ]]; then
    count[package]="1 of $((checks + 1)) checks failed"
elif [ -n "$checks" ]; then
    count[package]="$checks checks"
fi
if grep -q '^package\.sh: nu sunt root' "$logs/package"; then
    count[package]+="${count[package]:+; }install skipped, not root"
fi
[ "$status" -eq 0 ] || exit "$status"
passed

# The web page, built with Emscripten and driven in headless Chromium beside the program in
# build/. Its count is node's test runner's, in either of its reporters.
begin page
status=0
bash scripts/web.sh test 2>&1 | tee "$logs/page" || status=$?
tests=$(grep -E '^(# |ℹ )tests [0-9]+$' "$logs/page" | tail -n 1 | grep -oE '[0-9]+$' || true)
failed=$(grep -E '^(# |ℹ )fail [0-9]+$' "$logs/page" | tail -n 1 | grep -oE '[0-9]+$' || true)
if [ -n "$tests" ]; then
    if [ "${failed:-0}" -eq 0 ]; then count[page]="$tests tests"; else count[page]="$failed of $tests tests failed"; fi
fi
[ "$status" -eq 0 ] || exit "$status"
passed

# Its count is libFuzzer's runs, of the fuzzers together: each one's final statistics, which
# it writes on a fault too.
begin fuzz
status=0
bash scripts/fuzz.sh 60 build-fuzz 2>&1 | tee "$logs/fuzz" || status=$?
runs=
for n in $(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$logs/fuzz" | grep -oE '[0-9]+$'); do
    runs=$((${runs:-0} + n))
done
[ -n "$runs" ] && count[fuzz]="$runs runs"
[ "$status" -eq 0 ] || exit "$status"
passed

begin sanitizers
note[sanitizers]="build failed"
bash scripts/build.sh build-asan -DBUILD_TESTING=ON -DLINECODES_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
note[sanitizers]=
run_ctest build-asan
passed
