#!/usr/bin/env bash
# installed.sh CHECK BUILD_DIR INSTALL_DIR
#
# The installed game as a user gets it, one check at a time (the plain
# build's tests labelled "install"):
#   files         installs BUILD_DIR into INSTALL_DIR afresh and finds each
#                 file the install rules lay out, once
#   desktop-entry the desktop entry is valid
#   metainfo      the AppStream metadata is valid (without the network)
#   manual        the manual pages read without a warning
#   version       the installed program answers --version
#   package       the Debian package is made in BUILD_DIR, and its fields
#   lintian       Debian's checks of that package, the pedantic ones
#                 included, find no error and no warning
set -euo pipefail
check="$1" build="$2" dir="$3"

case "$check" in
files)
    rm -rf "$dir"
    cmake --install "$build" --prefix "$dir"
    expected=(bin/minaris bin/minaris-solve share/applications/*.desktop share/metainfo/*.metainfo.xml
              share/icons/hicolor/scalable/apps/*.svg share/man/man6/minaris.6 share/man/man6/minaris-solve.6
              share/man/ja/man6/minaris.6)
    for size in 16 24 32 48 64 128 256; do
        expected+=("share/icons/hicolor/${size}x${size}/apps/*.png")
    done
    status=0
    for pattern in "${expected[@]}"; do
        found=$(cd "$dir" && compgen -G "$pattern" || true)
        if [ "$(printf '%s' "$found" | grep -c .)" -ne 1 ]; then
            echo "Installed files: expected one $pattern, found: ${found:-none}"
            status=1
        fi
    done
    echo "Installed $(find "$dir" -type f | wc -l) files into $dir"
    exit "$status"
    ;;
desktop-entry)
    desktop-file-validate "$dir"/share/applications/*.desktop
    echo "Desktop entry valid"
    ;;
metainfo)
    appstreamcli validate --no-net "$dir"/share/metainfo/*.metainfo.xml
    ;;
manual)
    for page in minaris minaris-solve; do
        warnings=$(man --warnings -E UTF-8 -l "$dir/share/man/man6/$page.6" 2>&1 >/dev/null || echo "man failed")
        if [ -n "$warnings" ]; then
            echo "The manual page $page.6: $warnings"
            exit 1
        fi
    done
    echo "The manual pages read without a warning"
    ;;
version)
    "$dir/bin/minaris" --version
    ;;
package)
    rm -f "$build"/minaris_*.deb
    (cd "$build" && cpack -G DEB)
    package=$(compgen -G "$build/minaris_*.deb")
    echo "Package ${package##*/}:"
    dpkg-deb --field "$package" Package Version Section Depends Recommends | sed 's/^/  /'
    ;;
lintian)
    package=$(compgen -G "$build/minaris_*.deb")
    report=$(lintian --pedantic "$package" 2>&1)
    printf '%s\n' "$report"
    if printf '%s\n' "$report" | grep -qE '^[EW]: '; then
        echo "lintian found errors or warnings in ${package##*/}"
        exit 1
    fi
    echo "lintian --pedantic: no error, no warning in ${package##*/}"
    ;;
*)
    echo "usage: installed.sh files|desktop-entry|metainfo|manual|version|package|lintian BUILD_DIR INSTALL_DIR" >&2
    exit 2
    ;;
esac
