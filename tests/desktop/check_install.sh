#!/bin/sh
# Installs KORVIN from the build tree $1 into a temporary DESTDIR and checks
# that every file lands where the desktop looks for it, and nothing else.
#   check_install.sh <build dir> <program id> <icon sizes...>
set -eu
build=$1
id=$2
shift 2
here=$(dirname "$0")
. "$here/installed_files.sh"

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >"$root.log" 2>&1 || { cat "$root.log"; rm -f "$root.log"; exit 1; }
rm -f "$root.log"

expected=$(installed_files "$id" "$@" | sed 's|^|usr/|' | sort)
actual=$(cd "$root" && find . -type f | sed 's|^\./||' | sort)
if [ "$expected" != "$actual" ]; then
  echo "installed files differ from the expected ones (< expected, > installed):"
  printf '%s\n' "$expected" >"$root/.expected"
  printf '%s\n' "$actual" >"$root/.actual"
  diff "$root/.expected" "$root/.actual" || true
  exit 1
fi

fail=0
[ -x "$root/usr/bin/korvin" ] || { echo "bin/korvin is not executable"; fail=1; }
for size in "$@"; do
  png="$root/usr/share/icons/hicolor/${size}x${size}/apps/$id.png"
  file "$png" | grep -q "PNG image data, $size x $size," || { echo "not a $size x $size PNG: $(file "$png")"; fail=1; }
done
desktop="$root/usr/share/applications/$id.desktop"
grep -qx "Icon=$id" "$desktop" || { echo "the desktop entry names another icon"; fail=1; }
exec_program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$desktop")
[ -x "$root/usr/bin/$exec_program" ] || { echo "the desktop entry runs '$exec_program', which is not installed"; fail=1; }
metainfo="$root/usr/share/metainfo/$id.metainfo.xml"
grep -q "<id>$id</id>" "$metainfo" || { echo "the metadata has another id"; fail=1; }
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" \
  || { echo "the metadata launches another desktop entry"; fail=1; }
exit $fail
