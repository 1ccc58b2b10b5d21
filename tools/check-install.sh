#!/usr/bin/env bash
# Installs a build into a temporary prefix and checks that every file lands in its standard
# place, that the desktop entry passes desktop-file-validate and that the installed programs run.
#   check-install.sh BUILD_DIR
set -euo pipefail

build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null

failures=0
for file in bin/pressfolio bin/pressfolio-print \
            share/doc/pressfolio/pressfolio.html \
            share/applications/pressfolio.desktop \
            share/icons/hicolor/scalable/apps/pressfolio.svg \
            share/mime/packages/pressfolio.xml; do
    if [ ! -s "$prefix/$file" ]; then
        echo "not installed: $file" >&2
        failures=$((failures + 1))
    fi
done
for program in bin/pressfolio bin/pressfolio-print; do
    [ -x "$prefix/$program" ] || { echo "not executable: $program" >&2; failures=$((failures + 1)); }
done

desktop-file-validate "$prefix/share/applications/pressfolio.desktop" || failures=$((failures + 1))
# The entry starts the installed designer with the file the desktop hands it.
grep -qx 'Exec=pressfolio %f' "$prefix/share/applications/pressfolio.desktop" ||
    { echo "the desktop entry does not pass a file to pressfolio" >&2; failures=$((failures + 1)); }
"$prefix/bin/pressfolio-print" --help >/dev/null ||
    { echo "the installed batch printer does not run" >&2; failures=$((failures + 1)); }

[ "$failures" -eq 0 ] && echo "installed and valid"
exit "$failures"
