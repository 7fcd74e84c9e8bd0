#!/usr/bin/env bash
# Runs a command with a private PulseAudio daemon whose only output is a null sink, and exits with the
# command's status.
# Usage: tools/with-null-audio.sh command [arguments...]
#
# Without an audio device Qt Multimedia loads no sound at all, so a program's sound path is neither exercised
# nor measured. Each call gets a daemon of its own in a fresh temporary runtime folder and home (mode 0700):
# several calls may run at once, as root or not, and none touches the user's own sound server or settings.
# The command sees PULSE_SERVER and XDG_RUNTIME_DIR pointing at it; what the sink plays can be recorded from
# its monitor, "@DEFAULT_MONITOR@". Prints nothing unless the daemon fails to start (then its log, status 125).
# shellcheck disable=SC2317  # cleanup and stop below run from the traps
set -uo pipefail

if [ $# -eq 0 ]; then
  echo "usage: $0 command [arguments...]" >&2
  exit 2
fi
for tool in pulseaudio pactl setpriv; do
  if ! command -v "$tool" >/dev/null; then
    echo "with-null-audio: $tool is missing (Debian packages pulseaudio, pulseaudio-utils, util-linux)" >&2
    exit 125
  fi
done

top=$(mktemp -d "${TMPDIR:-/tmp}/null-audio.XXXXXX") || exit 125
chmod 0700 "$top"
mkdir -m 0700 "$top/runtime" "$top/home"
socket="$top/runtime/native"
daemon=
child=

cleanup() {
  if [ -n "$daemon" ] && kill -0 "$daemon" 2>/dev/null; then
    kill -TERM "$daemon" 2>/dev/null
    for _ in $(seq 50); do
      kill -0 "$daemon" 2>/dev/null || break
      sleep 0.05
    done
    kill -KILL "$daemon" 2>/dev/null
    wait "$daemon" 2>/dev/null
  fi
  rm -rf "$top"
}
trap cleanup EXIT
# The command runs in the background so that a signal reaches this script at once; it is passed on as a
# termination request (a background command ignores interrupts), and the daemon goes once the command has.
stop() {
  if [ -n "$child" ]; then
    kill -TERM "$child" 2>/dev/null
    wait "$child" 2>/dev/null
  fi
  exit "$1"
}
trap 'stop 130' INT
trap 'stop 143' TERM
trap 'stop 129' HUP

# The daemon's own environment: nothing of the user's sound setup, no session bus to look for.
# No real-time scheduling (it would ask a bus for it) and no CPU limit (a busy machine must not kill it).
# Should this script be killed outright, the parent-death signal still takes the daemon with it.
setpriv --pdeathsig TERM env -u DBUS_SESSION_BUS_ADDRESS -u PULSE_SERVER -u PULSE_SINK -u PULSE_SOURCE \
  HOME="$top/home" XDG_RUNTIME_DIR="$top/runtime" XDG_CONFIG_HOME="$top/home/.config" \
  PULSE_RUNTIME_PATH="$top/runtime/pulse" PULSE_STATE_PATH="$top/home/state" \
  pulseaudio --daemonize=no --exit-idle-time=-1 --disallow-exit --use-pid-file=no --system=no \
  --realtime=no --high-priority=no --no-cpu-limit=yes --log-target=stderr --log-level=warning -n \
  --load="module-null-sink sink_name=null_out sink_properties=device.description=Null" \
  --load="module-native-protocol-unix socket=$socket auth-anonymous=1" \
  </dev/null >"$top/daemon.log" 2>&1 &
daemon=$!

ready=
for _ in $(seq 200); do
  if ! kill -0 "$daemon" 2>/dev/null; then
    break
  fi
  if [ -S "$socket" ] && pactl --server="unix:$socket" info >/dev/null 2>&1; then
    ready=1
    break
  fi
  sleep 0.05
done
if [ -z "$ready" ]; then
  echo "with-null-audio: the PulseAudio daemon did not start; its log:" >&2
  sed 's/^/  /' "$top/daemon.log" >&2
  exit 125
fi

# The daemon takes anyone on its socket; its cookie is named only so that no client complains of a missing one.
PULSE_SERVER="unix:$socket" PULSE_COOKIE="$top/home/.config/pulse/cookie" XDG_RUNTIME_DIR="$top/runtime" \
  "$@" <&0 &
child=$!
wait "$child"
status=$?
child=
exit "$status"
