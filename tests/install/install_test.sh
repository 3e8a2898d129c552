#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what landed there:
# the installed runner runs a script, the desktop entry and the AppStream
# metainfo validate, the man pages render, the licence is there as the
# copyright file, the man page and the metainfo count and name what the menu
# tree holds; then builds the Debian package and checks its fields and files,
# and lintian finds no error and no warning in it (nor, for a build with
# the hardening flags, any hardening missing; a Debug or sanitizer build is
# `plain`).
#   install_test.sh BUILD_DIR VERSION [hardened|plain]
set -euo pipefail
build=$1
version=$2
hardening=${3:-hardened}
src=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d /tmp/lumaris-install-XXXXXX)
trap 'rm -rf "$tmp"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$tmp/usr" >/dev/null
p=$tmp/usr
id=org.lumaris.Lumaris
files=(
  bin/lumaris bin/lumaris-replay
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml
  share/man/man6/lumaris.6.gz share/man/man1/lumaris-replay.1.gz
  share/doc/lumaris/README.md share/doc/lumaris/replay.md share/doc/lumaris/copyright
  share/doc/lumaris/changelog.gz
)
for size in 32 64 128 256; do files+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
for f in "${files[@]}"; do [ -s "$p/$f" ] || fail "$f was not installed"; done
[ -x "$p/bin/lumaris" ] && [ -x "$p/bin/lumaris-replay" ] || fail "the programs are not executable"

# Each icon is a PNG of its size (width and height from the IHDR chunk).
for size in 32 64 128 256; do
  f=$p/share/icons/hicolor/${size}x${size}/apps/$id.png
  dims=$(od -An -tu1 -j16 -N8 "$f" | awk '{print $3*256+$4 "x" $7*256+$8}')
  [ "$dims" = "${size}x${size}" ] || fail "icon $size is $dims"
done

# The installed runner: its version, and a short script to its end.
[ "$("$p/bin/lumaris-replay" --version)" = "lumaris-replay $version" ] || fail "installed lumaris-replay --version"
[ "$("$p/bin/lumaris" --version)" = "lumaris $version" ] || fail "installed lumaris --version"
printf 'wait 600\nkey 1\nwait 400\nkey Escape\nwait 400\nkey Escape\nwait 400\nexpect-exit 0\n' >"$tmp/walk.txt"
"$p/bin/lumaris-replay" --shot-at-end "$tmp/end.png" "$tmp/walk.txt" || fail "the installed runner failed the walk"
[ -s "$tmp/end.png" ] || fail "no shot from the installed runner"

desktop-file-validate "$p/share/applications/$id.desktop" | grep -v '^[^:]*: hint:' && fail "desktop-file-validate"
grep -qx 'Categories=Education;Science;Physics;' "$p/share/applications/$id.desktop" || fail "categories"
grep -qx 'Keywords=optics;physics;lens;refraction;' "$p/share/applications/$id.desktop" || fail "keywords"
# The licence: the copyright file is LICENSE itself, and the metainfo names it.
cmp -s "$src/LICENSE" "$p/share/doc/lumaris/copyright" || fail "share/doc/lumaris/copyright is not LICENSE"
grep -q '^Copyright (c) 2026 The Lumaris authors$' "$p/share/doc/lumaris/copyright" || fail "no copyright line"
grep -q '<project_license>MIT</project_license>' "$p/share/metainfo/$id.metainfo.xml" || fail "metainfo names no MIT licence"
# The changelog, in Debian's form, begins with this version.
first=$(gzip -dc "$p/share/doc/lumaris/changelog.gz" | head -1)
[[ "$first" =~ ^lumaris\ \($version\)\ [a-z]+\;\ urgency=[a-z]+$ ]] || fail "the changelog begins '$first', not lumaris ($version)"
appstreamcli validate --no-net "$p/share/metainfo/$id.metainfo.xml" >"$tmp/as.txt" 2>&1 || { cat "$tmp/as.txt"; fail "appstreamcli validate"; }

# What the man page and the metainfo say of the menu tree is what the tree
# holds: the counts and the experiments as lumaris_treefacts reads them from
# the program, which are what the program's own about page counts.
facts=$("$build/bin/lumaris_treefacts") || fail "lumaris_treefacts"
fact() { awk -v k="$1" '$1 == k { print $2 }' <<<"$facts"; }
topics=$(fact topics) written=$(fact written) unwritten=$(fact unwritten) experiments=$(fact experiments) demo=$(fact demo)
mapfile -t labels < <(sed -n 's/^experiment //p' <<<"$facts")
[[ "$topics $written $unwritten $experiments $demo" =~ ^[0-9]+\ [0-9]+\ [0-9]+\ [0-9]+\ [0-9]+$ ]] || fail "lumaris_treefacts says: $facts"
[ "$experiments" -gt 0 ] && [ "$written" -ge "$experiments" ] && [ $((written + unwritten)) -eq "$topics" ] &&
  [ "${#labels[@]}" -eq "$experiments" ] || fail "lumaris_treefacts does not add up: $facts"
printf 'wait 600\nkey 4\nwait 400\ntext %s\n' "$tmp/about.txt" >"$tmp/about-walk.txt"
"$p/bin/lumaris-replay" --seed 1 "$tmp/about-walk.txt" || fail "the installed runner failed the about walk"
grep -qF "$topics topics of ray optics, wave optics and vision, $experiments experiments." "$tmp/about.txt" ||
  { cat "$tmp/about.txt"; fail "the about page does not count $topics topics and $experiments experiments"; }
