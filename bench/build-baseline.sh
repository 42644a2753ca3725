#!/usr/bin/env bash
# Builds the reference version (default e326dc1, the code before the speed work) beside the current
# one: a detached git worktree in build/baseline/src, built into build/baseline/build. The
# comparisons in bench/compare.py run both side by side. Usage: bench/build-baseline.sh [COMMIT]
set -euo pipefail
cd "$(dirname "$0")/.."
commit=${1:-e326dc1}
root=build/baseline
src=$root/src
mkdir -p "$root"
if [ ! -e "$src/.git" ]; then
  git worktree add --detach "$src" "$commit" >/dev/null
elif [ "$(git -C "$src" rev-parse HEAD)" != "$(git rev-parse "$commit^{commit}")" ]; then
  git -C "$src" checkout --detach "$commit" >/dev/null
fi
jobs=$(nproc 2>/dev/null || echo 2)
cmake -S "$src" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DDUNMALET_BUILD_TESTS=OFF -DDUNMALET_BUILD_BENCH=ON >/dev/null
cmake --build "$root/build" -j"$jobs" --target dunmalet dunmalet-cli bench_table_print bench_dxf_export
