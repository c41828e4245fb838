#!/usr/bin/env bash
# Checks that the scripts work from any folder: run.sh runs the program in the caller's folder
# with the arguments as given and leaves the build it finds as it was; build.sh builds the
# directory it is given, taken from the caller's folder, out of this repository; fuzz.sh finds
# its build and its corpus from elsewhere.
set -euo pipefail
root=$(CDPATH= cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/caller"
touch "$scratch/start"
failed=0
fail() {
    echo "check_scripts.sh: $*" >&2
    failed=1
}

# What run.sh must leave as it was in an existing build: its options and the programs built.
snapshot() {
    grep -E '^(BUILD_TESTING|CMAKE_BUILD_TYPE):' "$root/build/CMakeCache.txt"
    find "$root/build" -name CMakeFiles -prune -o -type f -executable -printf '%p %T@\n' | sort
}
before=
if [ -f "$root/build/CMakeCache.txt" ]; then
    cmake --build "$root/build" -j"$(nproc)" >/dev/null
    before=$(snapshot)
fi

# A relative name with a space in it: it must reach the program whole, and be taken from the
# caller's folder.
png="figura de verificare.png"
(cd "$scratch/caller" && printf '3\n' | bash "$root/scripts/run.sh" --display=none "--save=$png" >/dev/null) ||
    fail "run.sh a esuat"
head -c 4 "$scratch/caller/$png" 2>/dev/null | grep -q PNG ||
    fail "run.sh nu a scris \"$png\" in folderul din care a fost pornit"
if [ -n "$before" ] && [ "$(snapshot)" != "$before" ]; then
    fail "run.sh a schimbat optiunile lui build/ sau a reconstruit ce era la zi"
fi

# From a folder in the repository but not its root, with a relative directory. The folder is
# kept, so that the build is incremental; the program is removed first, so that it is there
# afterwards only if this call made it.
mkdir -p "$root/build-check"
rm -f "$root/build-check/program/linecodes"
(cd "$root/build-check" && bash "$root/scripts/build.sh" program -DBUILD_TESTING=OFF >/dev/null) ||
    fail "build.sh a esuat"
[ -x "$root/build-check/program/linecodes" ] ||
    fail "build.sh nu a construit in folderul dat fata de cel din care a fost pornit"

(cd "$scratch/caller" && bash "$root/scripts/fuzz.sh" 1 >/dev/null) || fail "fuzz.sh 1 a esuat"
[ "$root/build-fuzz/fuzz.log" -nt "$scratch/start" ] ||
    fail "fuzz.sh nu si-a scris jurnalul in build-fuzz al depozitului"

# Anything else this run made in the repository's root or in the caller's folder came from a
# script that took the wrong folder: named, and removed.
mapfile -t stray < <(find "$root" -mindepth 1 -maxdepth 1 -newer "$scratch/start" \
    \( -name "$png" -o -name program \); find "$scratch/caller" -mindepth 1 -maxdepth 1 ! -name "$png")
if [ ${#stray[@]} -gt 0 ]; then
    fail "au ajuns unde nu trebuiau: ${stray[*]}"
    rm -rf -- "${stray[@]}"
fi

[ "$failed" -eq 0 ] && echo "check_scripts.sh: scripturile merg din orice folder"
exit "$failed"
