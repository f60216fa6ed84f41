# Shared by run.sh and test.sh: makes sure the Debian packages the build
# needs are present. Sourced, not run.

PALVOR_PACKAGES="cmake ninja-build g++ lld-16 pkg-config libncurses-dev libutf8proc-dev libhunspell-dev hunspell-ru hunspell-en-us hunspell-uk googletest libgtest-dev libvterm-dev sharutils locales ncurses-term groff-base man-db"

palvor_missing_packages() {
    local missing="" p
    for p in $PALVOR_PACKAGES; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
    done
    echo "$missing"
}

palvor_ensure_packages() {
    local missing
    missing="$(palvor_missing_packages)"
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" = 0 ]; then
        echo "Installing:$missing"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -q || true
        # shellcheck disable=SC2086
        apt-get install -y -q $missing || return 1
    else
        echo "Missing packages. Run as root:"
        echo "  apt-get update && apt-get install -y$missing"
        return 1
    fi
}

palvor_jobs() {
    nproc 2>/dev/null || echo 2
}
