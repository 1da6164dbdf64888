#!/usr/bin/env bash
# Installs the build into a throwaway DESTDIR with prefix /usr and checks that
# everything a desktop needs is where it looks for it: the programs, the menu
# entry, every icon size, the metainfo, the manual page and the licence, and
# that the entry, the icons and the metainfo agree on one application id.
#
#   check-install.sh --build DIR --cmake CMAKE --id APP-ID --icon-sizes "16 32 ..."
#                    [--program NAME]... [--missing-program NAME]... [--manual NAME]...
#
# --manual names a manual page (section 1) to look for; without it, those of
# kordax-calc and Kordax10.
# --missing-program names a program this build leaves out: it is not looked
# for, and the script ends with 77 (skipped) if all else passed.
set -u

build='' cmake=cmake id='' sizes=''
programs=()
missing=()
manuals=()
while [ $# -gt 0 ]; do
    case "$1" in
        --build) build=$2; shift 2 ;;
        --cmake) cmake=$2; shift 2 ;;
        --id) id=$2; shift 2 ;;
        --icon-sizes) sizes=$2; shift 2 ;;
        --program) programs+=("$2"); shift 2 ;;
        --missing-program) missing+=("$2"); shift 2 ;;
        --manual) manuals+=("$2"); shift 2 ;;
        *) echo "unknown argument: $1" >&2; exit 2 ;;
    esac
done
if [ -z "$build" ] || [ -z "$id" ] || [ -z "$sizes" ]; then
    echo "usage: see the script" >&2
    exit 2
fi

stage=$(mktemp -d "${TMPDIR:-/tmp}/kordax-install.XXXXXX")
trap 'rm -rf "$stage"' EXIT

failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

if ! DESTDIR=$stage "$cmake" --install "$build" --prefix /usr >"$stage.log" 2>&1; then
    cat "$stage.log"
    rm -f "$stage.log"
    echo "FAIL: cmake --install did not succeed"
    exit 1
fi
rm -f "$stage.log"
usr=$stage/usr

# The programs, as files the menu and a shell can start.
for p in "${programs[@]}"; do
    if [ ! -f "$usr/bin/$p" ] || [ ! -x "$usr/bin/$p" ]; then
        fail "usr/bin/$p is missing or not executable"
    fi
done

# The menu entry: valid, starting a program that is installed, with our icon.
desktop=$usr/share/applications/$id.desktop
if [ -f "$desktop" ]; then
    desktop-file-validate "$desktop" || fail "installed $id.desktop does not validate"
    exec_line=$(sed -n 's/^Exec=//p' "$desktop")
    exec_cmd=${exec_line%% *}
    if [ ${#missing[@]} -eq 0 ] || [[ " ${missing[*]} " != *" $exec_cmd "* ]]; then
        [ -x "$usr/bin/$exec_cmd" ] || fail "the entry starts '$exec_cmd', which is not installed in usr/bin"
    fi
    icon=$(sed -n 's/^Icon=//p' "$desktop")
    [ "$icon" = "$id" ] || fail "the entry's Icon= is '$icon', not the application id '$id'"
    grep -qx 'Comment\[sr@latin\]=.*' "$desktop" || fail "the entry has no Serbian comment"
else
    fail "usr/share/applications/$id.desktop is missing"
fi

# Every icon size, and each PNG really of the size its folder says: the width
# and height are the two big-endian 32-bit numbers at bytes 16..23 (the IHDR).
for n in $sizes; do
    png=$usr/share/icons/hicolor/${n}x${n}/apps/$id.png
    if [ ! -f "$png" ]; then
        fail "usr/share/icons/hicolor/${n}x${n}/apps/$id.png is missing"
        continue
    fi
    magic=$(od -An -tx1 -N8 "$png" | tr -d ' \n')
    [ "$magic" = 89504e470d0a1a0a ] || { fail "${n}x${n} icon is not a PNG"; continue; }
    wh=$(od -An -tu1 -j16 -N8 "$png" | awk '{print ($1*16777216+$2*65536+$3*256+$4) "x" ($5*16777216+$6*65536+$7*256+$8)}')
    [ "$wh" = "${n}x${n}" ] || fail "the icon in ${n}x${n}/ is $wh"
done
svg=$usr/share/icons/hicolor/scalable/apps/$id.svg
if [ -f "$svg" ]; then
    grep -q '<svg' "$svg" || fail "scalable/apps/$id.svg holds no <svg> element"
else
    fail "usr/share/icons/hicolor/scalable/apps/$id.svg is missing"
fi

# The metainfo: there, valid, and naming the same id and desktop entry.
metainfo=$usr/share/metainfo/$id.metainfo.xml
if [ -f "$metainfo" ]; then
    # validate-tree also checks the metainfo against the installed menu entry.
    appstreamcli validate-tree --no-net --strict "$stage" ||
        fail "the installed metainfo does not validate with the installed tree"
    grep -q "<id>$id</id>" "$metainfo" || fail "the metainfo's <id> is not $id"
    grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not launch $id.desktop"
else
    fail "usr/share/metainfo/$id.metainfo.xml is missing"
fi

# The manual pages, plain or compressed, and the changelog as Debian keeps it.
[ ${#manuals[@]} -ne 0 ] || manuals=(kordax-calc Kordax10)
for m in "${manuals[@]}"; do
    ls "$usr"/share/man/man1/"$m".1* >/dev/null 2>&1 || fail "usr/share/man/man1/$m.1 is missing"
done
if [ -s "$usr/share/doc/kordax/changelog.gz" ]; then
    zcat "$usr/share/doc/kordax/changelog.gz" | head -1 | grep -Eq '^kordax \([0-9.]+\) unstable; urgency=medium$' ||
        fail "changelog.gz does not begin with a Debian changelog entry"
else
    fail "usr/share/doc/kordax/changelog.gz is missing"
fi

[ -s "$usr/share/doc/kordax/copyright" ] || fail "usr/share/doc/kordax/copyright is missing"

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed; installed files:"
    (cd "$stage" && find . -type f | sort)
    exit 1
fi
if [ ${#missing[@]} -ne 0 ]; then
    echo "SKIP: everything else is in place, but these targets are not built yet: ${missing[*]}"
    exit 77
fi
echo "install tree complete"
