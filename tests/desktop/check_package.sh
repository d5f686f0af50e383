#!/bin/sh
# Builds the Debian package from the build tree $1 into a temporary folder
# and checks its contents (dpkg-deb -c) and its dependencies (dpkg-deb -f).
#   check_package.sh <build dir> <program id> <icon sizes...>
set -eu
build=$(cd "$1" && pwd)
id=$2
shift 2
here=$(dirname "$0")
. "$here/installed_files.sh"

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1 || { cat "$out/cpack.log"; exit 1; }
set -- "$out"/korvin_*.deb "$@"
deb=$1
shift
[ -f "$deb" ] || { echo "cpack made no korvin_*.deb"; cat "$out/cpack.log"; exit 1; }

fail=0
expected=$(installed_files "$id" "$@" | sed 's|^|./usr/|' | sort)
contents=$(dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '/$' | sort)
if [ "$expected" != "$contents" ]; then
  echo "package contents differ from the expected files:"
  printf '%s\n' "$expected" >"$out/expected"
  printf '%s\n' "$contents" >"$out/contents"
  diff "$out/expected" "$out/contents" || true
  fail=1
fi

[ "$(dpkg-deb -f "$deb" Package)" = korvin ] || { echo "the package is not called korvin"; fail=1; }
[ "$(dpkg-deb -f "$deb" Architecture)" = "$(dpkg --print-architecture)" ] || { echo "wrong architecture"; fail=1; }
depends=$(dpkg-deb -f "$deb" Depends)
for package in libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6 libqt6svg6 \
  qt6-translations-l10n fonts-liberation; do
  printf '%s\n' "$depends" | tr ',' '\n' | sed 's/^ *//; s/ .*//' | grep -qx "$package" \
    || { echo "Depends lacks $package: $depends"; fail=1; }
done
exit $fail
