#!/usr/bin/env bash
# Starts the back end program on a free port and a fresh data folder, asks it one question, stops
# it with SIGTERM and checks that it answered, kept its database and exited with code 0.
# usage: run_backend.sh PROGRAM
set -euo pipefail
program="$1"
data="$(mktemp -d)"
pid=
cleanup() {
    [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null || true
    rm -rf "$data"
}
trap cleanup EXIT

coproc BACKEND { exec "$program" --port 0 --data-dir "$data"; }
pid=$BACKEND_PID
read -r -t 20 url <&"${BACKEND[0]}" || { echo "no address printed" >&2; exit 1; }
[[ "$url" =~ ^http://127\.0\.0\.1:([0-9]+)$ ]] || { echo "unexpected address: $url" >&2; exit 1; }
port="${BASH_REMATCH[1]}"

# A malformed login must be answered with 400.
exec 3<>"/dev/tcp/127.0.0.1/$port"
printf 'POST /login/gp HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: 3\r\nConnection: close\r\n\r\n{x}' >&3
status="$(head -n 1 <&3 | tr -d '\r')"
exec 3<&-
[[ "$status" == "HTTP/1.1 400"* ]] || { echo "malformed request answered: $status" >&2; exit 1; }

kill -TERM "$pid"
code=0
wait "$pid" || code=$?
pid=
[ "$code" -eq 0 ] || { echo "exit code $code after SIGTERM" >&2; exit 1; }
[ -s "$data/moxian-backend.sqlite" ] || { echo "no database in the data folder" >&2; exit 1; }
echo "moxian-backend: answered on $url and stopped cleanly"
