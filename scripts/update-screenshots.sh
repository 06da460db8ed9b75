#!/usr/bin/env bash
# Copies the windows' pictures the window tests made (build/screenshots) into docs/screenshots,
# for the README. Run the window tests first: (cd build && ctest -L window).
set -euo pipefail
cd "$(dirname "$0")/.."
mkdir -p docs/screenshots
# Discwell's picture is of a real window under Xvfb with an album's titles, not a test's folders.
for picture in build/screenshots/*.png; do
  [ "$(basename "$picture")" = discwell-window.png ] || cp "$picture" docs/screenshots/
done
ls docs/screenshots
