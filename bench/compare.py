#!/usr/bin/env python3
"""Whole-process comparisons of the goals, each against its yardstick, in one run on one machine.

The reference build (bench/build-baseline.sh, default e326dc1) and the current build run pair by
pair, alternating which goes first, so that a noisy machine moves both alike. Each ratio is printed
as the median of the pairs with the lowest and highest pair. Then the scaling of export, calc --json
and the table printout at 100 to 100,000 sections: time and peak memory of the current build.

Usage: bench/compare.py [--runs N] [--no-scaling] [--max-sections N]   (after scripts/build)
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
NEW = os.path.join(ROOT, "build")
OLD = os.path.join(ROOT, "build", "baseline", "build")
DATA = os.path.join(ROOT, "build", "bench-data")


def run(argv):
    """Runs a command with its output discarded; returns (seconds, peak resident KB)."""
    start = time.perf_counter()
    proc = subprocess.Popen(argv, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    _, status, usage = os.wait4(proc.pid, 0)
    seconds = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit("failed: " + " ".join(argv))
    return seconds, usage.ru_maxrss


def cli(build, *args):
    return [os.path.join(build, "src", "dunmalet-cli"), *args]


def project(n):
    path = os.path.join(DATA, f"sections-{n}.dml")
    if not os.path.exists(path):
        os.makedirs(DATA, exist_ok=True)
        subprocess.run([os.path.join(NEW, "tools", "make-large-project"),
                        os.path.join(ROOT, "examples", "with-errors.dml"), str(n), path], check=True)
    return path


def out(name):
    return os.path.join(DATA, name)


def bench_ms(build, name):
    """The real time of a Google Benchmark program's one benchmark, in ms, as (seconds, 0)."""
    import json
    text = subprocess.run([os.path.join(build, "bench", name), "--benchmark_format=json"],
                          check=True, capture_output=True, text=True).stdout
    b = json.loads(text)["benchmarks"][0]
    scale = {"ms": 1e-3, "us": 1e-6, "ns": 1e-9, "s": 1.0}[b["time_unit"]]
    return b["real_time"] * scale, 0


def copy_and_sync(source, target):
    a = run(["cp", source, target])
    b = run(["sync", target])
    return a[0] + b[0], max(a[1], b[1])


def pairs(runs, first, second):
    """Alternates the two; returns the lists of (seconds, KB) of each."""
    a, b = [], []
    for i in range(runs):
        if i % 2 == 0:
            a.append(first()); b.append(second())
        else:
            b.append(second()); a.append(first())
    return a, b


def ratio_line(label, a, b, what=0):
    r = sorted(x[what] / y[what] for x, y in zip(a, b))
    return f"{label:<52} {statistics.median(r):6.2f}  ({r[0]:.2f}-{r[-1]:.2f}, {len(r)} pairs)"


def ms(samples):
    return statistics.median(s[0] for s in samples) * 1000


def mb(samples):
    return max(s[1] for s in samples) / 1024


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--runs", type=int, default=7)
    ap.add_argument("--no-scaling", action="store_true")
    ap.add_argument("--max-sections", type=int, default=100000)
    o = ap.parse_args()
    if not os.path.exists(cli(OLD)[0]):
        subprocess.run([os.path.join(ROOT, "bench", "build-baseline.sh")], check=True)
    n = o.runs
    empty, p1k, p10k = project(0), project(1000), project(10000)

    print("goal                                                 ratio  (spread)")
    # 1. The export against copying its file and syncing it, and against today's export.
    for size in [s for s in (1000, 100000) if s <= o.max_sections]:
        p = project(size)
        dxf = out(f"export-{size}.dxf")
        runs = n if size <= 1000 else max(3, n // 2)
        new, cp = pairs(runs, lambda: run(cli(NEW, "export", p, "-o", dxf)),
                        lambda: copy_and_sync(dxf, out("copy.dxf")))
        print(ratio_line(f"export {size:,} sections / cp+sync, time", new, cp))
        if size <= 1000:
            old, new2 = pairs(n, lambda: run(cli(OLD, "export", p, "-o", out("old.dxf"))),
                              lambda: run(cli(NEW, "export", p, "-o", dxf)))
            print(ratio_line(f"export {size:,} sections / today, time", new2, old))
            print(ratio_line(f"export {size:,} sections / today, peak memory", new2, old, 1))
    # 2. calc --json of 10,000 sections.
    old, new = pairs(n, lambda: run(cli(OLD, "calc", p10k, "--json")), lambda: run(cli(NEW, "calc", p10k, "--json")))
    print(ratio_line("calc --json 10,000 sections / today, time", new, old))
    print(ratio_line("calc --json 10,000 sections / today, peak memory", new, old, 1))
    # 3. The table printout of 1,000 sections.
    old, new = pairs(n, lambda: run(cli(OLD, "print-table", p1k, "-o", out("old.pdf"))),
                     lambda: run(cli(NEW, "print-table", p1k, "-o", out("new.pdf"))))
    print(ratio_line("print-table 1,000 sections / today, whole process", new, old))
    old, new = pairs(max(3, n // 2), lambda: bench_ms(OLD, "bench_table_print"), lambda: bench_ms(NEW, "bench_table_print"))
    print(ratio_line("table printout 1,000 sections / today, the printout", new, old))
    # 4. calc of an empty project: start-up of a command that draws nothing.
    old, new = pairs(max(n, 21), lambda: run(cli(OLD, "calc", empty)), lambda: run(cli(NEW, "calc", empty)))
    print(ratio_line("calc of an empty project / today, time", new, old))
    print(f"  (today {ms(old):.1f} ms, now {ms(new):.1f} ms)")

    if o.no_scaling:
        return
    print("\nscaling of the current build: median time, peak memory")
    print(f"{'sections':>9}  {'export':>18}  {'calc --json':>18}  {'print-table':>18}")
    for size in [s for s in (100, 1000, 10000, 100000) if s <= o.max_sections]:
        p = project(size)
        runs = 3 if size <= 10000 else 1
        cells = []
        for argv in (cli(NEW, "export", p, "-o", out("scale.dxf")), cli(NEW, "calc", p, "--json"),
                     cli(NEW, "print-table", p, "-o", out("scale.pdf"))):
            samples = [run(argv) for _ in range(runs)]
            cells.append(f"{ms(samples):9.0f} ms {mb(samples):5.0f} MB")
        print(f"{size:>9,}  " + "  ".join(cells))


if __name__ == "__main__":
    main()
