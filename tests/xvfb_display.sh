# Sourced by the tests that run the program in a real X server:
# start_xvfb WORK starts Xvfb on a free display (its number written into
# WORK/display, its log WORK/xvfb.log), sets $xvfb to its process and exports
# DISPLAY. The caller stops it.
start_xvfb() {
  exec 3>"$1/display"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp >"$1/xvfb.log" 2>&1 &
  xvfb=$!
  for _ in $(seq 100); do
    [ -s "$1/display" ] && break
    sleep 0.1
  done
  exec 3>&-
  export DISPLAY=":$(head -n1 "$1/display")"
}
