#!/usr/bin/env bash
# Installs the build into a temporary prefix as a user would
# (cmake --install BUILD --prefix DIR) and checks what arrives: the program,
# which runs, and the manual page, which man and groff render without a
# single warning.
set -u
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
failed=0
check() {  # description, command...
    local what="$1"; shift
    if "$@"; then echo "ok: $what"; else echo "FAILED: $what"; failed=1; fi
}
quiet() {  # command...: succeeds and writes nothing to standard error
    local err
    err="$("$@" 2>&1 >/dev/null)" || { echo "$err"; return 1; }
    [ -z "$err" ] || { echo "$err"; return 1; }
}

check "cmake --install" cmake --install "$build" --prefix "$prefix"
check "bin/palvor is installed" test -x "$prefix/bin/palvor"
check "the installed program runs" test "$("$prefix/bin/palvor" --version)" = "Palvor 1.60"
page="$prefix/share/man/man1/palvor.1"
check "share/man/man1/palvor.1 is installed" test -f "$page"
check "groff -man -Tutf8 -ww renders it without warnings" quiet groff -man -Tutf8 -ww -z "$page"
check "man -l renders it without warnings" quiet env MANWIDTH=80 man -l "$page"
for section in SYNOPSIS OPTIONS "GOLDED SET-UP" KEYS FILES ENVIRONMENT "EXIT STATUS" "RESCUE FILE"; do
    check "the page has $section" grep -q "^\.SH \"\?$section\"\?\$" "$page"
done
exit $failed
