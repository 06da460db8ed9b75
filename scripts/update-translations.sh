#!/usr/bin/env bash
# Gathers every word the programs show a person from their sources into the translation files
# (translations/<program>_<language>.ts), keeping what is translated already: run it after
# changing a word, then translate what it marks unfinished (with Qt Linguist, or in the file).
#   scripts/update-translations.sh                 the files in translations/
#   scripts/update-translations.sh --check DIR     copies of them in DIR, words no longer in the
#                                                  sources kept and marked vanished (the check)
# A new language: copy a program's file to its language's name (aircask_es.ts), change its
# language attribute, run this script, translate; the build makes the .qm file from it.
set -euo pipefail
cd "$(dirname "$0")/.."
folder=translations
drop=(-no-obsolete)
if [ "${1:-}" = "--check" ]; then
  folder=$2
  drop=()
fi
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
for program in aircask discwell; do
  case $program in
    aircask) sources=(recorder platform) ;;
    discwell) sources=(ripper platform) ;;
  esac
  for ts in "$folder/${program}"_*.ts; do
    plural=()
    # English is the sources' own language: its file holds the plural forms alone.
    [ "$ts" = "$folder/${program}_en.ts" ] && plural=(-pluralonly)
    "$lupdate" -silent -I . -tr-function-alias QT_TRANSLATE_NOOP+=PHRASE -locations none "${drop[@]}" "${plural[@]}" -extensions cpp,h,ui "${sources[@]}" -ts "$ts"
  done
done
