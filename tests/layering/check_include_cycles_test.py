#!/usr/bin/env python3
"""The include-circle check on planted folders: a folder whose units run one way passes, and each
planted circle (two units, three units, a header including its neighbour's header) is named.

Usage: check_include_cycles_test.py CHECK
"""
import pathlib
import subprocess
import sys
import tempfile

CASES = [
    # (name, files, the circle the check must print or None)
    ("one way", {"Steps.h": "", "Steps.cpp": '#include "Steps.h"', "Road.cpp": '#include "Steps.h"',
                 "Catalogue.cpp": '#include "Road.h"', "Road.h": '#include "Steps.h"'}, None),
    ("two units", {"Steps.h": "", "Steps.cpp": '#include "Road.h"', "Road.h": "", "Road.cpp": '#include "Steps.h"'},
     "Road -> Steps -> Road"),
    ("three units", {"A.h": '#include "B.h"', "B.h": "", "B.cpp": '#include "C.h"', "C.h": "", "C.cpp": '#include "A.h"'},
     "A -> B -> C -> A"),
    ("in a sub-folder", {"Steps.h": "", "Steps.cpp": '#include "sub/Road.h"', "sub/Road.h": '#include "../Steps.h"'},
     "Steps -> sub/Road -> Steps"),
]


def main():
    check = sys.argv[1]
    failures = []
    for name, files, circle in CASES:
        with tempfile.TemporaryDirectory() as scratch:
            folder = pathlib.Path(scratch)
            for path, text in files.items():
                (folder / path).parent.mkdir(parents=True, exist_ok=True)
                (folder / path).write_text(text + "\n", encoding="utf-8")
            run = subprocess.run([sys.executable, check, str(folder)], capture_output=True, text=True)
            if circle is None:
                if run.returncode != 0:
                    failures.append(f"{name}: refused a folder that runs one way: {run.stdout}")
            elif run.returncode != 1 or circle not in run.stdout:
                failures.append(f"{name}: expected the circle '{circle}', got status {run.returncode}: {run.stdout}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
