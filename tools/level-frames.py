#!/usr/bin/env python3
"""Flies whole levels headless with the pilot and prints, per level, the
result, the frame count, the logic time per frame (median, 99th percentile, the
slowest frame), how many times faster than real time the logic ran (game time at
60 frames a second against the summed logic time) and where the slowest frames fall
(frame numbers from 1).

  tools/level-frames.py build/release/desktop/skylark2 1 6 30 42 --pack build/release/pack/sklk/2/download.zip

Each level runs in a fresh data dir; with --profile the QA profile of
tools/qa-profile.py (upgraded role and pets) is written into it first, and
--pack (the level pack archive, needed from level 31 on) installs the pack."""

import argparse
import json
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))


def percentile(sorted_values, fraction):
    index = min(len(sorted_values) - 1, int(fraction * len(sorted_values)))
    return sorted_values[index]


def fly(host, level, args):
    with tempfile.TemporaryDirectory(prefix="level-frames-") as data:
        if args.profile or args.pack:
            command = [sys.executable, os.path.join(HERE, "qa-profile.py"), data]
            if args.pack:
                command += ["--pack", args.pack]
            subprocess.run(command, check=True)
        times = os.path.join(data, "frames.txt")
        report = os.path.join(data, "report.json")
        subprocess.run([host, "--headless", "--autoplay", "--level", str(level), "--device-id", "QA",
                        "--time", "1700000000", "--data-dir", data, "--frame-times", times,
                        "--report", report], check=False, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        with open(times) as lines:
            micros = [float(line) for line in lines if line.strip()]
        result = "?"
        if os.path.exists(report):
            with open(report) as out:
                result = json.load(out).get("result", "?")
    return result, micros


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("host")
    parser.add_argument("levels", type=int, nargs="+")
    parser.add_argument("--profile", action="store_true", help="fly with the upgraded QA profile")
    parser.add_argument("--pack", help="the level pack archive to install")
    parser.add_argument("--slowest", type=int, default=3, help="slowest frames to list")
    args = parser.parse_args()
    print("%5s %-8s %7s %9s %9s %9s %8s  %s" % ("level", "result", "frames", "p50 us", "p99 us", "max us",
                                                "x real", "slowest frames (number: us)"))
    for level in args.levels:
        result, micros = fly(args.host, level, args)
        if not micros:
            print("%5d %-8s no frames" % (level, result))
            continue
        ordered = sorted(micros)
        slowest = sorted(range(len(micros)), key=lambda i: -micros[i])[:args.slowest]
        where = ", ".join("%d: %.0f" % (i + 1, micros[i]) for i in sorted(slowest))
        real_time = (len(micros) / 60.0) / (sum(micros) / 1e6)
        print("%5d %-8s %7d %9.1f %9.1f %9.1f %8.0f  %s" % (level, result, len(micros), percentile(ordered, 0.5),
                                                          percentile(ordered, 0.99), ordered[-1], real_time, where))


if __name__ == "__main__":
    main()
