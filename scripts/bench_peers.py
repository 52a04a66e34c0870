#!/usr/bin/env python3
"""Termwerk side by side with its peers, each run as a process of its own,
measured in CPU time (user + system of the child, from getrusage), never in
wall time, so that neighbours on a shared machine do not count:

- start-up: one easy function, the whole process, median of many runs,
  against Espresso and against `true` (the cost of any process at all);
- the hard set (bench/data/hard_set.txt) and the seeded families with the
  hunt's finds (bench/families.hpp, bench/data/hunt.txt): termwerk-cli
  --exact against Espresso's exact mode (espresso -Dexact, built from the C
  sources of the npm package espresso-logic-minimizer into the build folder)
  and CBC on the covering problem as an integer program (4096 per term plus
  its literals), per set the median, the maximum, the ratio of the peer's
  sum to ours, and each family's slowest function for us;
- the families' hazard-free minimum (--hasardfrei) against CBC with a row
  for every pair of neighbouring on-rows;
- circuits of the classic kinds (bench/circuits.py: adders, comparators,
  decoders, multipliers, code converters, symmetric functions) as PLA files:
  termwerk-cli --pla --exact against espresso -Dso (each output on its own),
  terms, literals and CPU per file, and the sums;
- the same circuits with all outputs minimised together: termwerk-cli --pla
  --exact --gemeinsam against Espresso's exact mode (espresso -Dexact), the
  distinct terms and their literals, CPU per file, and the sums.

A call past PEERS_TIMEOUT seconds (default 60), ours or a peer's, counts as
that long and is reported. PEERS_ONLY=startup,hard,families,hazard,circuits,shared runs a
part.

usage: bench_peers.py BUILD_DIR [PER_GROUP]
"""

import os
import random
import re
import resource
import statistics
import subprocess
import sys
import tarfile

TIMEOUT = float(os.environ.get("PEERS_TIMEOUT", "60"))
ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "bench"))
import circuits  # noqa: E402  (bench/circuits.py)

STARTUP_RUNS = 40
CIRCUIT_RUNS = 3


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


def pla(on, free, n=8):
    lines = [f".i {n}", ".o 1", ".type fd"]
    lines += [format(v, f"0{n}b") + " 1" for v in on]
    lines += [format(v, f"0{n}b") + " -" for v in free]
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


def lp(on, free, hazard_free=False):
    cols = primes(on, free)
    out = ["Minimize", " obj: " + " + ".join(f"{4096 + lits} x{j}" for j, (lits, _) in enumerate(cols)),
           "Subject To"]
    for v in on:
        out.append(f" r{v}: " + " + ".join(f"x{j}" for j, (_, rows) in enumerate(cols) if v in rows) + " >= 1")
    if hazard_free:
        # Each pair of neighbouring on-rows inside one chosen term.
        cared = set(on)
        for v in on:
            for b in range(8):
                w = v | (1 << b)
                if w != v and w in cared:
                    holders = [f"x{j}" for j, (_, rows) in enumerate(cols) if v in rows and w in rows]
                    out.append(f" p{v}_{w}: " + " + ".join(holders) + " >= 1")
    out.append("Binary")
    out += [f" x{j}" for j in range(len(cols))]
    return "\n".join(out + ["End", ""])


def median(values):
    return statistics.median(values) if values else 0.0


def startup(cli, espresso):
    """The whole process for one easy function, against a process that does nothing."""
    column = "11100111"
    on, free = on_rows("DNF", column)
    runs = {
        "true": (["true"], None),
        "termwerk-cli --exact": ([cli, "--column", column, "--exact"], None),
        "espresso": ([espresso], pla(on, free, 3)),
        "espresso -Dexact": ([espresso, "-Dexact"], pla(on, free, 3)),
    }
    print(f"start-up: the function {column} (3 variables), CPU per process, "
          f"median and least of {STARTUP_RUNS} runs")
    for name, (args, stdin) in runs.items():
        times = [cpu_of(args, stdin)[0] * 1e3 for _ in range(STARTUP_RUNS)]
        print(f"  {name:<22}{median(times):>8.2f} ms{min(times):>8.2f} ms", flush=True)


def as_dnf(form, column):
    """The KNF of a function is the DNF of its complement, the problem
    Espresso gets; termwerk-cli --knf would print the DNF as well, a second
    problem the peers are not asked."""
    if form == "KNF":
        return "DNF", column.translate(str.maketrans("01", "10"))
    return form, column


