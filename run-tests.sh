#!/usr/bin/env bash
# Sets everything up on a fresh Debian machine, builds, and runs every test: the full suite,
# both packages built, installed and run, then the engine and networking tests again under the
# address+undefined and thread sanitizers with the application layer's tests, the windows'
# tests under the thread sanitizer (which checks every hand-off to an event loop), the whole tree
# built with clang, and the fuzz targets built with clang and run over their seeds. Ends with
# each stage's time.
set -euo pipefail
cd "$(dirname "$0")"
# The tests write only into temporary folders: at the end the tree must be as it is now.
tree_before=$(git status --porcelain --untracked-files=all 2>/dev/null || true)

source scripts/stages.sh
trap stage_summary EXIT

stage "install" ./scripts/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs=$(nproc)

# A suite of one tree. Every test has its own time limit (300 s unless it says otherwise), so a
# hang fails with its name; many tests wait on sockets and processes rather than the processor,
# so twice as many run at once as there are cores (SUITE_JOBS, when two suites share them).
suite() { # tree [ctest arguments...]
  local tree=$1
  shift
  (cd "$tree" && ctest --output-on-failure -j"${SUITE_JOBS:-$((2 * jobs))}" --timeout 300 "$@")
}

stage "release build" ./scripts/build.sh build
stage "release tests" suite build
# Both packages, installed into this machine and run from there, beside the next build (they
# ask little of the processor).
stage_start "packages" ./scripts/test-packages.sh build

# The sanitizer trees build only the programs of the tests they run.
stage "address build" ./scripts/build.sh build-asan -DSANITIZE=address -DBUILD_BENCHMARKS=OFF \
  --target tests_engine tests_app
stage_wait "packages"
stage "address tests (engine, app)" suite build-asan -L "engine|app"

stage "thread build" ./scripts/build.sh build-tsan -DSANITIZE=thread -DBUILD_BENCHMARKS=OFF \
  --target tests_engine tests_app tests_window
# The two suites of the thread tree side by side, each with half of the tests at once.
# OpenSSL and the other system libraries are not built with the sanitizer: what happens inside
# them (OpenSSL's own locks, freed at exit) is left out; every access our code makes is checked.
SUITE_JOBS=$jobs TSAN_OPTIONS="ignore_noninstrumented_modules=1" \
  stage_start "thread tests (engine)" suite build-tsan -L engine
# The window tests too. Qt is not built with the sanitizer, so what happens inside it (its own
# locks and threads) is left out; our hand-overs to the window's thread announce themselves
# (platform::Mailbox), and every access our code makes is checked. QProcess forks while
# other threads run, which the sanitizer allows with die_after_fork=0.
SUITE_JOBS=$jobs TSAN_OPTIONS="ignore_noninstrumented_modules=1 die_after_fork=0" \
  stage "thread tests (window, app)" suite build-tsan -L "window|app"
stage_wait "thread tests (engine)"

# The whole tree with the other compiler, so that nothing GCC alone accepts lands unseen; then
# the fuzz targets, built with clang and libFuzzer, each run over its seeds for a few seconds.
CC=clang-14 CXX=clang++-14 stage "clang build" ./scripts/build.sh build-clang
stage "fuzz targets (clang)" ./fuzz/run-fuzzers.sh 5

tree_after=$(git status --porcelain --untracked-files=all 2>/dev/null || true)
if [ "$tree_after" != "$tree_before" ]; then
  echo "The tests changed the source tree (they must write only into temporary folders):" >&2
  diff <(echo "$tree_before") <(echo "$tree_after") >&2 || true
  exit 1
fi
echo "All tests passed; the tree is as it was."
