#!/usr/bin/env bash
# Start-up to the first shown window: the program with the example project against an empty Qt
# Widgets dialog built the same way (tools/empty_window.cpp), started in turn N times each on a
# virtual X server; the time runs from the start of the process until its window is mapped.
# Needs xvfb and xdotool. Usage: bench/startup.sh [--session-bus] [N]   (after scripts/build)
# --session-bus runs both inside a session bus of their own, as on a desktop; without one, each
# program's first accessibility query waits for a failed attempt to start a bus.
set -euo pipefail
cd "$(dirname "$0")/.."
if [ "${1:-}" = "--session-bus" ]; then
  shift
  exec dbus-run-session -- "$0" "$@"
fi
runs=${1:-30}
if [ -z "${DISPLAY:-}" ]; then
  # A server number of its own: other programs on the machine may start virtual servers too.
  exec xvfb-run -a -n $((100 + RANDOM % 800)) -s '-screen 0 1400x900x24' "$0" "$@"
fi

errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
once() {  # prints the microseconds from starting "$@" until its window shows
  local start end pid status attempt
  # A loaded machine sometimes refuses a connection to the virtual server (the polling connects
  # often): such a start is tried again.
  for attempt in 1 2 3; do
    start=$(date +%s%N)
    "$@" >/dev/null 2>"$errors" &
    pid=$!
    # xdotool's own --sync waits in half-second steps: poll instead.
    until xdotool search --onlyvisible --pid "$pid" >/dev/null 2>&1; do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.002
    done
    if kill -0 "$pid" 2>/dev/null; then
      end=$(date +%s%N)
      kill "$pid" 2>/dev/null || true
      wait "$pid" 2>/dev/null || true
      echo $(( (end - start) / 1000 ))
      return 0
    fi
    status=0
    wait "$pid" || status=$?
    grep -q "could not connect to display" "$errors" || break
  done
  echo "$* ended (status $status) before its window showed:" >&2
  cat "$errors" >&2
  exit 1
}

# Pair by pair, the order alternating, so that a drift of the machine moves both alike.
empty=() program=() ratios=()
for i in $(seq "$runs"); do
  if (( i % 2 )); then
    e=$(once build/tools/empty-window); p=$(once build/src/dunmalet examples/example.dml)
  else
    p=$(once build/src/dunmalet examples/example.dml); e=$(once build/tools/empty-window)
  fi
  empty+=("$e") program+=("$p")
  ratios+=("$(awk -v a="$p" -v b="$e" 'BEGIN {printf "%.4f", a / b}')")
done
median() { printf '%s\n' "$@" | sort -g | awk '{a[NR]=$1} END {m=(NR%2)?a[(NR+1)/2]:(a[NR/2]+a[NR/2+1])/2; print m}'; }
spread() { printf '%s\n' "$@" | sort -g | awk 'NR==1{lo=$1} {hi=$1} END {printf "%.2f-%.2f", lo, hi}'; }
echo "empty Qt window:          $(median "${empty[@]}" | awk '{printf "%.1f", $1/1000}') ms (median of ${runs})"
echo "dunmalet example.dml:     $(median "${program[@]}" | awk '{printf "%.1f", $1/1000}') ms (median of ${runs})"
echo "ratio, pair by pair:      $(median "${ratios[@]}" | awk '{printf "%.2f", $1}') ($(spread "${ratios[@]}"))"
