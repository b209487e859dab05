#!/usr/bin/env bash
# Builds the picture-decoding fuzz target with clang (libFuzzer, ASan, UBSan) and runs it.
# Usage: bench/fuzz/run.sh [SECONDS]   (default 30; 0 runs until stopped)
# Inputs it finds that reach new code are kept in build-fuzz/corpus for the next run; a crash
# leaves its input as build-fuzz/crash-*.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$root/scripts/common.sh"
"$root/scripts/setup.sh" "${build_packages[@]}" "${fuzz_packages[@]}"

seconds=${1:-30}
build=$root/build-fuzz
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all -g -O1"
CXX=clang++-14 cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=None -DBUILD_TESTING=ON \
    -DBALLOTEKA_FUZZ=ON "-DCMAKE_CXX_FLAGS=$flags" \
    "-DCMAKE_EXE_LINKER_FLAGS=-fsanitize=address,undefined" >/dev/null
cmake --build "$build" -j "$(nproc)" --target picture_fuzzer make_fuzz_seeds >/dev/null

QT_QPA_PLATFORM=offscreen "$build/bench/fuzz/make_fuzz_seeds" "$build/seeds"
mkdir -p "$build/corpus"
limit=()
[ "$seconds" != 0 ] && limit=(-max_total_time="$seconds")
# The malloc limit is twice the largest picture the loader decodes (maxPixels at 4 bytes), so
# a header that lies about the size fails at its first allocation.
cd "$build"
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    "$build/bench/fuzz/picture_fuzzer" "${limit[@]}" -rss_limit_mb=1024 -malloc_limit_mb=128 \
    -print_final_stats=1 "$build/corpus" "$build/seeds"
