#!/usr/bin/env python3
"""Fails when our own files include each other, directly or in a loop.

A node is a file stem: x.hpp and x.cpp in one folder are one unit, because a
cycle between units hides in their .cpp files as often as in their headers
(a.cpp includes b.hpp while b.cpp includes a.hpp: neither unit can be read,
built or tested without the other). An include counts when it names a file
of the tree, found beside the including file or from the root (the include
folders our targets use: the project root, tests/, a test's own folder).

Usage: include_cycles.py [ROOT]   (ROOT defaults to the script's parent)
Exits 1 naming each cycle with the include lines that make it, and also when
an entry of KNOWN is no longer a cycle, so that the list only shrinks.
"""

import os
import re
import sys

# Cycles that are known and being removed, each as the set of its units.
KNOWN = []

SOURCE_SUFFIXES = (".hpp", ".cpp", ".h", ".cc")
SKIPPED_FOLDERS = {".git", ".ci"}
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)


def source_files(root):
    for folder, subfolders, files in os.walk(root):
        relative = os.path.relpath(folder, root)
        top = relative.split(os.sep)[0]
        if top in SKIPPED_FOLDERS or top.startswith("build"):
            subfolders[:] = []
            continue
        for name in files:
            if name.endswith(SOURCE_SUFFIXES):
                yield os.path.normpath(os.path.join(relative, name))


def unit(path):
    return os.path.splitext(path)[0].replace(os.sep, "/")


def resolve(including, target, known_files):
    folder = os.path.dirname(including)
    for base in (folder, "", "tests"):
        candidate = os.path.normpath(os.path.join(base, target))
        if candidate in known_files:
            return candidate
    return None


def include_graph(root):
    files = set(source_files(root))
    edges = {}  # unit -> {unit: "file: #include line"}
    for path in sorted(files):
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            text = f.read()
        for target in INCLUDE.findall(text):
            found = resolve(path, target, files)
            if found is None or unit(found) == unit(path):
                continue
            edges.setdefault(unit(path), {}).setdefault(unit(found), f'{path}: #include "{target}"')
    return edges


def strongly_connected(edges):
    """Tarjan's algorithm, iterative: the sets of units that reach each other."""
    index, low, on_stack, stack, result = {}, {}, set(), [], []
    counter = 0
    nodes = sorted(set(edges) | {v for targets in edges.values() for v in targets})
    for start in nodes:
        if start in index:
            continue
        work = [(start, iter(sorted(edges.get(start, {}))))]
        index[start] = low[start] = counter
        counter += 1
        stack.append(start)
        on_stack.add(start)
        while work:
            node, successors = work[-1]
            advanced = False
            for succ in successors:
                if succ not in index:
                    index[succ] = low[succ] = counter
                    counter += 1
                    stack.append(succ)
                    on_stack.add(succ)
                    work.append((succ, iter(sorted(edges.get(succ, {})))))
                    advanced = True
                    break
                if succ in on_stack:
                    low[node] = min(low[node], index[succ])
            if advanced:
                continue
            work.pop()
            if work:
                parent = work[-1][0]
                low[parent] = min(low[parent], low[node])
            if low[node] == index[node]:
                component = set()
                while True:
                    member = stack.pop()
                    on_stack.discard(member)
                    component.add(member)
                    if member == node:
                        break
                if len(component) > 1:
                    result.append(component)
    return result


def cycle_through(component, edges):
    """One loop inside the component, from its first unit back to it."""
    start = min(component)
    path, seen = [start], {start}
    node = start
    while True:
        targets = sorted(t for t in edges.get(node, {}) if t in component)
        if start in targets and len(path) > 1:
            return path + [start]
        following = next((t for t in targets if t not in seen), None)
        if following is None:  # every way on is visited: close at the first repeat
            following = targets[0]
            return path + [following]
        path.append(following)
        seen.add(following)
        node = following


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    edges = include_graph(root)
    components = strongly_connected(edges)
    failed = False
    for component in sorted(components, key=min):
        pairs = [known for known in KNOWN if known <= component]
        if pairs and component <= set().union(*pairs):
            continue
        failed = True
        loop = cycle_through(component, edges)
        print("include cycle: " + " -> ".join(loop))
        for a, b in zip(loop, loop[1:]):
            print("    " + edges[a][b])
    for known in KNOWN:
        if not any(known <= component for component in components):
            failed = True
            print("no longer a cycle, take it out of KNOWN in " + os.path.basename(__file__) + ": " +
                  " <-> ".join(sorted(known)))
    if not failed:
        units = len(set(edges) | {v for t in edges.values() for v in t})
        print(f"no include cycles among {units} units" + (f" but the {len(KNOWN)} known ones" if KNOWN else ""))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
