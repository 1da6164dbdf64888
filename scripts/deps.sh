# Debian 12 packages that Kordax needs, and a helper that installs the missing
# ones. Sourced by the scripts that build or run the program.

# Building and running the program.
KORDAX_RUN_PACKAGES=(
  cmake make g++                         # the build
  qt6-base-dev qt6-base-dev-tools libgl-dev   # Qt 6 Widgets, moc/uic/rcc
  libxcb1-dev pkgconf                    # the hints find whose frame lies under the pointer
  qt6-svg-dev libqt6svg6                 # the pictures are SVG
  libboost1.81-dev                       # software double-extended arithmetic
  fonts-liberation                       # "Arial" (metric-compatible Liberation Sans)
  fonts-wine                             # "System" and "MS Sans Serif" look-alikes
  libeigen3-dev nlohmann-json3-dev       # the designer's engine: linear algebra, JSON
  libtinyxml2-dev                        # the designer's engine: a driver database's XML
  qt6-charts-dev libqt6opengl6-dev       # the designer's plots (Qt Charts needs Qt OpenGL's CMake files)
  qt6-tools-dev qt6-l10n-tools qt6-tools-dev-tools  # Qt Linguist: the designer's translations
)

# Everything the test command needs on top.
KORDAX_TEST_PACKAGES=(
  libgtest-dev                           # GoogleTest
  ninja-build                            # the generator of the test builds (CMakePresets.json)
  ccache                                 # what two test builds compile alike, compiled once
  libbenchmark-dev                       # Google Benchmark (the benchmarks are built, not timed)
  libxdamage-dev                         # the start-up benchmark watches the screen's damage
  ngspice libngspice0-dev                # checks the designer's analysis; its benchmark's baseline
  qspeakers                              # its driver database checks the reference efficiency
  clang libclang-rt-14-dev               # libFuzzer and its runtime
  xvfb xauth openbox                     # a real X server and window manager for window tests
  xfwm4 xfconf dbus-daemon               # the second window manager, its settings daemon and bus
  xdotool wmctrl xclip x11-utils imagemagick  # tests/wm: keys, pointer, EWMH requests, clipboard, pixels
  weston xwayland qt6-wayland            # tests/wayland: the compositor, its X server, Qt's Wayland platform
  desktop-file-utils appstream           # validators for the desktop entry and metainfo
  lintian dpkg-dev                       # lintian on the .deb (dpkg-shlibdeps builds it)
  clang-format git                       # the format check
  g++-i686-linux-gnu g++-aarch64-linux-gnu qemu-user  # the number library on i386 and arm64
)

# The scripts that run the program under Xvfb (tools/screenshots.sh,
# bench/bench-startup.sh): X server, window manager, screen grabs, peak memory.
KORDAX_TOOL_PACKAGES=(
  xvfb xauth openbox imagemagick x11-utils time
)

# kordax_need PKG...: installs those of the packages that are not installed yet.
kordax_need() {
  local missing=()
  local p
  for p in "$@"; do
    if ! dpkg-query -W -f='${db:Status-Status}' "$p" 2>/dev/null | grep -qx installed; then
      missing+=("$p")
    fi
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  [ "$(id -u)" -eq 0 ] || sudo=(sudo)
  "${sudo[@]}" apt-get update -qq || true
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
