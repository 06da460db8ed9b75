#!/bin/sh
# Formats every C++ file of the tree with .clang-format (clang-format 14, as the tests check).
cd "$(dirname "$0")/.." || exit 2
formatter=$(command -v clang-format-14 || command -v clang-format) || { echo "clang-format is not installed"; exit 2; }
git ls-files '*.cpp' '*.h' | xargs "$formatter" -i --style=file