LC_ALL=C.UTF-8 MANWIDTH=1000 man -l "$p/share/man/man6/lumaris.6.gz" | sed 's/^ *//' >"$tmp/lumaris.6.txt"
said=$(tr -s ' \n' '  ' <"$tmp/lumaris.6.txt")
# All topics written, or some still to come: the pages say which.
if [ "$unwritten" -eq 0 ]; then
  coverage="all $topics topics" man_rest="A red arrow marks each menu item that leads to an experiment." xml_rest=""
else
  coverage="$written of the $topics topics" man_rest="the other $unwritten, not yet written" xml_rest="the other $unwritten say"
fi
for phrase in "$coverage in its menus" "$experiments of them with an interactive experiment" \
              "$man_rest" "with $demo topics written"; do
  grep -qF "$phrase" <<<"$said" || fail "lumaris(6) does not say '$phrase'"
done
said=$(tr -s ' \n' '  ' <"$p/share/metainfo/$id.metainfo.xml")
for phrase in "$coverage in its menus" "Its $experiments experiments" ${xml_rest:+"$xml_rest"}; do
  grep -qF "$phrase" <<<"$said" || fail "the metainfo does not say '$phrase'"
done
[ "$(grep -c '<li>' "$p/share/metainfo/$id.metainfo.xml")" -eq "$experiments" ] || fail "the metainfo lists other than $experiments experiments"
for label in "${labels[@]}"; do
  grep -qxF "• $label" "$tmp/lumaris.6.txt" || fail "lumaris(6) does not list the experiment '$label'"
  grep -qF "<li>$label</li>" "$p/share/metainfo/$id.metainfo.xml" || fail "the metainfo does not list the experiment '$label'"
done

for page in man6/lumaris.6.gz man1/lumaris-replay.1.gz; do
  LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$p/share/man/$page" >"$tmp/page.txt" 2>"$tmp/warn.txt"
  [ ! -s "$tmp/warn.txt" ] || { cat "$tmp/warn.txt"; fail "$page renders with warnings"; }
  grep -q "SYNOPSIS" "$tmp/page.txt" || fail "$page has no synopsis"
  grep -q "^COPYRIGHT" "$tmp/page.txt" || fail "$page names no copyright"
done

# The Debian package.
cpack --config "$build/CPackConfig.cmake" -G DEB -B "$tmp/pkg" >"$tmp/cpack.txt" 2>&1 || { cat "$tmp/cpack.txt"; fail "cpack"; }
debs=("$tmp"/pkg/lumaris_"$version"_*.deb)
[ "${#debs[@]}" -eq 1 ] && [ -f "${debs[0]}" ] || fail "no lumaris_${version}_ARCH.deb"
deb=${debs[0]}
info=$(dpkg-deb --info "$deb")
for field in "Package: lumaris" "Version: $version" "Section: education" "Architecture: $(dpkg --print-architecture)" \
             "Maintainer: The Lumaris developers <developers@lumaris.org>"; do
  grep -q "^ $field\$" <<<"$info" || fail "dpkg-deb --info lacks '$field'"
done
depends=$(grep '^ Depends:' <<<"$info") || fail "no Depends"
for lib in libsdl2-2.0-0 libpng16-16 libc6; do grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"; done
contents=$(dpkg-deb --contents "$deb" | awk '{print $6}')
for f in "${files[@]}"; do grep -qx "./usr/$f" <<<"$contents" || fail "the package lacks /usr/$f"; done
dpkg-deb --fsys-tarfile "$deb" | tar -xOf - ./usr/share/doc/lumaris/copyright >"$tmp/copyright"
cmp -s "$src/LICENSE" "$tmp/copyright" || fail "the package's copyright file is not LICENSE"
# Debian's own checks of a package: no error, no warning, and in a hardened
# build no hardening flag missing from the programs (lintian says that in
# informational tags).
command -v lintian >/dev/null || fail "lintian is not installed (apt-get install lintian)"
lintian -I -E --fail-on error,warning "$deb" >"$tmp/lintian.txt" 2>"$tmp/lintian-err.txt" ||
  { cat "$tmp/lintian.txt" "$tmp/lintian-err.txt"; fail "lintian finds errors or warnings"; }
unwanted='^[EW]: '
[ "$hardening" = plain ] || unwanted+='|hardening-'
! grep -E "$unwanted" "$tmp/lintian.txt" || fail "lintian: $(grep -E "$unwanted" "$tmp/lintian.txt")"
# Installed by dpkg into a scratch root (its own empty package database; the
# libraries it depends on are not in there), what the package holds runs;
# removed, it leaves nothing behind.
root=$tmp/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
touch "$root/var/lib/dpkg/status"
dpkg --root="$root" --force-not-root --force-depends -i "$deb" >"$tmp/dpkg.txt" 2>&1 || { cat "$tmp/dpkg.txt"; fail "dpkg -i"; }
[ "$("$root/usr/bin/lumaris-replay" --version)" = "lumaris-replay $version" ] || fail "packaged lumaris-replay"
dpkg --root="$root" --force-not-root -r lumaris >"$tmp/dpkg.txt" 2>&1 || { cat "$tmp/dpkg.txt"; fail "dpkg -r"; }
left=$(find "$root" -mindepth 1 -not -path "$root/var" -not -path "$root/var/lib" -not -path "$root/var/lib/dpkg*")
[ -z "$left" ] || fail "removing the package left: $left"
echo "installed and packaged: $deb"