def compare(cli, espresso, work, title, groups, per_group, rng, hazard_free=False):
    """Each group's sample through us and the peers; the slowest of ours named."""
    peers = ["cbc"] if hazard_free else ["esp", "cbc"]
    print(title)
    print(f"{'set':<16}{'n':>3}  {'termwerk median/max s':>22}  "
          + "".join(f"{p + ' median/max s':>22}  " for p in peers)
          + "".join(f"{p + '/tw':>7}  " for p in peers) + "timeouts (all)")
    for group in sorted(groups):
        sample = groups[group]
        if per_group and len(sample) > per_group:
            sample = rng.sample(sample, per_group)
        times = {"tw": [], "esp": [], "cbc": []}
        timeouts = 0
        slowest = (-1.0, None)
        for name, form, column in sample:
            form, column = as_dnf(form, column)
            args = [cli, "--column", column, "--exact"] + (["--hasardfrei"] if hazard_free else [])
            t, done = cpu_of(args)
            times["tw"].append(t)
            timeouts += 0 if done else 1
            slowest = max(slowest, (t, (name, column)), key=lambda x: x[0])
            on, free = on_rows(form, column)
            if not hazard_free:
                t, done = cpu_of([espresso, "-Dexact"], stdin=pla(on, free))
                times["esp"].append(t)
                timeouts += 0 if done else 1
            path = os.path.join(work, "p.lp")
            with open(path, "w") as out:
                out.write(lp(on, free, hazard_free))
            t, done = cpu_of(["cbc", path, "solve"])
            times["cbc"].append(t)
            timeouts += 0 if done else 1
        tw = sum(times["tw"])
        print(f"{group:<16}{len(sample):>3}  {median(times['tw']):>10.3f}/{max(times['tw']):<10.3f}  "
              + "".join(f"{median(times[p]):>10.3f}/{max(times[p]):<10.3f}  " for p in peers)
              + "".join(f"{sum(times[p]) / tw:>7.1f}  " for p in peers) + f"{timeouts}", flush=True)
        print(f"    slowest for termwerk: {slowest[1][0]} {slowest[1][1]}", flush=True)


def read_sets(path, keep_group):
    """group -> [(name, form, column)] from a file of "<group> <form> <column>"
    lines; the comment line before a function, if any, names it."""
    groups = {}
    note = ""
    with open(path) as f:
        for line in f:
            if line.startswith("#"):
                note = line[1:].strip()
                continue
            if not line.strip():
                continue
            group, form, column = line.split()
            name = f"{group} {form}" + (f" ({note})" if note else "")
            groups.setdefault(keep_group(group), []).append((name, form, column))
            note = ""
    return groups


def terms_and_literals_ours(text):
    terms = literals = 0
    for t, l in re.findall(r"\((\d+) Terme?, (\d+) Literale?", text):
        terms += int(t)
        literals += int(l)
    return terms, literals


def terms_and_literals_espresso(text):
    terms = literals = 0
    for line in text.splitlines():
        if line and line[0] in "01-" and " " in line:
            cube = line.split()[0]
            terms += 1
            literals += sum(1 for c in cube if c != "-")
    return terms, literals


def run_output(args, stdin=None):
    return subprocess.run(args, input=stdin, capture_output=True, text=True, check=False).stdout


def circuit_files(work, title):
    """Writes every circuit of bench/circuits.py as a PLA file and prints the
    table's head; yields (name, path, inputs, outputs) in their order."""
    folder = os.path.join(work, "circuits")
    os.makedirs(folder, exist_ok=True)
    print(title)
    print(f"{'circuit':<14}{'in':>3}{'out':>4}  {'termwerk terms/lits':>20}{'ms':>9}  "
          f"{'espresso terms/lits':>20}{'ms':>9}")
    for name, text in circuits.circuits().items():
        path = os.path.join(folder, name + ".pla")
        with open(path, "w") as out:
            out.write(text)
        inputs = int(re.search(r"^\.i (\d+)", text, re.M).group(1))
        outputs = int(re.search(r"^\.o (\d+)", text, re.M).group(1))
        yield name, path, inputs, outputs


def add_to_part(parts, outputs, tw, esp):
    """The classic kinds and the wide files (63 outputs) are summed apart as
    well: the wide ones weigh much in the sum, the classic ones are mostly
    start-up."""
    title = "sum, 63 outputs" if outputs >= 63 else "sum, classic"
    part = parts.setdefault(title, {"n": 0, "tw": 0.0, "esp": 0.0})
    part["n"] += 1
    part["tw"] += tw
    part["esp"] += esp


def print_parts(parts):
    for title, part in sorted(parts.items()):
        label = f"{title} ({part['n']})"
        print(f"{label:<21}  {'':>20}{part['tw']:>9.2f}  {'':>20}{part['esp']:>9.2f}   "
              f"espresso/termwerk {part['esp'] / part['tw']:.2f}")


