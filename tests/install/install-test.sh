#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed programs, then
# builds the Debian package and installs and removes it inside a temporary root
# whose package database is a copy of this machine's: dpkg checks the package's
# dependencies against what is really installed here, and nothing outside the
# temporary folder is touched.
#
# usage: install-test.sh BUILD_DIR
set -euo pipefail

build=$1
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
  echo "install-test: $*" >&2
  exit 1
}

prefix=$scratch/prefix
cmake --install "$build" --prefix "$prefix" >/dev/null

expected_files=(
  bin/daltrix
  bin/daltrix-render
  bin/daltrix-lsp
  share/applications/daltrix.desktop
  share/icons/hicolor/scalable/apps/daltrix.svg
  share/man/man1/daltrix.1.gz
  share/man/man1/daltrix-render.1.gz
  share/man/man1/daltrix-lsp.1.gz
  share/metainfo/invalid.veltram_soft.daltrix.metainfo.xml
  share/doc/daltrix/README.md
  share/doc/daltrix/docs/format.md
  share/doc/daltrix/docs/daltrix-window.png
  share/doc/daltrix/copyright
  share/doc/daltrix/changelog.gz
  share/doc/daltrix/examples/harbour.txt
  share/doc/daltrix/examples/town-block.txt
  share/doc/daltrix/examples/coastline.txt
  share/vim/vimfiles/syntax/daltrix.vim
  share/vim/vimfiles/ftdetect/daltrix.vim
  share/vim/vimfiles/compiler/daltrix.vim
  share/nvim/site/syntax/daltrix.vim
  share/nvim/site/plugin/daltrix_lsp.lua
  share/vim/vimfiles/ale_linters/daltrix/daltrix_lsp.vim
  share/org.kde.syntax-highlighting/syntax/daltrix.xml
  share/emacs/site-lisp/daltrix-mode.el
  share/daltrix/editors/kate/lsp-client.json
  share/daltrix/editors/vscode/package.json
)
for size in 16 32 48 64 128 256; do
  expected_files+=("share/icons/hicolor/${size}x${size}/apps/daltrix.png")
done
for file in "${expected_files[@]}"; do
  [ -f "$prefix/$file" ] || fail "not installed: $file"
done
for size in 16 32 48 64 128 256; do
  file --brief "$prefix/share/icons/hicolor/${size}x${size}/apps/daltrix.png" | grep -q "PNG image data, $size x $size" ||
    fail "the ${size}x${size} icon is no PNG of that size"
done

desktop=$prefix/share/applications/daltrix.desktop
desktop-file-validate "$desktop" || fail "the desktop entry is not valid"
grep -qx 'Exec=daltrix %f' "$desktop" || fail "the desktop entry does not start daltrix with the file"
grep -qx 'Icon=daltrix' "$desktop" || fail "the desktop entry does not name the icon"
! grep -q '^MimeType=' "$desktop" || fail "the desktop entry registers a file type"

# The AppStream metadata: valid, and tied to the desktop entry (validate-tree
# finds the entry that it names among the installed files).
metainfo=$prefix/share/metainfo/invalid.veltram_soft.daltrix.metainfo.xml
appstreamcli validate --no-net "$metainfo" >"$scratch/appstream.log" 2>&1 ||
  fail "the AppStream metadata is not valid: $(cat "$scratch/appstream.log")"
appstreamcli validate-tree --no-net "$prefix" >"$scratch/appstream.log" 2>&1 ||
  fail "the installed AppStream metadata does not fit the installed files: $(cat "$scratch/appstream.log")"
grep -q '<launchable type="desktop-id">daltrix.desktop</launchable>' "$metainfo" ||
  fail "the AppStream metadata does not name the desktop entry"
grep -q '<project_license>MIT</project_license>' "$metainfo" || fail "the AppStream metadata names no licence"
for element in summary p; do
  grep -q "<$element>" "$metainfo" && grep -q "<$element xml:lang=\"ja\">" "$metainfo" ||
    fail "the AppStream metadata lacks the $element in English or in Japanese"
done

# The copyright file in Debian's machine-readable format, with the terms of LICENSE.
copyright=$prefix/share/doc/daltrix/copyright
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in Debian's machine-readable format"
grep -qx 'Copyright: 2026 the daltrix authors' "$copyright" && grep -qx 'License: Expat' "$copyright" ||
  fail "the copyright file does not name the holder and the licence"
diff <(sed -n '/^ /{s/^ //; s/^\.$//; p}' "$copyright") <(sed '1,/^Copyright/d' "$source_dir/LICENSE" | sed '/./,$!d') >/dev/null ||
  fail "the copyright file's terms are not those of LICENSE"

# The README's links to files of its own lead to installed files.
links=$(grep -o '](docs/[^)]*)' "$prefix/share/doc/daltrix/README.md" | sed 's/^](//; s/)$//')
[ -n "$links" ] || fail "the installed README links to no file"
for link in $links; do
  [ -f "$prefix/share/doc/daltrix/$link" ] || fail "the installed README links to $link, which is not installed"
done

for page in daltrix daltrix-render daltrix-lsp; do
  warnings=$(zcat "$prefix/share/man/man1/$page.1.gz" | groff -k -man -Tutf8 -ww -z 2>&1)
  [ -z "$warnings" ] || fail "the manual page of $page has faults: $warnings"
