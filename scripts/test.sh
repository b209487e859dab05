#!/usr/bin/env bash
# Builds the game and its tests and runs every test; exits non-zero on any failure.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/common.sh"
"$root/scripts/setup.sh" "${build_packages[@]}"

werror=OFF
[ "${CI:-}" = true ] && werror=ON
cmake -S "$root" -B "$root/build-test" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=$werror >/dev/null
cmake --build "$root/build-test" -j "$(nproc)"
ctest --test-dir "$root/build-test" --output-on-failure -j "$(nproc)"