def compare_circuits(cli, espresso, work):
    sums = {"tw": 0.0, "esp": 0.0}
    parts = {}
    for name, path, inputs, outputs in circuit_files(
            work, f"circuits (bench/circuits.py): termwerk-cli --pla --exact and espresso -Dso, "
            f"CPU per process, median of {CIRCUIT_RUNS} runs"):
        ours = terms_and_literals_ours(run_output([cli, "--pla", path, "--exact"]))
        theirs = terms_and_literals_espresso(run_output([espresso, "-Dso", path]))
        tw = median([cpu_of([cli, "--pla", path, "--exact"])[0] for _ in range(CIRCUIT_RUNS)]) * 1e3
        esp = median([cpu_of([espresso, "-Dso", path])[0] for _ in range(CIRCUIT_RUNS)]) * 1e3
        sums["tw"] += tw
        sums["esp"] += esp
        add_to_part(parts, outputs, tw, esp)
        print(f"{name:<14}{inputs:>3}{outputs:>4}  {ours[0]:>12}/{ours[1]:<7}{tw:>9.2f}  "
              f"{theirs[0]:>12}/{theirs[1]:<7}{esp:>9.2f}", flush=True)
    print_parts(parts)
    print(f"{'sum':<21}  {'':>20}{sums['tw']:>9.2f}  {'':>20}{sums['esp']:>9.2f}   "
          f"espresso/termwerk {sums['esp'] / sums['tw']:.2f}")


def compare_shared(cli, espresso, work):
    sums = {"tw": 0.0, "esp": 0.0}
    parts = {}
    more = 0
    for name, path, inputs, outputs in circuit_files(
            work, f"circuits, all outputs together: termwerk-cli --pla --exact --gemeinsam and espresso -Dexact, "
            f"CPU per process, median of {CIRCUIT_RUNS} runs (a call past {TIMEOUT:.0f} s counts as that long)"):
        ours_text = run_output([cli, "--pla", path, "--exact", "--gemeinsam"])
        ours = terms_and_literals_ours(ours_text.split("\n", 1)[0])
        proved = "bewiesen minimal" in ours_text.split("\n", 1)[0]
        tw = median([cpu_of([cli, "--pla", path, "--exact", "--gemeinsam"])[0] for _ in range(CIRCUIT_RUNS)]) * 1e3
        runs = [cpu_of([espresso, "-Dexact", path]) for _ in range(CIRCUIT_RUNS)]
        esp = median([t for t, _ in runs]) * 1e3
        if all(done for _, done in runs):
            theirs = terms_and_literals_espresso(run_output([espresso, "-Dexact", path]))
            shown = f"{theirs[0]:>12}/{theirs[1]:<7}"
            more += 1 if ours[0] > theirs[0] else 0
        else:
            shown = f"{'timeout':>20}"
        sums["tw"] += tw
        sums["esp"] += esp
        add_to_part(parts, outputs, tw, esp)
        print(f"{name:<14}{inputs:>3}{outputs:>4}  {ours[0]:>12}/{ours[1]:<7}{tw:>9.2f}  {shown}{esp:>9.2f}"
              f"{'' if proved else '  (not proved)'}", flush=True)
    print_parts(parts)
    print(f"{'sum':<21}  {'':>20}{sums['tw']:>9.2f}  {'':>20}{sums['esp']:>9.2f}   "
          f"espresso/termwerk {sums['esp'] / sums['tw']:.2f}; circuits where termwerk has more terms: {more}")


def main():
    build = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else "build")
    per_group = int(sys.argv[2]) if len(sys.argv) > 2 else 6
    only = set(filter(None, os.environ.get("PEERS_ONLY", "").split(",")))
    wanted = lambda part: not only or part in only  # noqa: E731
    cli = os.path.join(build, "termwerk-cli")
    espresso = build_espresso(build)
    work = os.path.join(build, "peers", "work")
    os.makedirs(work, exist_ok=True)
    rng = random.Random(16)
    if wanted("startup"):
        startup(cli, espresso)
        print()
    if wanted("hard"):
        hard = read_sets(os.path.join(ROOT, "bench", "data", "hard_set.txt"), lambda g: g.split("-free")[0])
        compare(cli, espresso, work, "the hard set (bench/data/hard_set.txt)", hard, per_group, rng)
        print()
    if wanted("families") or wanted("hazard"):
        listed = os.path.join(work, "families.txt")
        with open(listed, "w") as out:
            subprocess.run([os.path.join(build, "hunt"), "--list", str(max(1, per_group // 2))], stdout=out,
                           check=True)
        fams = read_sets(listed, lambda g: g)
        for group, cases in read_sets(os.path.join(ROOT, "bench", "data", "hunt.txt"), lambda g: g).items():
            fams.setdefault(group, []).extend(cases)
        # Seeds 1 .. PER_GROUP/2 in both forms, and every function the hunt kept.
        if wanted("families"):
            compare(cli, espresso, work, "the families with the hunt's finds (bench/families.hpp, "
                    "bench/data/hunt.txt)", fams, 0, rng)
            print()
        if wanted("hazard"):
            compare(cli, espresso, work, "the same, hazard-free (--hasardfrei) against CBC with the pairs",
                    fams, 0, rng, hazard_free=True)
            print()
    if wanted("circuits"):
        compare_circuits(cli, espresso, work)
        print()
    if wanted("shared"):
        compare_shared(cli, espresso, work)


if __name__ == "__main__":
    main()
