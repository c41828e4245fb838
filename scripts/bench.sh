#!/usr/bin/env bash
# Installs what is missing, builds linecodes and its benchmarks (Release) in build-bench, and
# measures: the program's parts in-process (medians of 5 repetitions), then the whole process
# from outside: the headless run saving a PNG, and the window's start-up on a private Xvfb.
# bench.sh [BUILD_DIR]
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh test
dir=${1:-build-bench}
bash scripts/build.sh "$dir" -DBUILD_TESTING=OFF -DLINECODES_BENCH=ON >/dev/null

scratch=$(mktemp -d)
xvfb=
cleanup() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT

echo "== Machine: $(nproc) CPUs, $(grep -m1 'model name' /proc/cpuinfo | cut -d: -f2 | sed 's/^ //')," \
    "Debian $(cat /etc/debian_version)"

echo "== The parts, in-process (medians)"
"$dir/bench/parts_bench" --benchmark_repetitions=5 --benchmark_min_time=0.2 \
    --benchmark_report_aggregates_only=true --benchmark_out="$scratch/parts.json" 2>&1 |
    grep -E '^(-|Benchmark|Run on|CPU|Load)|_median|ERROR'
# The whole screen against clearing the framebuffer once, in the same run.
awk -F': ' '/"name"/ { gsub(/[",]/, "", $2); name = $2 } /"real_time"/ { t[name] = $2 + 0 }
    END { c = t["clear_screen_median"]; w = t["whole_screen_median"]
          if (c > 0) printf "whole screen / clearing once: %.1f\n", w / c }' "$scratch/parts.json"

echo "== The whole process"
# A private X server with a black root, big enough for the window at twice its size.
exec 3>"$scratch/display"
Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp -br >/dev/null 2>&1 &
xvfb=$!
exec 3>&-
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.05; done
DISPLAY=":$(cat "$scratch/display")" WAYLAND_DISPLAY= "$dir/bench/process_bench" \
    --benchmark_out="$scratch/process.json"

# Each goal as a ratio to its floor, both measured in this run: the medians above, in ms.
echo "== Against the floors"
cat "$scratch/parts.json" "$scratch/process.json" | awk -F': ' '
    /"name"/ { gsub(/[",]/, "", $2); name = $2; sub(/\/iterations:1\/repeats:[0-9]+\/manual_time/, "", name) }
    /"real_time"/ { v = $2 + 0 }
    /"time_unit"/ { gsub(/[",]/, "", $2)
                    t[name] = v * ($2 == "ns" ? 1e-6 : $2 == "us" ? 1e-3 : $2 == "s" ? 1e3 : 1) }
    /"floor_ms"/ { gsub(/,/, "", $2); floor_ms[name] = $2 + 0 }
    /"per_redraw"/ { gsub(/[",]/, "", $2); t[name "_per_redraw"] = $2 * 1e3 }
    function row(what, now, floor, goal, ok) {
        if (now <= 0 || floor <= 0) { printf "| %s | | | | %s | not measured |\n", what, goal; return }
        printf "| %s | %.3f ms | %.3f ms | %.2fx | %s | %s |\n", what, now, floor, now / floor,
            goal, ok ? "holds" : "does not hold"
    }
    END {
        print "| what | now | floor | ratio | goal | |"
        print "|---|---|---|---|---|---|"
        e = t["estimate_program_median"]; f = t["estimate_floor_median"]
        row("spectrum estimate, 8 codes / the lean C estimate", e, f, "1.3x", e <= 1.3 * f)
        u = t["start_up_median"]; z = floor_ms["start_up_median"]
        row("start-up: the default run / an empty C program", u, z, "1.6x", u <= 1.6 * z)
        s = t["densities_print_median"]; d = t["default_run_median"]
        row("--spectrum --print run / the default run", s, d, "10x", s <= 10 * d)
        p = t["write_png_median"]; m = t["write_png_floor_median"]
        row("writing the PNG / the minimal libpng writer", p, m, "1.2x", p <= 1.2 * m)
        r = t["read_redraw_median_per_redraw"]; f = t["first_screen_run_median"]
        row("read redraw after a key / the first screen", r, f, "2x", r <= 2 * f)
        n = t["name_question_12_bits_median"]
        printf "| a name question of 12 bits | %.4f ms | | | under 0.1 ms | %s |\n", n,
            n < 0.1 ? "holds" : "does not hold"
        q = t["quiz_of/10_median"]
        for (k = 11; k <= 40; k++) if (("quiz_of/" k "_median") in t) {
            r = t["quiz_of/" k "_median"] / q
            printf "| a quiz of %d questions / of 10 | %.4f ms | %.4f ms | %.2fx | %.1fx (linear) | %s |\n",
                k, t["quiz_of/" k "_median"], q, r, k / 10, (r <= 1.15 * k / 10 && r >= 0.85 * k / 10) ? "holds" : "does not hold"
        }
    }'

# Peak memory, as /usr/bin/time sees it: the headless run, and a window run that opens, shows
# the screen and ends at once on the key typed after the menu's answer (the end of its input
# would not end the window's wait).
peak() {
    for _ in $(seq 11); do
        printf '3\nx' | /usr/bin/time -v "$@" 2>&1 >/dev/null |
            awk '/Maximum resident set size/ { print $6 }'
    done | sort -n | awk '{ v[NR] = $1 } END { printf "%.2f MiB\n", v[int((NR + 1) / 2)] / 1024 }'
}
echo "headless run, median peak RSS: $(peak "$dir/linecodes" --display=none --save="$scratch/out.png")"
echo "window run, median peak RSS: $(DISPLAY=":$(cat "$scratch/display")" WAYLAND_DISPLAY= \
    peak "$dir/linecodes" --display=window)"

# What the headless run loads: the shared objects, none of them for a window, a terminal or sound,
# and libpng only for the PNG saved.
loads() {
    printf '3\n' | LD_DEBUG=files "$dir/linecodes" --display=none "$@" 2>&1 >/dev/null |
        awk '/generating link map/ { sub(/.*file=/, ""); print $1 }' | sort -u | tr '\n' ' ' |
        sed 's/ $//'
}
echo "headless run saving a PNG loads: $(loads --save="$scratch/out.png")"
echo "default run loads: $(loads)"
