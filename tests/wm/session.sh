# shellcheck shell=bash
# The X session of the real-window-manager tests, and what they see and do in
# it. Sourced by wm_test.sh.
#
#   wm_session_start WM   a private Xvfb on a free display, a private home,
#                         for xfwm4 a private session bus (its settings daemon
#                         xfconfd is started through it), then the window
#                         manager; returns once the manager is running
#   wm_session_stop       ends all of it (also run on exit)
#
# (No "| grep -q" under pipefail: grep leaves early and the writer's SIGPIPE
# would fail the pipe; outputs are matched whole instead.)
#
# Every wait is for a condition, with a deadline ($wm_timeout seconds), never
# for a fixed time.

wm_timeout=${KORDAX_WM_TIMEOUT:-30}
wm_pids=()   # what the session started, ended in reverse order
wm_tmp=

# Whether a child process has ended (gone, or a zombie waiting to be reaped).
wm_ended() {
  local stat
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 0
  stat=${stat##*) }
  [[ ${stat%% *} == Z ]]
}

wm_session_stop() {
  local i p
  for ((i = ${#wm_pids[@]} - 1; i >= 0; i--)); do
    p=${wm_pids[i]}
    kill "$p" 2>/dev/null || true
    # A window manager may linger once its X server is going; it gets 5 s.
    local deadline=$((SECONDS + 5))
    until wm_ended "$p" || ((SECONDS > deadline)); do sleep 0.02; done
    wm_ended "$p" || kill -KILL "$p" 2>/dev/null || true
    wait "$p" 2>/dev/null || true
  done
  wm_pids=()
  [[ -n $wm_tmp ]] && rm -rf "$wm_tmp"
  wm_tmp=
}

# until_true DESCRIPTION COMMAND...: runs COMMAND until it succeeds, at most
# $wm_timeout seconds; fails naming DESCRIPTION.
until_true() {
  local what=$1
  shift
  local deadline=$((SECONDS + wm_timeout))
  until "$@"; do
    if ((SECONDS > deadline)); then
      echo "timed out after ${wm_timeout}s waiting for: $what" >&2
      return 1
    fi
    sleep 0.02
  done
}

wm_running() {
  local check
  check=$(xprop -root -notype _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
  [[ $check == *"window id # "* ]] || return 1
  [[ $(xprop -id "${check##* }" -notype _NET_WM_NAME 2>/dev/null) == *'= "'* ]]
}

wm_session_try() {
  local wm=$1
  wm_tmp=$(mktemp -d)
  trap wm_session_stop EXIT
  export HOME=$wm_tmp/home XDG_CONFIG_HOME=$wm_tmp/home/.config
  export XDG_CACHE_HOME=$wm_tmp/home/.cache XDG_RUNTIME_DIR=$wm_tmp/run
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  unset SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS

  # The X server picks a free display and writes its number to fd 3.
  Xvfb -displayfd 3 -screen 0 1024x768x24 -dpi 96 -nolisten tcp 3>"$wm_tmp/display" \
    >"$wm_tmp/xvfb.log" 2>&1 &
  wm_pids+=($!)
  until_true "the X server" grep -q '[0-9]' "$wm_tmp/display" || return 1
  DISPLAY=:$(tr -dc 0-9 <"$wm_tmp/display")
  export DISPLAY
  until_true "the X server to answer" xprop -root -notype RESOURCE_MANAGER >/dev/null 2>&1 || return 1

  case $wm in
    openbox)
      openbox --sm-disable >"$wm_tmp/wm.log" 2>&1 &
      wm_pids+=($!)
      ;;
    xfwm4)
      # xfwm4 reads its settings from xfconfd, which it reaches over the
      # session bus; without one it starts with no theme and no key bindings.
      dbus-daemon --session --nofork --address="unix:path=$wm_tmp/bus" \
        >"$wm_tmp/bus.log" 2>&1 &
      wm_pids+=($!)
      export DBUS_SESSION_BUS_ADDRESS=unix:path=$wm_tmp/bus
      until_true "the session bus" test -S "$wm_tmp/bus" || return 1
      xfwm4 --compositor=off --sm-client-disable >"$wm_tmp/wm.log" 2>&1 &
      wm_pids+=($!)
      ;;
    *)
      echo "unknown window manager $wm" >&2
      return 2
      ;;
  esac
  until_true "$wm to manage the screen" wm_running || {
    cat "$wm_tmp/wm.log" >&2
    return 1
  }
}

# A session that does not come up (an X server or window manager that cannot
# reach a display just freed by the session before it) is started anew, with
# a new X server, at most three times: that is the machine's trouble, not the
# program's, whose own steps are never tried twice.
wm_session_start() {
  local attempt status
  for attempt in 1 2 3; do
    status=0
    wm_session_try "$1" || status=$?
    ((status == 0 || status == 2)) && return "$status"
    echo "the $1 session did not start (attempt $attempt of 3)" >&2
    wm_session_stop
  done
  return 1
}
