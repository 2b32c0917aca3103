#!/usr/bin/env python3
"""The float-cast check on planted trees: sources that make floats integers through Platform::Mathf
pass, and each planted conversion by hand (a cast of a floating literal or of a rounding call, a
C-style cast, a call of the lround kind) is named by file and line.

Usage: check_float_casts_test.py CHECK
"""
import pathlib
import subprocess
import sys
import tempfile

SOUND = "\n".join([
    "int a = Platform::Mathf::FloatToInt(2.0f / dt);",
    "auto b = Platform::Mathf::FloatToInt<std::int64_t>(std::ceil(price * 0.25));",
    "auto c = static_cast<std::uint64_t>(Platform::Mathf::FloatToInt<std::int64_t>(std::ceil(value)));",
    "int d = static_cast<int>(count * 2);",
    "float e = static_cast<float>(frames * 0.5f);",
    'Log(static_cast<int>(Size("1.5")));  // static_cast<int>(0.5f) in a comment',
    "int f = static_cast<int>(std::count_if(v.begin(), v.end(), [](float s) { return s > 0.0f; }));",
    "long g = Count(1'000);",
])

CASES = [
    # (name, files, the findings the check must print, each as "file:line")
    ("sound conversions", {"src/game/Sound.cpp": SOUND, "tests/game/SoundTest.cpp": SOUND}, []),
    ("a frame count of a literal", {"tests/game/FramesTest.cpp": "int x;\nStep(static_cast<int>(5.0f / Dt), Dt);"},
     ["tests/game/FramesTest.cpp:2"]),
    ("a rounding cast", {"src/screens/Rewards.cpp": "int n = static_cast<int>(std::ceil(quantity * share));"},
     ["src/screens/Rewards.cpp:1"]),
    ("a sized rounding cast in a tool", {"tools/devserver/Routes.cpp": "\n\nauto p = static_cast<std::int64_t>(\n    std::floor(price));"},
     ["tools/devserver/Routes.cpp:3"]),
    ("a C-style cast", {"bench/levels.cpp": "int k = (int)(seconds * 60.0f);"}, ["bench/levels.cpp:1"]),
    ("an lround", {"tests/units/MeleeTest.cpp": "long hits = std::lround(damage / 15.0f);\nauto r = lrintf(x);"},
     ["tests/units/MeleeTest.cpp:1", "tests/units/MeleeTest.cpp:2"]),
]


def main():
    check = sys.argv[1]
    failures = []
    for name, files, expected in CASES:
        with tempfile.TemporaryDirectory() as scratch:
            root = pathlib.Path(scratch)
            for path, text in files.items():
                (root / path).parent.mkdir(parents=True, exist_ok=True)
                (root / path).write_text(text + "\n", encoding="utf-8")
            run = subprocess.run([sys.executable, check, str(root)], capture_output=True, text=True)
            named = sorted({":".join(line.split(":")[:2]) for line in run.stdout.splitlines() if line.count(":") >= 2
                            and line.split(":")[1].isdigit()})
            if not expected:
                if run.returncode != 0:
                    failures.append(f"{name}: refused sound conversions: {run.stdout}")
            elif run.returncode != 1 or named != sorted(expected):
                failures.append(f"{name}: expected {expected}, got status {run.returncode}: {run.stdout}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
