#!/usr/bin/env bash
# Starts a program headless on a fresh data folder, lets it run for a number of frames, and checks
# that it then quits by itself with exit code 0, having logged no error but the bundle catalog's
# failed refresh, which a start without a content server reports as it should. With --twice it starts
# again on the same folder, so the second start reads what the first one wrote.
# usage: run_program.sh [--twice] PROGRAM FRAMES [ARGS...]
set -euo pipefail
twice=0
if [ "$1" = --twice ]; then twice=1; shift; fi
program="$1" frames="$2"; shift 2
data="$(mktemp -d)"
trap 'rm -rf "$data"' EXIT
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software SDL_AUDIODRIVER=dummy

run() {
    local log="$data/run$1.log" code=0
    timeout 300 "$program" --data-dir "$data/home" --quit-after-frames "$frames" "${@:2}" \
        >"$log" 2>&1 || code=$?
    if [ "$code" -ne 0 ] || grep '^E ' "$log" | grep -qv 'remote catalog update failed'; then
        cat "$log"
        echo "$(basename "$program") start $1 ended with exit code $code" >&2
        exit 1
    fi
    grep -q "quitting after $frames frames" "$log" ||
        { cat "$log"; echo "$(basename "$program") did not run its $frames frames" >&2; exit 1; }
}

run 1 "$@"
[ "$twice" -eq 1 ] && run 2 "$@"
echo "$(basename "$program"): ran $frames frames and quit cleanly"
