#!/usr/bin/env bash
# The program as a web page, from any folder; installs what is missing first.
#   web.sh [build]   builds build-web/linecodes.html with Debian's Emscripten: one file that
#                    holds the whole program and opens from disk
#   web.sh test      checks the page's script (web/*.js) with node --check, builds the
#                    program in build/ and drives the page with it beside in headless
#                    Chromium: the tests in tests/web
#   web.sh bench     measures the page's size and its times (bench/web_bench.js)
#   web.sh scorm     builds the page and leaves build-web/linecodes-scorm.zip: the page as a
#                    SCORM 1.2 package for a learning platform (web/scorm_package.py), which
#                    web.sh test also makes and checks
#   web.sh docs      builds the page and copies it to docs/linecodes.html, the page kept in the
#                    repository for anyone to download; web.sh test fails while that copy
#                    differs from the page its sources build
set -euo pipefail
root=$(CDPATH= cd -- "$(dirname -- "${BASH_SOURCE[0]}")/.." && pwd)
mode=${1:-build}
case $mode in
    build | scorm | docs) bash "$root/scripts/setup.sh" web ;;
    test | bench) bash "$root/scripts/setup.sh" web-test ;;
    *)
        echo "web.sh: mod necunoscut: $mode (build, test, bench, scorm sau docs)" >&2
        exit 2
        ;;
esac

# Emscripten's tools are node scripts that need Debian's node modules (acorn), where a node
# from elsewhere does not look.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
dir=$root/build-web
mkdir -p "$dir"
if ! { emcmake cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Release -DLINECODES_WINDOW=OFF \
           -DLINECODES_TERMINAL=OFF -DLINECODES_PNG=OFF \
           "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" &&
       cmake --build "$dir" -j"$(nproc)"; } >"$dir/build.log" 2>&1; then
    echo "linecodes: construirea paginii a esuat; jurnalul ei ($dir/build.log):" >&2
    cat "$dir/build.log" >&2
    exit 1
fi
page=$dir/linecodes.html
echo "linecodes: pagina este $page ($(wc -c <"$page") octeti)"
[ "$mode" = build ] && exit 0
if [ "$mode" = docs ]; then
    cp "$page" "$root/docs/linecodes.html"
    echo "linecodes: pagina este copiata in $root/docs/linecodes.html"
    exit 0
fi

# The package, with Debian's python3 (Emscripten's own).
package=$dir/linecodes-scorm.zip
[ "$mode" = bench ] ||
    /usr/bin/python3 "$root/web/scorm_package.py" "$root/web/imsmanifest.xml" "$page" "$package"
if [ "$mode" = scorm ]; then
    echo "linecodes: pachetul SCORM este $package ($(wc -c <"$package") octeti)"
    exit 0
fi

# The page's script, a file a job, each read as JavaScript by node.
for script in "$root"/web/*.js; do
    node --check "$script" || {
        echo "linecodes: $script nu este JavaScript valid" >&2
        exit 1
    }
done

# The program the page is compared with.
bash "$root/scripts/build.sh" "$root/build" >/dev/null

# The tests' packages, as the lock has them: each checked against its hash, none of their
# install scripts run. The lock names no place to download from.
cd "$root/tests/web"
if grep -q '"resolved"' package-lock.json; then
    echo "linecodes: tests/web/package-lock.json numeste adrese de descarcare" >&2
    exit 1
fi
if ! cmp -s package-lock.json node_modules/.linecodes-lock 2>/dev/null; then
    npm ci --ignore-scripts --no-audit --no-fund --loglevel=error >/dev/null
    cp package-lock.json node_modules/.linecodes-lock
fi

export LINECODES_PAGE=$page LINECODES_BINARY=$root/build/linecodes LINECODES_SCORM=$package
if [ "$mode" = test ]; then
    node --test ./*.test.js
else
    node "$root/bench/web_bench.js"
fi