done

# The installed programs run from the prefix, on the installed examples. A
# program that hangs instead of ending fails after half a minute.
run() {
  timeout 30 env QT_QPA_PLATFORM=offscreen "$@"
}
examples=$prefix/share/doc/daltrix/examples
version=$(run "$prefix/bin/daltrix" --version)
zcat "$prefix/share/doc/daltrix/changelog.gz" >"$scratch/changelog"
[ "$version" = "daltrix $(dpkg-parsechangelog -l "$scratch/changelog" -S Version)" ] ||
  fail "daltrix --version says '$version', which is not the changelog's version"
for page in daltrix daltrix-render daltrix-lsp; do
  zcat "$prefix/share/man/man1/$page.1.gz" | head -n 2 | grep -q "^\.TH .* \"$version\" " ||
    fail "the manual page of $page does not name '$version'"
done
help=$(run "$prefix/bin/daltrix-render" --help)
grep -q -- '--format' <<<"$help" || fail "daltrix-render --help shows no options"
json=$(run "$prefix/bin/daltrix-render" "$examples/harbour.txt" --format json)
grep -Eq '"linesRead": ?365\b' <<<"$json" || fail "daltrix-render read the harbour wrongly: ${json:0:200}"
[ "$(run "$prefix/bin/daltrix-lsp" --version)" = "daltrix-lsp ${version#daltrix }" ] ||
  fail "daltrix-lsp --version does not name the program's version"
# The language server answers a whole session and ends with status 0.
frame() { printf 'Content-Length: %d\r\n\r\n%s' "${#1}" "$1"; }
session=$( { frame '{"jsonrpc":"2.0","id":1,"method":"initialize","params":{"capabilities":{}}}'
  frame '{"jsonrpc":"2.0","id":2,"method":"shutdown"}'
  frame '{"jsonrpc":"2.0","method":"exit"}'; } | run "$prefix/bin/daltrix-lsp") ||
  fail "daltrix-lsp did not end a session with status 0"
grep -q '"documentSymbolProvider":true' <<<"$session" || fail "daltrix-lsp did not answer initialize: ${session:0:200}"
status=0
message=$(run "$prefix/bin/daltrix" "$scratch/missing.txt" 2>&1) || status=$?
[ "$status" -eq 1 ] && grep -q "daltrix: cannot open $scratch/missing.txt" <<<"$message" ||
  fail "daltrix did not refuse a missing file as expected (status $status): $message"

# The Debian package.
cpack --config "$build/CPackConfig.cmake" -B "$scratch/package" >"$scratch/cpack.log" 2>&1 ||
  fail "cpack failed: $(cat "$scratch/cpack.log")"
packages=("$scratch"/package/daltrix_*.deb)
[ ${#packages[@]} -eq 1 ] && [ -f "${packages[0]}" ] || fail "cpack built no single daltrix package"
deb=${packages[0]}
[ "$(dpkg-deb --field "$deb" Package)" = daltrix ] || fail "the package is not named daltrix"
depends=$(dpkg-deb --field "$deb" Depends)
for library in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6printsupport6; do
  grep -q "\b$library\b" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
[ "$(dpkg-deb --field "$deb" Version)" = "${version#daltrix }" ] || fail "the package's version is not the program's"
contents=$(dpkg-deb --contents "$deb")
for file in bin/daltrix-render bin/daltrix-lsp share/doc/daltrix/copyright share/doc/daltrix/changelog.gz \
  share/metainfo/invalid.veltram_soft.daltrix.metainfo.xml; do
  grep -q " \./usr/$file\$" <<<"$contents" || fail "the package holds no /usr/$file"
done

root=$scratch/root
admin=$root/var/lib/dpkg
mkdir -p "$admin/info" "$admin/updates" "$admin/triggers"
cp /var/lib/dpkg/status "$admin/status"
touch "$admin/available"
# Empty file lists stand for the files of this machine's packages, which the
# temporary root does not hold.
dpkg-query --admindir="$admin" --show --showformat='${binary:Package}.list\n' | (cd "$admin/info" && xargs -r touch --)
dpkg_root=(dpkg --root="$root" --force-not-root --force-script-chrootless --log=/dev/null)
"${dpkg_root[@]}" --install "$deb" >"$scratch/dpkg.log" 2>&1 || fail "the package does not install: $(cat "$scratch/dpkg.log")"
[ -x "$root/usr/bin/daltrix" ] && [ -x "$root/usr/bin/daltrix-render" ] || fail "the installed package holds no programs"
run "$root/usr/bin/daltrix-render" "$root/usr/share/doc/daltrix/examples/coastline.txt" --format json >/dev/null ||
  fail "the packaged daltrix-render does not run"
"${dpkg_root[@]}" --purge daltrix >"$scratch/dpkg.log" 2>&1 || fail "the package does not remove: $(cat "$scratch/dpkg.log")"
left=$(find "$root" -mindepth 1 -path "$root/var" -prune -o -print)
[ -z "$left" ] || fail "removing the package left files behind: $left"
echo "install-test: installed, ran, packaged, installed and removed the package"
