#!/usr/bin/env bash
# Builds the Debian package with CPack and tries it on a clean Debian 12:
#   1. configures and builds a release build, and runs `cpack -G DEB`;
#   2. makes a fresh bookworm root with debootstrap (minbase) under /var/tmp;
#   3. installs the package there with apt-get and no recommended packages, so
#      that only its declared dependencies come along;
#   4. runs kordax-calc, starts Kordax10 and kordax-projektant (the designer,
#      with the two-way example design) on Qt's offscreen platform and then on
#      a real X server (xvfb-run), each for a few seconds, and checks that it is
#      still running then;
#   5. checks both menu entries and icons are where desktops look for them;
#   6. purges the package and checks that none of its files is left.
# Slow (a few minutes, downloads from the Debian mirror), so it is run by hand,
# as root (debootstrap and chroot need it):
#   scripts/test-deb.sh
# Environment:
#   KORDAX_DEB_BUILD   build directory (default build-deb)
#   KORDAX_DEB_CMAKE   extra arguments for the CMake configure step
#   KORDAX_DEB_MIRROR  Debian mirror (default http://deb.debian.org/debian)
#   KORDAX_KEEP_ROOT=1 keep the Debian root afterwards, to look around in it
set -euo pipefail
cd "$(dirname "$0")/.."
src=$PWD
. scripts/deps.sh

if [ "$(id -u)" -ne 0 ]; then
    echo "test-deb.sh must run as root (debootstrap, mount and chroot)" >&2
    exit 2
fi
kordax_need "${KORDAX_RUN_PACKAGES[@]}" dpkg-dev debootstrap

build=${KORDAX_DEB_BUILD:-build-deb}
mirror=${KORDAX_DEB_MIRROR:-http://deb.debian.org/debian}
app_ids=(io.github.kordax.Kordax io.github.kordax.Projektant)

passed=0
failed=0
ok() {
    echo "PASS: $*"
    passed=$((passed + 1))
}
bad() {
    echo "FAIL: $*"
    failed=$((failed + 1))
}

echo "=== building the package in $build"
# shellcheck disable=SC2086  # KORDAX_DEB_CMAKE is a list of arguments
cmake -S "$src" -B "$build" -DCMAKE_BUILD_TYPE=Release -DKORDAX_TESTS=OFF \
    ${KORDAX_DEB_CMAKE:-} >/dev/null
cmake --build "$build" -j"$(nproc)"
rm -f "$build"/kordax_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/kordax_*.deb)
echo "=== $deb"
dpkg-deb --info "$deb"
dpkg-deb --contents "$deb"

echo "=== making a clean Debian 12 root"
mkdir -p /var/tmp
root=$(mktemp -d /var/tmp/kordax-deb-root.XXXXXX)
chmod 755 "$root" # apt's _apt user must be able to reach the root's folders
mounted=()
cleanup() {
    local m
    for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
        m=${mounted[i]}
        umount "$m" 2>/dev/null || umount -l "$m" 2>/dev/null || true
    done
    if [ "${KORDAX_KEEP_ROOT:-0}" = 1 ]; then
        echo "the Debian root is kept in $root"
    elif [ -n "$root" ] && [ -d "$root" ]; then
        # Only remove it when nothing is mounted below it any more.
        if ! grep -q " $root/" /proc/mounts; then rm -rf "$root"; fi
    fi
}
trap cleanup EXIT

debootstrap --variant=minbase bookworm "$root" "$mirror" >"$root.debootstrap.log" 2>&1 || {
    tail -20 "$root.debootstrap.log"
    echo "debootstrap failed" >&2
    exit 1
}
rm -f "$root.debootstrap.log"
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc" && mounted+=("$root/proc")
mount --bind /dev "$root/dev" && mounted+=("$root/dev")
mount --bind /dev/pts "$root/dev/pts" && mounted+=("$root/dev/pts")

# in_root CMD...: runs a command in the root with a plain environment.
in_root() {
    chroot "$root" /usr/bin/env -i PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
        HOME=/root LANG=C.UTF-8 DEBIAN_FRONTEND=noninteractive "$@"
}

in_root apt-get update -qq
# A fresh installation takes the point releases and security updates first.
in_root apt-get upgrade -y -qq >/dev/null
cp "$deb" "$root/tmp/"
chmod 644 "$root/tmp/$(basename "$deb")"

echo "=== apt-get install ./$(basename "$deb") (no recommended packages)"
if in_root sh -c 'cd /tmp && apt-get install -y --no-install-recommends ./kordax_*.deb'; then
    ok "the package installs with its dependencies"
else
    bad "apt-get install of the package failed"
    exit 1
