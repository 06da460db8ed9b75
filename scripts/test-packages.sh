#!/usr/bin/env bash
# Builds both packages, installs them into this machine with apt-get, and runs both programs
# from where the packages put them; the installed desktop entries and AppStream metadata are
# validated.
set -euo pipefail
build="${1:-build}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
mapfile -t packages < <(./scripts/make-packages.sh "$build")
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --reinstall "${packages[@]/#/./}" >/dev/null
expected_aircask=$(grep -o 'AIRCASK_VERSION [0-9.]*' CMakeLists.txt | cut -d' ' -f2)
expected_discwell=$(grep -o 'DISCWELL_VERSION [0-9.]*' CMakeLists.txt | cut -d' ' -f2)
status=0
check() { # what, got, expected
  if [ "$2" = "$3" ]; then echo "ok: $1"; else echo "FAILED: $1: \"$2\", not \"$3\""; status=1; fi
}
check "aircask --version" "$(env -u DISPLAY -u QT_QPA_PLATFORM /usr/bin/aircask --version)" "aircask $expected_aircask"
check "discwell --version" "$(env -u DISPLAY -u QT_QPA_PLATFORM /usr/bin/discwell --version)" "discwell $expected_discwell"
check "the package versions" "$(dpkg-query -W -f='${Version} ' aircask discwell)" "$expected_aircask $expected_discwell "
check "discwell's encoder" "$(readlink -f /usr/share/discwell/lame)" "$(readlink -f "$(command -v lame)")"
for size in 16x16 48x48 256x256 scalable; do
  for program in aircask discwell; do
    ls /usr/share/icons/hicolor/$size/apps/$program.* >/dev/null 2>&1 || { echo "FAILED: no $size icon for $program"; status=1; }
  done
done
[ -f /usr/share/man/man1/aircask.1.gz ] || [ -f /usr/share/man/man1/aircask.1 ] || { echo "FAILED: no man page"; status=1; }
for program in aircask discwell; do
  ls /usr/share/man/de/man1/$program.1* >/dev/null 2>&1 || { echo "FAILED: no German man page for $program"; status=1; }
done
# The installed programs speak the desktop's language from the translations the packages hold.
check "aircask --help in German" "$(env -u DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LANGUAGE LANG=de_DE.UTF-8 /usr/bin/aircask --help | head -1)" \
  "Aufruf: aircask                      das Fenster öffnen"
check "discwell rip --help in French" "$(env -u DISPLAY -u QT_QPA_PLATFORM -u LC_ALL -u LANGUAGE LANG=fr_FR.UTF-8 /usr/bin/discwell rip --help | head -1)" \
  "Utilisation : discwell rip [OPTIONS] SOURCE"
desktop-file-validate /usr/share/applications/aircask.desktop /usr/share/applications/discwell.desktop && echo "ok: desktop entries" || status=1
appstreamcli validate --no-net /usr/share/metainfo/com.quarnel.Aircask.metainfo.xml /usr/share/metainfo/com.quarnel.Discwell.metainfo.xml >/dev/null && echo "ok: AppStream metadata" || status=1
exit $status
