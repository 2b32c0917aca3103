#!/usr/bin/env python3
"""The layering check fails, naming file and include, on what runs upward, and only on that.

Each case copies the repository's README.md (the rule table) and CMakeLists.txt into a scratch tree,
writes one source file into its src/ and runs scripts/check-layering on the tree.

Usage: check_layering_test.py CHECK_SCRIPT REPOSITORY_ROOT
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile

# (what, file, its include, passes, words the report must name)
CASES = [
    ("core reaching the app", "src/core/registry/Planted.h", "app/IGameManager.h", False,
     ["src/core/registry/Planted.h:1", '"app/IGameManager.h"', "core/ may not stand on app/"]),
    ("platform reaching the core", "src/platform/engine/Planted.cpp", "core/loop/GameLoopManager.h", False,
     ["src/platform/engine/Planted.cpp:1", '"core/loop/GameLoopManager.h"']),
    ("units reaching the level above", "src/units/core/Planted.h", "level/presentation/PoolableGFXHandler.h", False,
     ["src/units/core/Planted.h:1", '"level/presentation/PoolableGFXHandler.h"']),
    ("one row: items reaching net", "src/items/Planted.h", "net/NetworkConfiguration.h", False,
     ["src/items/Planted.h:1", '"net/NetworkConfiguration.h"']),
    ("one row: meta reaching pvp", "src/meta/Planted.h", "pvp/config/MinionsAsset.h", False, ["src/meta/Planted.h:1"]),
    ("a game folder reaching the composition root", "src/screens/Planted.h", "game/CompositionRoot.h", False,
     ["src/screens/Planted.h:1", '"game/CompositionRoot.h"']),
    ("one row, as the table allows: app on player", "src/app/Planted.h", "player/IPlayerHandler.h", True, []),
    ("through the layers: app on units", "src/app/Planted.h", "units/core/Entity.h", True, []),
    ("the composition root on everything", "src/game/Planted.cpp", "tutorial/Anything.h", True, []),
    ("its own folder and the standard library", "src/core/Planted.h", "core/loop/DeathManager.h", True, []),
    ("a folder without a row", "src/extra/Planted.h", "core/loop/DeathManager.h", False,
     ["src/extra/Planted.h", "no row in the layer table"]),
]


def run(check, tree):
    result = subprocess.run([sys.executable, str(check), str(tree)], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def scratch(root, directory):
    tree = pathlib.Path(directory)
    shutil.copy(root / "README.md", tree / "README.md")
    shutil.copy(root / "CMakeLists.txt", tree / "CMakeLists.txt")
    (tree / "src").mkdir()
    return tree


def main():
    check = pathlib.Path(sys.argv[1])
    root = pathlib.Path(sys.argv[2])
    failures = []

    for what, path, include, passes, words in CASES:
        with tempfile.TemporaryDirectory() as directory:
            tree = scratch(root, directory)
            planted = tree / path
            planted.parent.mkdir(parents=True, exist_ok=True)
            planted.write_text(f'#include "{include}"\n#include <vector>\n', encoding="utf-8")
            code, report = run(check, tree)
            if (code == 0) != passes:
                failures.append(f"{what}: exit {code}, expected {'success' if passes else 'failure'}\n{report}")
            for word in words:
                if word not in report:
                    failures.append(f"{what}: the report does not name {word!r}\n{report}")

    # The libraries must link the way the table reads: a CMake dependency the table lacks fails.
    with tempfile.TemporaryDirectory() as directory:
        tree = scratch(root, directory)
        cmake = tree / "CMakeLists.txt"
        text = cmake.read_text(encoding="utf-8")
        cmake.write_text(text.replace("tf_module(core DEPS platform)", "tf_module(core DEPS platform ui)"), encoding="utf-8")
        code, report = run(check, tree)
        if code == 0 or "tf_module(core) DEPS platform ui" not in report:
            failures.append(f"a CMake dependency the table lacks: exit {code}\n{report}")

    # The repository itself holds.
    code, report = run(check, root)
    if code != 0:
        failures.append(f"the repository: exit {code}\n{report}")

    for failure in failures:
        print(failure)
    print(f"check-layering test: {len(CASES) + 2} cases, {len(failures)} failure(s)")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
