# Installs what Minaris needs to build and to run its checks (Debian or
# Ubuntu), through apt-get, with sudo when not root; it builds nothing. Safe to
# run (bash tools/setup.sh) or to source (./play, ./check and bench/run do):
# all of it runs in a subshell, so it leaves the calling shell as it was, and
# its status is the subshell's.
(
    set -euo pipefail
    packages=(
        # The build: the compiler, CMake, Qt, GoogleTest, the window's font.
        cmake make g++ qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev fonts-ipafont-gothic
        # The translations: lrelease (qt6-l10n-tools) and its CMake functions
        # (qt6-tools-dev).
        qt6-l10n-tools qt6-tools-dev
        # The tests that start a display of their own: a virtual X server (the
        # window's drawing, the desktop entry's class, the screen reader's
        # desktop), xauth for xvfb-run (with which docs/window.png is drawn),
        # and xwininfo to ask the server for the game window's class.
        xvfb xauth x11-utils
        # The screen reader's test: a D-Bus session, the accessibility bus and
        # its registry, and the AT-SPI client library.
        dbus at-spi2-core libatspi2.0-dev pkg-config
        # The fuzzing build: clang with libFuzzer and the sanitizers' run-time
        # libraries, and llvm-symbolizer to name the frames of reports.
        clang-14 libclang-rt-14-dev llvm-14
        # The install checks: the validators of the desktop entry and the
        # metadata, the manual page reader, and what cpack's Debian package
        # needs (dpkg-shlibdeps, file).
        desktop-file-utils appstream man-db dpkg-dev file
        # The sources' layout (.clang-format).
        clang-format-14
        # The window under Wayland: weston's headless compositor and Qt's
        # Wayland platform; xprop (x11-utils, above) asks an X server for the
        # window's icon and a message box's owner.
        weston qt6-wayland
        # The Debian package's check.
        lintian
        # The bench's instruction counts (callgrind), and its peer for the
        # start-up, sgt-twiddle of Simon Tatham's puzzles.
        valgrind sgt-puzzles
        # The game played with the Orca screen reader: Orca, speech-dispatcher
        # and its espeak-ng module, a small window manager, and xdotool to
        # press keys through XTest (tests/desktop/with_orca.sh).
        orca speech-dispatcher speech-dispatcher-espeak-ng espeak-ng matchbox-window-manager xdotool
        # The page (WebAssembly): Debian's emscripten and the node modules it
        # loads, fonttools to subset the page's fonts, and the page's tests in
        # headless Chromium driven through chromium-driver and Selenium, served
        # by Python's http.server.
        emscripten node-acorn python3-fonttools chromium chromium-driver python3-selenium
        # The Windows program: mingw-w64's compiler and windres, Wine to run
        # it and its tests under Xvfb, NSIS for the installer and zip for the
        # package.
        g++-mingw-w64-x86-64 binutils-mingw-w64-x86-64 wine wine64 nsis zip)

    missing=()
    for package in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    ((${#missing[@]})) || exit 0

    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Missing packages: ${missing[*]}. Install them with your system's package manager." >&2
        exit 1
    fi
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    # Another apt (an unattended upgrade, a second set-up) may hold the lock.
    apt=(apt-get -o DPkg::Lock::Timeout=600)
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" "${apt[@]}" update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" "${apt[@]}" install -y -qq --no-install-recommends "${missing[@]}"
)
