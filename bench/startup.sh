#!/usr/bin/env bash
# Start-up to the first shown window: the program with the example project against an empty Qt
# Widgets dialog built the same way (tools/empty_window.cpp). Each program is started N times on a
# virtual X server; the time runs from the start of the process until its window is mapped.
# Needs xvfb and xdotool. Usage: bench/startup.sh [N]   (after scripts/build)
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-30}
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s '-screen 0 1400x900x24' "$0" "$@"
fi

measure() {  # prints the median in milliseconds of starting "$@" until its window shows
  local times=()
  for _ in $(seq "$runs"); do
    local start end pid
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 &
    pid=$!
    # xdotool's own --sync waits in half-second steps: poll instead.
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do sleep 0.002; done
    end=$(date +%s%N)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    times+=($(( (end - start) / 1000 )))
  done
  printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; printf "%.1f\n", m/1000}'
}

empty=$(measure build/tools/empty-window)
program=$(measure build/src/dunmalet examples/example.dml)
echo "empty Qt window:          ${empty} ms (median of ${runs})"
echo "dunmalet example.dml:     ${program} ms (median of ${runs})"
awk -v a="$program" -v b="$empty" 'BEGIN {printf "ratio:                    %.2f\n", a / b}'
