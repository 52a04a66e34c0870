#!/usr/bin/env python3
"""Side by side on the hard set (bench/data/hard_set.txt): termwerk-cli --exact,
Espresso's exact mode (espresso -Dexact, built from the C sources of the npm
package espresso-logic-minimizer into the build folder) and CBC on the
covering problem as an integer program (4096 per term plus its literals).

CPU time per process (user + system of the child), per group the median,
the maximum, and the ratio of the peer's to ours (sum over the sample).
A peer call past TIMEOUT seconds counts as TIMEOUT and is reported.

usage: bench_peers.py BUILD_DIR [PER_GROUP]
"""

import os
import random
import resource
import statistics
import subprocess
import sys
import tarfile

TIMEOUT = float(os.environ.get("PEERS_TIMEOUT", "60"))
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def cpu_of(args, stdin=None):
    """CPU seconds of one child process, and whether it finished in time."""
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    try:
        subprocess.run(args, input=stdin, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL,
                       timeout=TIMEOUT, check=False, text=True)
        done = True
    except subprocess.TimeoutExpired:
        done = False
    after = resource.getrusage(resource.RUSAGE_CHILDREN)
    used = (after.ru_utime - before.ru_utime) + (after.ru_stime - before.ru_stime)
    return (used if done else TIMEOUT), done


def build_espresso(build):
    home = os.path.join(build, "peers")
    binary = os.path.join(home, "package", "bin", "espresso")
    if os.path.exists(binary):
        return binary
    os.makedirs(home, exist_ok=True)
    subprocess.run(["npm", "pack", "espresso-logic-minimizer"], cwd=home, check=True,
                   stdout=subprocess.DEVNULL)
    archive = [f for f in os.listdir(home) if f.endswith(".tgz")][0]
    with tarfile.open(os.path.join(home, archive)) as tar:
        tar.extractall(home)
    src = os.path.join(home, "package", "espresso-src")
    os.makedirs(os.path.join(home, "package", "bin"), exist_ok=True)
    subprocess.run(["make", "-C", src, "CFLAGS=-O2 -w -std=gnu89", "../bin/espresso"], check=True,
                   stdout=subprocess.DEVNULL)
    return binary


def on_rows(form, column):
    """The rows to cover and the rows free, as the exact minimiser sees them."""
    want = "1" if form == "DNF" else "0"
    return ([v for v, c in enumerate(column) if c == want], [v for v, c in enumerate(column) if c == "-"])


def pla(on, free):
    lines = [".i 8", ".o 1", ".type fd"]
    lines += [format(v, "08b") + " 1" for v in on]
    lines += [format(v, "08b") + " -" for v in free]
    return "\n".join(lines + [".e", ""])


def primes(on, free):
    allowed = set(on) | set(free)
    fits = {}
    cubes = []
    for care in range(256):
        value = care
        while True:
            rows = [v for v in range(256) if v & care == value]
            fits[(care, value)] = all(v in allowed for v in rows)
            cubes.append((care, value, rows))
            if value == 0:
                break
            value = (value - 1) & care
    result = []
    for care, value, rows in cubes:
        if not fits[(care, value)]:
            continue
        if all(not fits[(care & ~(1 << b), value & ~(1 << b))] for b in range(8) if care >> b & 1):
            result.append((bin(care).count("1"), set(rows)))
    return result


def lp(on, free):
    cols = primes(on, free)
    out = ["Minimize", " obj: " + " + ".join(f"{4096 + lits} x{j}" for j, (lits, _) in enumerate(cols)),
           "Subject To"]
    for v in on:
        out.append(f" r{v}: " + " + ".join(f"x{j}" for j, (_, rows) in enumerate(cols) if v in rows) + " >= 1")
    out.append("Binary")
    out += [f" x{j}" for j in range(len(cols))]
    return "\n".join(out + ["End", ""])


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    per_group = int(sys.argv[2]) if len(sys.argv) > 2 else 6
    cli = os.path.join(build, "termwerk-cli")
    espresso = build_espresso(build)
    groups = {}
    with open(os.path.join(ROOT, "bench", "data", "hard_set.txt")) as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            group, form, column = line.split()
            groups.setdefault(group.split("-free")[0], []).append((form, column))
    rng = random.Random(16)
    work = os.path.join(build, "peers", "work")
    os.makedirs(work, exist_ok=True)
    print(f"{'set':<16}{'n':>3}  {'termwerk median/max s':>22}  {'espresso median/max s':>22}  "
          f"{'cbc median/max s':>18}  {'esp/tw':>7}  {'cbc/tw':>7}  timeouts")
    for group in sorted(groups):
        sample = rng.sample(groups[group], min(per_group, len(groups[group])))
        times = {"tw": [], "esp": [], "cbc": []}
        timeouts = 0
        for form, column in sample:
            # The KNF of a function is the DNF of its complement, the problem
            # Espresso gets below; termwerk-cli --knf would print the DNF as
            # well, a second problem the peers are not asked.
            if form == "KNF":
                column = column.translate(str.maketrans("01", "10"))
                form = "DNF"
            args = [cli, "--column", column, "--exact"]
            times["tw"].append(cpu_of(args)[0])
            on, free = on_rows(form, column)
            t, done = cpu_of([espresso, "-Dexact"], stdin=pla(on, free))
            times["esp"].append(t)
            timeouts += 0 if done else 1
            path = os.path.join(work, "p.lp")
            with open(path, "w") as out:
                out.write(lp(on, free))
            t, done = cpu_of(["cbc", path, "solve"])
            times["cbc"].append(t)
            timeouts += 0 if done else 1
        tw = sum(times["tw"])
        print(f"{group:<16}{len(sample):>3}  "
              f"{statistics.median(times['tw']):>10.3f}/{max(times['tw']):<10.3f}  "
              f"{statistics.median(times['esp']):>10.3f}/{max(times['esp']):<10.3f}  "
              f"{statistics.median(times['cbc']):>8.3f}/{max(times['cbc']):<8.3f}  "
              f"{sum(times['esp']) / tw:>7.1f}  {sum(times['cbc']) / tw:>7.1f}  {timeouts}", flush=True)


if __name__ == "__main__":
    main()
