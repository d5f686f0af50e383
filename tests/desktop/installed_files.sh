# The files an installation of KORVIN holds, relative to the prefix, for the
# program id $1 and the icon sizes after it; sourced by the install and
# package checks.
installed_files() {
  id=$1
  shift
  echo "bin/korvin"
  echo "share/applications/$id.desktop"
  echo "share/metainfo/$id.metainfo.xml"
  echo "share/icons/hicolor/scalable/apps/$id.svg"
  for size in "$@"; do
    echo "share/icons/hicolor/${size}x${size}/apps/$id.png"
  done
}
