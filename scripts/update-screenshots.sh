#!/usr/bin/env bash
# Copies the windows' pictures the window tests made (build/screenshots) into docs/screenshots,
# for the README. Run the window tests first: (cd build && ctest -L window).
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs/screenshots
cp build/screenshots/*.png docs/screenshots/
ls docs/screenshots
