#!/usr/bin/env python3
"""The battle bench's frame figures across fresh processes.

One process cannot show whether a slow frame is the battle's own: on a shared machine an interrupt
of tens of microseconds lands on some frame of every run. Run bench_pvp_battle in K fresh processes
(each keeps its own first-run costs, so warming done at set-up is measured as the game has it) and
take each measured frame's fastest time across them: a frame slow in every process stays slow, a
frame the machine slowed once does not. Reported per battle: the slowest of those per-frame minima
against their mean, which frame it is, and each run's median frame with the skills against the plain
battle's in the same process. Each kind's first battle of the process ("skills first", "plain first",
which pay the process's first-run costs) is reported beside its second, the measured one.

    bench/pvp_battle_frames.py build/release/bin/bench_pvp_battle [-k 15] [--cpu 7]
"""
import argparse
import os
import re
import statistics
import subprocess
import sys

LINE = re.compile(r"^(skills|plain) (first )?frame (\d+): ([0-9.]+) us$")
BATTLES = ("skills first", "skills", "plain first", "plain")


def run_once(binary, cpu):
    cmd = [binary, "--benchmark_format=json"]
    if cpu is not None:
        cmd = ["taskset", "-c", str(cpu)] + cmd
    env = dict(os.environ, TF_BENCH_FRAME_TIMES="1")
    done = subprocess.run(cmd, env=env, capture_output=True, text=True, check=False)
    if done.returncode != 0:
        sys.exit(f"{binary} failed ({done.returncode}):\n{done.stderr[-2000:]}")
    frames = {battle: {} for battle in BATTLES}
    for line in done.stderr.splitlines():
        m = LINE.match(line.strip())
        if m:
            battle = m.group(1) + (" first" if m.group(2) else "")
            frames[battle][int(m.group(3))] = float(m.group(4))
    if not all(frames.values()):
        sys.exit(f"{binary} printed no frame times for " + ", ".join(b for b in BATTLES if not frames[b]))
    return frames


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("binary")
    parser.add_argument("-k", type=int, default=15, help="fresh processes (default 15)")
    parser.add_argument("--cpu", type=int, default=None, help="pin every run to this core")
    parser.add_argument("--top", type=int, default=5, help="slowest minima to list")
    args = parser.parse_args()

    runs = [run_once(args.binary, args.cpu) for _ in range(args.k)]
    ratios = []
    means = {}
    for run in runs:
        skills = statistics.median(run["skills"].values())
        plain = statistics.median(run["plain"].values())
        ratios.append(skills / plain)
    for battle in BATTLES:
        numbers = sorted(set.intersection(*(set(r[battle]) for r in runs)))
        minima = {n: min(r[battle][n] for r in runs) for n in numbers}
        mean = statistics.fmean(minima.values())
        means[battle] = mean
        slowest = sorted(minima, key=minima.get, reverse=True)[: args.top]
        print(f"{battle}: {args.k} runs, {len(numbers)} frames; per-frame minima mean {mean:.2f} us, "
              f"slowest/mean {minima[slowest[0]] / mean:.2f} at frame {slowest[0]}")
        print("  slowest minima: " + ", ".join(f"frame {n} {minima[n]:.2f} us ({minima[n] / mean:.2f}x)" for n in slowest))
        medians = [statistics.median(r[battle].values()) for r in runs]
        print(f"  median frame per run: {min(medians):.2f} to {max(medians):.2f} us, median {statistics.median(medians):.2f}")
    print(f"skills/plain by the means of the per-frame minima: {means['skills'] / means['plain']:.3f}")
    ratios.sort()
    print(f"skills/plain by each run's median frame: {ratios[0]:.3f} to {ratios[-1]:.3f}, median {statistics.median(ratios):.3f}, "
          f"{sum(r > 1.5 for r in ratios)} of {len(ratios)} above 1.5")


if __name__ == "__main__":
    main()
