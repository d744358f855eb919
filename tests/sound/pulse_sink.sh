# SPDX-License-Identifier: GPL-3.0-or-later
# Copyright (C) 2026-2027 The Vrh developers
# A PulseAudio server of the test's own, with a null sink as its default
# output, and a recorder of that sink's monitor. Sourced by a test script:
#   source tests/sound/pulse_sink.sh
#   start_pulse "$work"            # PULSE_SERVER and PULSE_RUNTIME_PATH exported
#   start_recording "$work/out.raw"  # s16le, 2 channels, 44100 Hz
#   ... play something ...
#   stop_recording
# The server lives in WORKDIR/pulse (nothing of the machine's or the user's
# sound settings is read) and is stopped when the test's shell exits
# (stop_pulse, from the caller's EXIT trap).

start_pulse() {
  local work=$1
  export PULSE_RUNTIME_PATH="$work/pulse/runtime" PULSE_STATE_PATH="$work/pulse/state"
  mkdir -p -m 700 "$PULSE_RUNTIME_PATH" "$PULSE_STATE_PATH"
  local socket="$PULSE_RUNTIME_PATH/native"
  # No configuration but these lines: a null sink at the samples' own rate
  # and format, so the recording holds the very samples played, unresampled.
  cat >"$work/pulse/default.pa" <<PA
load-module module-native-protocol-unix socket=$socket auth-anonymous=1
load-module module-null-sink sink_name=recorded rate=44100 channels=2 format=s16le
set-default-sink recorded
PA
  HOME="$work/pulse" pulseaudio -n --exit-idle-time=-1 --daemonize=no --use-pid-file=no \
    --system=false --disallow-exit=false --log-target=file:"$work/pulse/server.log" \
    -F "$work/pulse/default.pa" &
  pulse_pid=$!
  export PULSE_SERVER="unix:$socket"
  local i
  for i in $(seq 100); do
    pactl info >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "PulseAudio did not start" >&2
  cat "$work/pulse/server.log" >&2 || true
  return 1
}

start_recording() {
  parec --device=recorded.monitor --format=s16le --rate=44100 --channels=2 --raw --latency-msec=20 >"$1" &
  recorder_pid=$!
  # The monitor's samples flow a while after parec has connected: recording
  # has begun once the silence before the sound is written.
  local i
  for i in $(seq 200); do
    [ "$(stat -c %s "$1" 2>/dev/null || echo 0)" -gt 8820 ] && return 0
    sleep 0.05
  done
  echo "parec did not connect" >&2
  return 1
}

stop_recording() {
  [ -n "${recorder_pid:-}" ] && kill "$recorder_pid" 2>/dev/null && wait "$recorder_pid" 2>/dev/null || true
  recorder_pid=
}

stop_pulse() {
  stop_recording
  [ -n "${pulse_pid:-}" ] && kill "$pulse_pid" 2>/dev/null && wait "$pulse_pid" 2>/dev/null || true
  pulse_pid=
}
