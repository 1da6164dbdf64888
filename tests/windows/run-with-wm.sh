#!/usr/bin/env bash
# Runs a test program on a fresh X server (Xvfb) with a real window manager.
#   run-with-wm.sh WM PROGRAM [ARGS...]     WM: openbox or xfwm4
# Ends with the program's status, or 77 (skipped) when Xvfb or the window
# manager is not installed.
set -u
wm=$1
shift
if [[ ${KORDAX_IN_X_SERVER:-} != 1 ]]; then
  for tool in xvfb-run Xvfb "$wm"; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
  # xfwm4 reads its settings from xfconfd, which it reaches over a D-Bus session.
  session=()
  [[ $wm == xfwm4 ]] && command -v dbus-run-session >/dev/null && session=(dbus-run-session --)
  KORDAX_IN_X_SERVER=1 exec xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" \
    "${session[@]}" "$0" "$wm" "$@"
fi

unset QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
export QT_QPA_PLATFORM=xcb
case $wm in
  xfwm4) xfwm4 --compositor=off --sm-client-disable >/dev/null 2>&1 & ;;
  *) "$wm" >/dev/null 2>&1 & ;;
esac
wm_pid=$!
# The window manager is up once it has claimed the screen.
for _ in $(seq 50); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.1
done
"$@"
status=$?
kill "$wm_pid" 2>/dev/null
wait "$wm_pid" 2>/dev/null
exit "$status"
