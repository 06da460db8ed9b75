#!/bin/sh
# The tree as the formatter (.clang-format, clang-format 14) leaves it: lists the files it would
# change and fails when there are any. `scripts/format.sh` applies it.
cd "$1" || exit 2
formatter=$(command -v clang-format-14 || command -v clang-format) || { echo "clang-format is not installed"; exit 2; }
# One run over every file; each place it would change is one "file:line:column: error:" line.
report=$(mktemp)
trap 'rm -f "$report"' EXIT
if ! git ls-files -z '*.cpp' '*.h' | xargs -0 "$formatter" --style=file --dry-run >"$report" 2>&1; then
  cat "$report"
  echo "clang-format failed"
  exit 2
fi
unformatted=$(sed -n 's/^\([^:]*\):[0-9]*:[0-9]*: .*clang-format-violations.*/\1/p' "$report" | sort -u)
if [ -n "$unformatted" ]; then
  echo "Not formatted (run scripts/format.sh):"
  echo "$unformatted"
  exit 1
fi
echo "every file is formatted"
