# Sourced by the other scripts: installs the Debian packages they need, skipping those
# already present. Uses apt-get directly as root, otherwise through sudo. Everything it
# prints goes to stderr, so a script's stdout stays its own.

ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    echo "Installing: ${missing[*]}" >&2
    local as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        if ! command -v sudo >/dev/null 2>&1; then
            echo "error: need root or sudo to install: ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    # Wait for another apt run (a second script, the system's own) instead of failing at once.
    local wait_lock=(-o DPkg::Lock::Timeout=300)
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait_lock[@]}" update -qq >&2 ||
        return 1
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get "${wait_lock[@]}" install -y -qq \
        --no-install-recommends "${missing[@]}" >&2 || return 1
}

# What building and testing the program needs. The screen-reader test's session: virtual
# display, window manager, buses, libatspi, key and wheel events. adwaita-qt6: the styles the
# tests check besides Qt's own; dpkg-dev, file, lintian and appstream: the package test;
# weston and qt6-wayland: the test under Wayland; poppler-utils: reading the report PDFs back;
# libbenchmark-dev and valgrind (callgrind.h): the benchmarks, which the test command builds
# (scripts/bench runs them); libxml2-utils: xmllint, which checks the installed MIME type;
# libxlsxwriter-dev and zlib1g-dev: the spreadsheet export, and the zlib that reads it back;
# qt6-translations-l10n: Qt's own dialogs in Spanish, which the screen-reader test reads.
BUILD_PACKAGES=(cmake ninja-build g++ libgtest-dev qt6-base-dev libxlsxwriter-dev zlib1g-dev
    qt6-translations-l10n
    libgl-dev fonts-liberation2 desktop-file-utils
    xvfb x11-utils openbox dbus-daemon at-spi2-core python3-gi gir1.2-atspi-2.0 xdotool
    adwaita-qt6 dpkg-dev file lintian appstream weston qt6-wayland poppler-utils
    libbenchmark-dev valgrind libxml2-utils)

ROOT_DIR="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
JOBS="${JOBS:-2}"
