#!/usr/bin/env bash
# The Debian package as a distribution would take it: it builds from the default preset's tree,
# unpacks with every file where it belongs (as `cmake --install` lays them out too), passes the
# desktop's validators and lintian without an error, and the installed program runs: --version
# without a display, and under an X server with its icon at every size and the desktop entry's
# window class. Run from the top of a built tree.
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build/default
work=$(mktemp -d "${TMPDIR:-/tmp}/quorvel-package.XXXXXX")
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: package: $*" >&2
  exit 1
}

app_id=$(basename res/desktop/*.desktop .desktop)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
[ -n "$version" ] || fail "no version in $build/CMakeCache.txt"

echo "package: cpack"
cpack --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log" >&2; fail "cpack failed"; }
deb=$(ls "$work"/out/quorvel_*.deb)
[ "$(dpkg-deb -f "$deb" Package)" = quorvel ] || fail "the package is not called quorvel"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "the package's version is not $version"
dpkg-deb -f "$deb" Depends | grep -q 'libwxgtk3.2' || fail "the dependencies were not computed"

root=$work/root
dpkg-deb -x "$deb" "$root"
DESTDIR="$work/installed" cmake --install "$build" --prefix /usr >/dev/null
expected=(
  usr/bin/quorvel
  usr/bin/quorvel-cli
  "usr/share/applications/$app_id.desktop"
  "usr/share/metainfo/$app_id.metainfo.xml"
  "usr/share/icons/hicolor/scalable/apps/$app_id.svg"
  usr/share/man/man1/quorvel.1.gz
  usr/share/man/man1/quorvel-cli.1.gz
  usr/share/quorvel/reading.schema.json
  usr/share/bash-completion/completions/quorvel-cli
  usr/share/zsh/vendor-completions/_quorvel-cli
  usr/share/fish/vendor_completions.d/quorvel-cli.fish
  usr/share/doc/quorvel/copyright
  usr/share/doc/quorvel/changelog.gz
  usr/share/doc/quorvel/LICENSE
)
sizes=(16 24 32 48 64 128 256 512)
for size in "${sizes[@]}"; do
  expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
done
for file in "${expected[@]}"; do
  [ -f "$root/$file" ] || fail "the package lacks /$file"
  [ -f "$work/installed/$file" ] || fail "cmake --install does not lay out /$file"
done
for size in "${sizes[@]}"; do
  got=$(identify -format %wx%h "$root/usr/share/icons/hicolor/${size}x${size}/apps/$app_id.png")
  [ "$got" = "${size}x${size}" ] || fail "the ${size}x${size} icon is $got"
done
diff <(cd "$root" && find . -type f | sort) <(cd "$work/installed" && find . -type f | sort) ||
  fail "the package and cmake --install lay out different files"
zcat "$root/usr/share/man/man1/quorvel.1.gz" | grep -q 'nosplash' ||
  fail "the man page does not give the options"
zcat "$root/usr/share/man/man1/quorvel.1.gz" | grep -q 'quorvel-cli' ||
  fail "quorvel(1) does not mention quorvel-cli"
zcat "$root/usr/share/man/man1/quorvel-cli.1.gz" | grep -q 'deal-again' ||
  fail "quorvel-cli(1) does not give the options"

echo "package: desktop entry and metainfo"
desktop-file-validate "$root/usr/share/applications/$app_id.desktop"
appstream-util validate-relax --nonet "$root/usr/share/metainfo/$app_id.metainfo.xml"
grep -q "<release version=\"$version\"" "$root/usr/share/metainfo/$app_id.metainfo.xml" ||
  fail "the metainfo has no release $version"
# Each screenshot the metainfo names is one kept in the tree.
grep -o '<image>[^<]*</image>' "$root/usr/share/metainfo/$app_id.metainfo.xml" |
  sed 's|.*/main/||; s|</image>||' | while read -r shot; do
  [ -f "$shot" ] || fail "the metainfo shows $shot, which is not in the tree"
done

echo "package: lintian"
lintian "$deb" >"$work/lintian.txt" 2>&1 || true
cat "$work/lintian.txt"
! grep -q '^E: ' "$work/lintian.txt" || fail "lintian found errors"

echo "package: the installed program"
got=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/quorvel" --version)
[ "$got" = "Quorvel $version" ] || fail "the installed quorvel --version says \"$got\""
got=$("$root/usr/bin/quorvel-cli" --version)
[ "$got" = "quorvel-cli $version" ] || fail "the installed quorvel-cli --version says \"$got\""
# GDK puts in the window's icon property as many sizes, smallest first, as fit in one request to
# the X server: up to 128 x 128 they fit any server (24640 of the 65535 values); the larger ones
# only where the server takes big requests, as Xvfb here does not.
QUORVEL=$root/usr/bin/quorvel DESKTOP_ENTRY=$root/usr/share/applications/$app_id.desktop \
  ICON_SIZES="16 24 32 48 64 128" bash tests/e2e/installed_window.sh
echo "package: PASS"
