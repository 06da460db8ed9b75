#!/bin/sh
# The tree as the formatter (.clang-format, clang-format 14) leaves it: lists the files it would
# change and fails when there are any. `scripts/format.sh` applies it.
cd "$1" || exit 2
formatter=$(command -v clang-format-14 || command -v clang-format) || { echo "clang-format is not installed"; exit 2; }
files=$(git ls-files '*.cpp' '*.h')
unformatted=""
for file in $files; do
  if ! "$formatter" --style=file "$file" | cmp -s - "$file"; then
    unformatted="$unformatted $file"
  fi
done
if [ -n "$unformatted" ]; then
  echo "Not formatted (run scripts/format.sh):$unformatted" | tr ' ' '\n'
  exit 1
fi
echo "every file is formatted"
