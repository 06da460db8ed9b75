#!/usr/bin/env bash
# Builds one .deb per program from a build folder: build/packages/aircask_<version>_<arch>.deb
# and discwell_<version>_<arch>.deb.
set -euo pipefail
build="${1:-build}"
rm -rf "$build/packages"
for program in aircask discwell; do
  (cd "$build" && cpack -G DEB -D CPACK_COMPONENTS_ALL="$program" >/dev/null)
done
ls "$build"/packages/*.deb
