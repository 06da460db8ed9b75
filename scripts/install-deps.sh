#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run both programs.
# Idempotent: when everything is there it says nothing and touches nothing.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build pkg-config ccache
  # libraries
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev libqt6svg6 libgl-dev
  libmpg123-dev libcurl4-openssl-dev libplist-dev libssl-dev
  libcdio-dev libcdio-paranoia-dev libdiscid-dev libebur128-dev zlib1g-dev nlohmann-json3-dev libavcodec-dev libavutil-dev libpulse-dev libtag1-dev libflac-dev
  # run time: the encoder, the offscreen and X platforms
  lame flac opus-tools libqt6dbus6 qt6-qpa-plugins xvfb xauth
  # tests and benchmarks
  libgtest-dev libgmock-dev libbenchmark-dev python3 dbus-daemon
  clang-14 libclang-rt-14-dev clang-format-14
  # end-to-end peers
  icecast2 ffmpeg curl openssl
  # a sound server for the player, and the desktop's media controls
  pulseaudio pulseaudio-utils playerctl
  # documentation checks
  groff-base systemd
  # packages and their metadata
  dpkg-dev file desktop-file-utils appstream
  # translations: lupdate and lrelease, Qt's own words, and the locales the tests start in
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n locales
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"

# The locales the programs are tested in, made once.
make_locales() {
  local wanted=(de_DE.UTF-8 fr_FR.UTF-8) add=() l
  for l in "${wanted[@]}"; do
    locale -a 2>/dev/null | grep -qix "${l/UTF-8/utf8}" || add+=("$l")
  done
  [ ${#add[@]} -eq 0 ] && return 0
  for l in "${add[@]}"; do
    grep -qx "$l UTF-8" /etc/locale.gen 2>/dev/null || echo "$l UTF-8" | $sudo tee -a /etc/locale.gen >/dev/null
  done
  $sudo locale-gen >/dev/null
}

if [ ${#missing[@]} -eq 0 ]; then
  make_locales
  exit 0
fi

echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
# icecast2 asks debconf questions on install; answer them with "no configuration".
echo "icecast2 icecast2/icecast-setup boolean false" | $sudo debconf-set-selections
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
make_locales
