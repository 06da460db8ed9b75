#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds, and runs every test: the full suite,
# both packages built, installed and run, then the engine and networking tests again under the
# address+undefined and thread sanitizers with the application layer's tests, and the windows'
# tests under the thread sanitizer (which checks every hand-off to an event loop).
set -euo pipefail
cd "$(dirname "$0")"
# The tests write only into temporary folders: at the end the tree must be as it is now.
tree_before=$(git status --porcelain --untracked-files=all 2>/dev/null || true)

./scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

./scripts/build.sh build
(cd build && ctest --output-on-failure -j"$jobs")
# Both packages, installed into this machine and run from there.
./scripts/test-packages.sh build

./scripts/build.sh build-asan -DSANITIZE=address -DBUILD_BENCHMARKS=OFF
(cd build-asan && ctest --output-on-failure -j"$jobs" -L "engine|app")

./scripts/build.sh build-tsan -DSANITIZE=thread -DBUILD_BENCHMARKS=OFF
# OpenSSL and the other system libraries are not built with the sanitizer: what happens inside
# them (OpenSSL's own locks, freed at exit) is left out; every access our code makes is checked.
(cd build-tsan && TSAN_OPTIONS="ignore_noninstrumented_modules=1" ctest --output-on-failure -j"$jobs" -L engine)
# The window tests too. Qt is not built with the sanitizer, so what happens inside it (its own
# locks and threads) is left out; our hand-overs to the window's thread announce themselves
# (platform::Mailbox), and every access our code makes is checked. QProcess forks while
# other threads run, which the sanitizer allows with die_after_fork=0.
(cd build-tsan && TSAN_OPTIONS="ignore_noninstrumented_modules=1 die_after_fork=0" \
   ctest --output-on-failure -j"$jobs" -L "window|app")

tree_after=$(git status --porcelain --untracked-files=all 2>/dev/null || true)
if [ "$tree_after" != "$tree_before" ]; then
  echo "The tests changed the source tree (they must write only into temporary folders):" >&2
  diff <(echo "$tree_before") <(echo "$tree_after") >&2 || true
  exit 1
fi
echo "All tests passed; the tree is as it was."
