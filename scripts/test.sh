#!/usr/bin/env bash
# Builds the game and its tests and runs every test; exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/common.sh"
"$root/scripts/setup.sh" "${build_packages[@]}" "${fuzz_packages[@]}" "${format_packages[@]}"

# Every source stays as .clang-format lays it out; clang-format -i on a file mends it.
find "$root/src" "$root/tests" "$root/tools" "$root/bench" \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 clang-format --dry-run --Werror

werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=$werror >/dev/null
cmake --build "$root/build-test" -j "$(nproc)"
ctest --test-dir "$root/build-test" --output-on-failure -j "$(nproc)"

# A short run of the fuzz target for picture decoding (clang, libFuzzer, ASan, UBSan);
# bench/fuzz/run.sh runs it for as long as wanted.
"$root/bench/fuzz/run.sh" 30

# The same suite again under AddressSanitizer and UndefinedBehaviorSanitizer, in a build of
# its own; any report fails the run. Warnings are not errors here: GCC warns spuriously in
# instrumented code, and the build above already holds the code to its warnings.
sanitize="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all"
cmake -S "$root" -B "$root/build-asan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    "-DCMAKE_CXX_FLAGS=$sanitize" "-DCMAKE_EXE_LINKER_FLAGS=$sanitize" >/dev/null
cmake --build "$root/build-asan" -j "$(nproc)"
ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1 \
    ctest --test-dir "$root/build-asan" --output-on-failure -j "$(nproc)"
