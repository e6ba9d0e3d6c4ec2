#!/usr/bin/env bash
# Installs the Debian packages Quorvel needs to build, test and run, when any is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev nlohmann-json3-dev libpng-dev
  libjpeg-dev libturbojpeg0-dev
  libwxgtk3.2-dev libgtk-3-dev libx11-dev libxdamage-dev libxtst-dev
  xvfb xauth x11-utils xdotool imagemagick ghostscript fonts-dejavu-core
  dbus at-spi2-core python3-gi gir1.2-atspi-2.0
  valgrind openbox dbus-daemon
  clang help2man file dpkg-dev lintian desktop-file-utils appstream-util
  libcli11-dev scdoc python3-jsonschema fish zsh
)
if [ "${QUORVEL_ARTWORK:-0}" = 1 ]; then packages+=(libcairo2-dev); fi
if [ "${QUORVEL_FUZZ:-0}" = 1 ]; then packages+=(clang libclang-rt-14-dev); fi
# The Windows build: the cross compiler (windres comes with it) and wine to run what it makes.
if [ "${QUORVEL_WINDOWS:-0}" = 1 ]; then packages+=(g++-mingw-w64-x86-64-posix wine64); fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  command -v sudo >/dev/null || { echo "Need root or sudo to install: ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
