#!/usr/bin/env bash
# Builds the .deb of a build tree with CPack and runs lintian on it. The one
# tag allowed is malformed-contact (the maintainer has no mail address), and
# the one override the package may carry is the same missing address in the
# changelog's trailer. Ends with 77 (skipped) without lintian or dpkg-dev.
#   check-lintian.sh BUILD-DIR
set -u
build=$1
for tool in lintian dpkg-shlibdeps cpack; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d "${TMPDIR:-/tmp}/kordax-lintian.XXXXXX")
trap 'rm -rf "$work"' EXIT

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work" >"$work/cpack.log" 2>&1; then
    cat "$work/cpack.log"
    echo "FAIL: cpack did not build the package"
    exit 1
fi
deb=$(ls "$work"/*.deb 2>/dev/null | head -1)
[ -n "$deb" ] || { echo "FAIL: cpack made no .deb"; exit 1; }

# Tags, one "X: package: tag ..." line each; overridden ones as "O:".
lintian --show-overrides "$deb" >"$work/lintian.txt" 2>/dev/null
cat "$work/lintian.txt"
status=0
tags=$(awk '/^[EWIPX]: / {print $3}' "$work/lintian.txt" | sort -u | tr '\n' ' ')
[ "$tags" = "malformed-contact " ] || {
    echo "FAIL: lintian tags are '$tags', not just malformed-contact"
    status=1
}
overridden=$(awk '/^O: / {print $3}' "$work/lintian.txt" | sort -u | tr '\n' ' ')
[ "$overridden" = "bogus-mail-host-in-debian-changelog " ] || {
    echo "FAIL: overridden tags are '$overridden'"
    status=1
}
# The two things lintian once missed, seen in the package itself.
contents=$(dpkg-deb -c "$deb")
grep -q ' \./usr/share/doc/kordax/changelog\.gz$' <<<"$contents" || { echo "FAIL: no changelog"; status=1; }
grep -q ' \./usr/share/man/man1/Kordax10\.1\.gz$' <<<"$contents" || { echo "FAIL: no manual page for Kordax10"; status=1; }
[ $status -eq 0 ] && echo "lintian: clean but for malformed-contact"
exit $status
