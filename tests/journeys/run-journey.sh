#!/usr/bin/env bash
# run-journey.sh HOST JOURNEY WORK_DIR [--profile SAVE] [--devserver BINARY] [--replayed]
#                [--replayed-in-window XVFB_RUN]
# Runs one journey headless from a fresh data directory in WORK_DIR (with SAVE as
# its save file, for journeys that start from a given profile), against a
# development server on 127.0.0.1 when one is given. With --replayed the journey
# is recorded and the recording must then replay without divergence (in a window
# on a virtual X server with --replayed-in-window, at real speed). A failing
# journey is run once more with a picture of each step in WORK_DIR/steps.
set -u
host=$1 journey=$2 work=$3
shift 3
profile="" devserver="" replayed="" replay_runner=()
while [ $# -gt 0 ]; do
  case $1 in
    --profile) profile=$2; shift 2 ;;
    --devserver) devserver=$2; shift 2 ;;
    --replayed) replayed=1; shift ;;
    --replayed-in-window) replayed=1; replay_runner=("$2" -a -s "-screen 0 1280x1024x24"); shift 2 ;;
    *) echo "run-journey.sh: unknown option $1" >&2; exit 2 ;;
  esac
done

server_pid=""
stop_server() { if [ -n "$server_pid" ]; then kill "$server_pid" 2>/dev/null; wait "$server_pid" 2>/dev/null; fi; }
trap stop_server EXIT

server_args=()
if [ -n "$devserver" ]; then
  rm -rf "$work" && mkdir -p "$work"
  for attempt in 1 2 3 4 5; do
    port=$((20000 + RANDOM % 30000))
    "$devserver" --port "$port" --db "$work/devserver.db" >"$work/devserver.out" 2>&1 &
    server_pid=$!
    for _ in $(seq 100); do  # up to 10 s for the server to listen
      grep -q "^devserver on" "$work/devserver.out" 2>/dev/null && break
      kill -0 "$server_pid" 2>/dev/null || break
      sleep 0.1
    done
    grep -q "^devserver on" "$work/devserver.out" && break
    stop_server; server_pid=""
  done
  if [ -z "$server_pid" ]; then echo "run-journey.sh: the development server did not start" >&2; exit 1; fi
  server_args=(--redemption-url "http://127.0.0.1:$port/redemption/")
fi

run() {
  rm -rf "$work/data" "$work/steps" && mkdir -p "$work/data"
  if [ -n "$profile" ]; then cp "$profile" "$work/data/UserDefault.xml"; fi
  "$host" --headless --journey "$journey" --data-dir "$work/data" --device-id JOURNEY --time 1700000000 \
    --analytics-url http://127.0.0.1:1/ "${server_args[@]}" "$@"
}

record_args=()
if [ -n "$replayed" ]; then record_args=(--record "$work/journey.replay"); fi
status=0
run "${record_args[@]}" 2>"$work.err" || status=$?
if [ $status -eq 0 ]; then
  [ -z "$replayed" ] && exit 0
  replay_status=0
  if [ ${#replay_runner[@]} -gt 0 ]; then
    "${replay_runner[@]}" "$host" --replay "$work/journey.replay" 2>"$work.replay.err" >/dev/null || replay_status=$?
  else
    "$host" --headless --replay "$work/journey.replay" 2>"$work.replay.err" >/dev/null || replay_status=$?
  fi
  [ $replay_status -eq 0 ] && exit 0
  tail -n 5 "$work.replay.err" >&2
  echo "run-journey.sh: the journey's recording did not replay (status $replay_status)" >&2
  exit 1
fi
tail -n 20 "$work.err" >&2
run --screenshot-each-step "$work/steps" >/dev/null 2>&1
echo "pictures of the steps: $work/steps" >&2
exit "$status"