fi
in_root dpkg -L kordax | sort >"$root.files"
echo "--- dpkg -L kordax"
cat "$root.files"

# What the program loads by path or as a plugin, which the library
# dependencies alone would not bring: the fonts and the SVG icon engine.
echo "=== run-time files the package's dependencies must bring"
for f in /usr/share/wine/fonts/system.ttf /usr/share/wine/fonts/ms_sans_serif.ttf \
    /usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf; do
    if [ -f "$root$f" ]; then ok "$f is there"; else bad "$f is missing"; fi
done
if compgen -G "$root/usr/lib/*/qt6/plugins/iconengines/libqsvgicon.so" >/dev/null; then
    ok "Qt's SVG icon engine is there"
else
    bad "Qt's SVG icon engine (libqsvgicon.so) is missing"
fi

echo "=== kordax-calc bas 6 500 4"
got=$(in_root kordax-calc bas 6 500 4 2>&1) || true
printf '%s\n' "$got"
if [ "$got" = " L = 1.27 mH" ]; then ok "kordax-calc prints ' L = 1.27 mH'"; else bad "kordax-calc printed '$got'"; fi

# starts PROGRAM PLATFORM-DESCRIPTION CMD...: runs the program for 5 seconds;
# timeout's 124 means it was still running when it was stopped, which is what
# we want.
starts() {
    local program=$1 what=$2
    shift 2
    local rc=0
    in_root "$@" >"$root.out" 2>&1 || rc=$?
    echo "--- output of $program ($what), exit status $rc"
    cat "$root.out"
    if [ "$rc" -eq 124 ]; then
        ok "$program starts and runs ($what)"
    else
        bad "$program ended with status $rc within 5 s ($what)"
    fi
    rm -f "$root.out"
}

# The designer opens the two-way example, measured files and all.
mkdir -p "$root/tmp/example"
cp "$src"/examples/*.json "$src"/examples/*.zma "$src"/examples/*.frd "$root/tmp/example/"
for program in Kordax10 kordax-projektant; do
    if [ ! -x "$root/usr/bin/$program" ]; then
        bad "the package has no /usr/bin/$program"
        continue
    fi
    args=()
    [ "$program" = kordax-projektant ] && args=(/tmp/example/two-way.json)
    echo "=== $program on the offscreen platform"
    starts "$program" "offscreen" env QT_QPA_PLATFORM=offscreen timeout 5 "$program" "${args[@]}"
    echo "=== $program on an X server (xvfb-run, xcb platform)"
    # The X server is not one of the program's dependencies: it is added only now.
    in_root apt-get install -y -qq --no-install-recommends xvfb xauth >/dev/null
    starts "$program" "xcb under xvfb-run" xvfb-run -a timeout 5 "$program" "${args[@]}"
done

echo "=== the menu entries"
for app_id in "${app_ids[@]}"; do
    entry=/usr/share/applications/$app_id.desktop
    if [ -f "$root$entry" ]; then
        ok "$entry is installed"
        exec_cmd=$(sed -n 's/^Exec=//p' "$root$entry" | cut -d' ' -f1)
        if in_root sh -c "command -v '$exec_cmd'" >/dev/null; then
            ok "its Exec= command '$exec_cmd' is on the PATH"
        else
            bad "its Exec= command '$exec_cmd' is not on the PATH"
        fi
    else
        bad "$entry is missing"
    fi
    for icon in /usr/share/icons/hicolor/48x48/apps/$app_id.png /usr/share/icons/hicolor/scalable/apps/$app_id.svg; do
        if [ -f "$root$icon" ]; then ok "$icon is installed"; else bad "$icon is missing"; fi
    done
done

echo "=== apt-get remove --purge kordax"
in_root apt-get remove --purge -y kordax
if in_root dpkg-query -W -f='${db:Status-Status}' kordax 2>/dev/null | grep -qv not-installed; then
    bad "dpkg still knows kordax after the purge"
else
    ok "dpkg no longer knows kordax"
fi
# Every file of the package must be gone; a directory may stay only while
# another package owns it too.
left=0
while IFS= read -r path; do
    [ "$path" = "/." ] && continue
    if [ -d "$root$path" ] && [ ! -L "$root$path" ]; then
        if ! in_root dpkg-query -S "$path" >/dev/null 2>&1; then
            echo "left behind: directory $path"
            left=$((left + 1))
        fi
    elif [ -e "$root$path" ] || [ -L "$root$path" ]; then
        echo "left behind: $path"
        left=$((left + 1))
    fi
done <"$root.files"
rm -f "$root.files"
if [ "$left" -eq 0 ]; then ok "nothing of the package is left"; else bad "$left path(s) of the package are left"; fi

echo
echo "test-deb: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
