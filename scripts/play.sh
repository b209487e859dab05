#!/usr/bin/env bash
# Builds the game and starts it from pictures/, where its question pictures lie.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
. "$root/scripts/common.sh"
"$root/scripts/setup.sh" "${build_packages[@]}" "${play_packages[@]}"

cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF >/dev/null
cmake --build "$root/build" --target balloteka -j "$(nproc)"
cd "$root/pictures"
exec "$root/build/src/balloteka" "$@"
