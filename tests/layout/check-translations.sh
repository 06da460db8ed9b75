#!/bin/sh
# The translations are whole: every word the sources give tr() is translated in every language's
# file, none is left that the sources no longer have, and no view shows a person a literal
# sentence outside tr() (check-shown-words.py, which must catch one planted here first).
set -eu
tree=$1
here=$(dirname "$0")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0

# The check catches a planted sentence, and lets it by once it goes through tr().
printf 'void f(QLabel* l) {\n    l->setText("Choose a folder first.");\n}\n' >"$work/Planted.cpp"
if python3 "$here/check-shown-words.py" "$tree" "$work/Planted.cpp" >/dev/null; then
    echo "check-shown-words.py missed a planted sentence"; status=1
fi
printf 'void f(QLabel* l) {\n    l->setText(tr("Choose a folder first."));\n}\n' >"$work/Planted.cpp"
python3 "$here/check-shown-words.py" "$tree" "$work/Planted.cpp" >/dev/null ||
    { echo "check-shown-words.py refused a sentence in tr()"; status=1; }

python3 "$here/check-shown-words.py" "$tree" || status=1

# The translation files as the sources would make them now, words no longer used kept (marked).
cp "$tree"/translations/*.ts "$work/"
"$tree/scripts/update-translations.sh" --check "$work" 2>/dev/null
for ts in "$work"/*.ts; do
    name=$(basename "$ts")
    open=$(grep -c 'type="unfinished"' "$ts" || true)
    gone=$(grep -c 'type="vanished"\|type="obsolete"' "$ts" || true)
    if [ "$open" -gt 0 ]; then
        echo "translations/$name: $open word(s) not translated (run scripts/update-translations.sh, then translate)"
        status=1
    fi
    if [ "$gone" -gt 0 ]; then
        echo "translations/$name: $gone word(s) the sources no longer use (run scripts/update-translations.sh)"
        status=1
    fi
done
exit $status
