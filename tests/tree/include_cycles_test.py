#!/usr/bin/env python3
"""The include-cycle check on small trees written for each case."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
import include_cycles  # noqa: E402

# (case, files with their text, the units of each expected cycle)
CASES = [
    ("a header and its own .cpp are one unit",
     {"a/x.hpp": "", "a/x.cpp": '#include "x.hpp"\n'}, []),
    ("a chain is no cycle",
     {"a/x.cpp": '#include "b/y.hpp"\n', "b/y.hpp": "", "b/y.cpp": '#include "b/z.hpp"\n', "b/z.hpp": ""}, []),
    ("two units whose .cpp files include each other's header",
     {"c/grid.hpp": "", "c/grid.cpp": '#include "delegate.hpp"\n',
      "c/delegate.hpp": "", "c/delegate.cpp": '#include "grid.hpp"\n'},
     [{"c/grid", "c/delegate"}]),
    ("a loop through three headers, found from the root and beside the file",
     {"a/x.hpp": '#include "b/y.hpp"\n', "b/y.hpp": '#include "z.hpp"\n', "b/z.hpp": '#include "a/x.hpp"\n'},
     [{"a/x", "b/y", "b/z"}]),
    ("an include of no file of the tree is passed over",
     {"a/x.hpp": '#include "QWidget"\n#include "gtest/gtest.h"\n'}, []),
    ("build folders are not read",
     {"a/x.hpp": "", "build/a/x.cpp": '#include "b/y.hpp"\n', "b/y.hpp": '#include "a/x.hpp"\n'}, []),
    ("a test's fixture found from tests/",
     {"tests/support/f.hpp": '#include "ui/v.hpp"\n', "ui/v.hpp": '#include "support/f.hpp"\n'},
     [{"tests/support/f", "ui/v"}]),
]


def write_tree(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


class IncludeCycles(unittest.TestCase):
    def test_cases(self):
        for name, files, expected in CASES:
            with self.subTest(name), tempfile.TemporaryDirectory() as root:
                write_tree(root, files)
                edges = include_cycles.include_graph(root)
                found = include_cycles.strongly_connected(edges)
                self.assertEqual(sorted(map(sorted, found)), sorted(map(sorted, expected)))
                for component in found:
                    loop = include_cycles.cycle_through(component, edges)
                    self.assertEqual(loop[0], loop[-1])
                    self.assertEqual(set(loop), component)
                    for a, b in zip(loop, loop[1:]):
                        self.assertIn(b, edges[a])


if __name__ == "__main__":
    unittest.main()
