# Shared by ./play, ./check and bench/run: installs what the build needs
# (Debian or Ubuntu), then configures and builds into build/ (unless the
# caller set setup_builds=no and builds itself).
set -euo pipefail

packages=(cmake make g++ qt6-base-dev qt6-svg-dev libgl-dev libgtest-dev fonts-ipafont-gothic
          # The translations: lrelease (qt6-l10n-tools) and its CMake functions
          # (qt6-tools-dev).
          qt6-l10n-tools qt6-tools-dev
          # The screen reader's test: a virtual X display, a D-Bus session, the
          # accessibility bus and its registry, and the AT-SPI client library.
          # The window's drawing tests start an X server of their own (Xvfb);
          # xvfb-run, with which docs/window.png is drawn, needs xauth.
          xvfb xauth dbus at-spi2-core libatspi2.0-dev pkg-config
          # ./check's fuzzing build: clang with libFuzzer and the sanitizers'
          # run-time libraries, and llvm-symbolizer to name the frames of reports.
          clang-14 libclang-rt-14-dev llvm-14
          # ./check's install part: the validators of the desktop entry and the
          # metadata, the manual page reader, and what cpack's Debian package
          # needs (dpkg-shlibdeps, file).
          desktop-file-utils appstream man-db dpkg-dev file
          # The desktop entry's test: a real X server, and xwininfo to ask it
          # for the game window's class.
          xvfb x11-utils)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if ((${#missing[@]})); then
    if ! command -v apt-get >/dev/null 2>&1; then
        echo "Missing packages: ${missing[*]}. Install them with your system's package manager." >&2
        exit 1
    fi
    as_root=()
    if [ "$(id -u)" -ne 0 ]; then
        as_root=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

if [ "${setup_builds:-yes}" != no ]; then
    cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build --parallel "$(nproc)"
fi
