#!/usr/bin/env bash
# Builds the benchmarks in Release and prints their figures, each as a ratio against a
# baseline measured in the same run. Nothing here passes or fails on a time.
# Usage: bench/run.sh [RUNS]   (start-up runs of each program on each platform; default 21)
set -euo pipefail
export LC_ALL=C
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/common.sh"
"$root/scripts/setup.sh" "${build_packages[@]}" "${bench_packages[@]}"

runs=${1:-21}
build=$root/build-bench
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON >/dev/null
cmake --build "$build" -j "$(nproc)" \
    --target bench_startup_baseline bench_startup_game bench_latency >/dev/null
baseline=$build/bench/bench_startup_baseline
game=$build/bench/bench_startup_game
latency=$build/bench/bench_latency
offscreen="offscreen:configfile=$root/tests/offscreen.json"

work=$(mktemp -d)
xvfb_pid= openbox_pid=
cleanup() {
    [ -n "$openbox_pid" ] && kill "$openbox_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

# One start of a program: "wall-microseconds peak-KiB".
start_once() {
    local platform=$1 program=$2 began ended out
    began=${EPOCHREALTIME/./}
    out=$(QT_QPA_PLATFORM=$platform "$program" 2>/dev/null)
    ended=${EPOCHREALTIME/./}
    echo "$((ended - began)) ${out##* }"
}

median() { sort -n | awk '{ v[NR] = $1 } END { print NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

row() { # figure, game, baseline, unit divisor, unit, aim
    awk -v f="$1" -v g="$2" -v b="$3" -v d="$4" -v u="$5" -v aim="$6" 'BEGIN {
        printf "%-44s %10.2f %-3s %10.2f %-3s %7.3f   %s\n", f, g / d, u, b / d, u, g / b, aim }'
}

# Start-up on one platform: the programs take turns, after one unmeasured start each to warm
# the file cache.
startup() {
    local name=$1 platform=$2 i
    start_once "$platform" "$baseline" >/dev/null
    start_once "$platform" "$game" >/dev/null
    : >"$work/baseline" && : >"$work/game"
    for ((i = 0; i < runs; ++i)); do
        start_once "$platform" "$baseline" >>"$work/baseline"
        start_once "$platform" "$game" >>"$work/game"
    done
    local gt bt gm bm
    gt=$(cut -d' ' -f1 "$work/game" | median)
    bt=$(cut -d' ' -f1 "$work/baseline" | median)
    gm=$(cut -d' ' -f2 "$work/game" | median)
    bm=$(cut -d' ' -f2 "$work/baseline" | median)
    row "start-up to first frame, $name" "$gt" "$bt" 1000 ms "1.30"
    row "peak resident memory, $name" "$gm" "$bm" 1024 MiB "1.15"
}

# Instructions to the first frame, counted by callgrind: the same from run to run.
instructions() {
    QT_QPA_PLATFORM=$offscreen valgrind --tool=callgrind \
        --callgrind-out-file="$work/callgrind.$1" "$2" >/dev/null 2>&1
    awk '/^(summary|totals):/ { print $2; exit }' "$work/callgrind.$1"
}

# An X server of our own, with a window manager, when Xvfb is there.
start_x() {
    command -v Xvfb >/dev/null && command -v openbox >/dev/null || return 1
    Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
    xvfb_pid=$!
    local i
    for ((i = 0; i < 100; ++i)); do
        [ -s "$work/display" ] && break
        sleep 0.05
    done
    [ -s "$work/display" ] || return 1
    export DISPLAY=:$(head -n1 "$work/display")
    openbox >/dev/null 2>&1 &
    openbox_pid=$!
    sleep 1
}

# The interactions, each from the click to the window painted, against a 16.7 ms frame and
# against one plain child window shown for another; and the resident memory after all 60
# cells against that after start.
interactions() {
    local name=$1 platform=$2
    QT_QPA_PLATFORM=$platform "$latency" "$root/pictures" 2>/dev/null >"$work/latency"
    awk -F'\t' -v p="$name" '
        $1 ~ /^latency baseline/ { base = $2 }
        { line[NR] = $0 }
        END {
            for (i = 1; i <= NR; ++i) {
                split(line[i], f, "\t")
                if (f[1] ~ /^latency /) {
                    sub(/^latency /, "", f[1])
                    printf "%-48s %6.2f ms  worst %5.2f ms, n %3d  %7.3f %7.2f   %s\n", f[1] ", " p,
                        f[2] / 1000, f[3] / 1000, f[4], f[2] / 16667, f[2] / base, "< 0.120 (2 ms)"
                } else if (f[1] ~ /^memory /) {
                    sub(/^memory /, "", f[1])
                    printf "%-48s %+6.2f MiB  (%.1f to %.1f MiB)                  %s\n",
                        "memory after 60 cells, " f[1] ", " p, (f[3] - f[2]) / 1024, f[2] / 1024,
                        f[3] / 1024, "< +1 MiB"
                }
            }
        }' "$work/latency"
}

echo "The game against its baselines; $runs runs each, medians; ratio = game / baseline"
echo
printf "%-44s %14s %14s %7s   %s\n" figure game baseline ratio aim
startup offscreen "$offscreen"
if start_x; then
    startup "X (Xvfb, openbox)" xcb
else
    echo "(no Xvfb or openbox: X skipped)"
fi
if command -v valgrind >/dev/null; then
    row "instructions to first frame" "$(instructions game "$game")" \
        "$(instructions baseline "$baseline")" 1000000 M "1.30"
else
    echo "(no valgrind: instructions skipped)"
fi
echo
printf "%-48s %9s %25s %7s %7s   %s\n" interaction median "" /16.7ms /base aim
interactions offscreen "$offscreen"
[ -n "$xvfb_pid" ] && interactions X xcb
echo
echo "start-up baseline: a QMainWindow with a QMdiArea and one QLabel (bench/startup_baseline.cpp)"
echo "interaction baseline: one plain child window of a board's size shown for another (bench/latency.cpp)"
