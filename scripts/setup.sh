#!/bin/sh
# Installs everything KORVIN needs to build, run and test on Debian 12.
# Safe to run again: it asks apt only for packages that are missing.
set -eu

packages="g++ cmake ninja-build make qt6-base-dev qt6-base-dev-tools qt6-translations-l10n
  libgl1-mesa-dev libgtest-dev googletest libbenchmark-dev fonts-liberation
  xvfb xauth xdotool imagemagick poppler-utils"

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1; then
  as_root="sudo"
else
  echo "setup: these packages are missing and neither root nor sudo is available:$missing" >&2
  exit 1
fi

echo "setup: installing$missing"
$as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
# shellcheck disable=SC2086
$as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
