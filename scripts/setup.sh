#!/bin/sh
# Installs everything KORVIN needs to build, run and test on Debian 12.
# Safe to run again: it asks apt only for packages that are missing.
# desktop-file-utils and appstream check the desktop entry and its metadata;
# dpkg-dev and file let CPack find the package's dependencies.
set -eu

# clang and its runtime libraries build the fuzz targets (libFuzzer,
# AddressSanitizer, UndefinedBehaviorSanitizer); g++ brings its own sanitizers.
packages="g++ cmake ninja-build make qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-translations-l10n
  libgl1-mesa-dev libgtest-dev googletest libbenchmark-dev fonts-liberation
  xvfb xauth xdotool imagemagick poppler-utils locales
  desktop-file-utils appstream dpkg-dev file clang libclang-rt-14-dev"

missing=""
for p in $packages; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $p"
  fi
done

# The tests also run the number formats under a Danish C locale, as on a
# Danish desktop.
need_locale=""
if ! locale -a 2>/dev/null | grep -qix 'da_DK.utf8'; then
  need_locale=yes
fi

[ -z "$missing" ] && [ -z "$need_locale" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
  as_root=""
elif command -v sudo >/dev/null 2>&1; then
  as_root="sudo"
else
  echo "setup: these packages are missing and neither root nor sudo is available:$missing" >&2
  exit 1
fi

if [ -n "$missing" ]; then
  echo "setup: installing$missing"
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  # shellcheck disable=SC2086
  $as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends $missing
fi

if [ -n "$need_locale" ]; then
  echo "setup: generating the da_DK.UTF-8 locale"
  $as_root sed -i 's/^# *\(da_DK.UTF-8 UTF-8\)/\1/' /etc/locale.gen
  grep -q '^da_DK.UTF-8 UTF-8' /etc/locale.gen || echo 'da_DK.UTF-8 UTF-8' | $as_root tee -a /etc/locale.gen >/dev/null
  $as_root locale-gen >/dev/null
fi
