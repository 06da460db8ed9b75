#!/bin/sh
# A benchmark's quick mode as the test command runs it: it must end well and print every figure
# named (a pattern each); how fast it was is not judged here.
bench=$1
shift
out=$("$bench" --quick 2>&1)
status=$?
echo "$out"
if [ "$status" -ne 0 ]; then
  echo "$bench --quick ended with status $status"
  exit 1
fi
for figure in "$@"; do
  if ! printf '%s\n' "$out" | grep -Eq -- "$figure"; then
    echo "$bench --quick did not print: $figure"
    exit 1
  fi
done
