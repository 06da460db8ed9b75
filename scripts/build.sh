#!/usr/bin/env bash
# Configures and builds the tree into the folder given first. Further arguments go to CMake;
# "--target NAME..." at the end builds those targets alone (default: everything).
#   scripts/build.sh build-asan -DSANITIZE=address --target tests_engine tests_app
# Compiles go through ccache when it is installed (see cmake/ProjectOptions.cmake).
set -euo pipefail
cd "$(dirname "$0")/.."
dir="$1"; shift
configure=()
targets=()
while [ $# -gt 0 ]; do
  if [ "$1" = "--target" ]; then
    shift
    targets=("$@")
    break
  fi
  configure+=("$1")
  shift
done
cmake -S . -B "$dir" -G Ninja -DWARNINGS_AS_ERRORS=ON "${configure[@]}" >/dev/null
if [ ${#targets[@]} -gt 0 ]; then
  cmake --build "$dir" -j"$(nproc)" --target "${targets[@]}"
else
  cmake --build "$dir" -j"$(nproc)"
fi
