"""Planted cases of the seams reach check: each kind the game never fills or calls fails, named by
file and member; the same kinds filled or called by the game pass, and a test's fill does not count."""

import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts" / "reach"))

import seams  # noqa: E402

HEADER = """#pragma once
#include <functional>
namespace Corvane::Demo {
class IPlanted {
public:
    virtual ~IPlanted() = default;
    static inline IPlanted* Current = nullptr;
};
struct PlantedTable;
class ITabled {
public:
    static constexpr Util::TableSlot<&PlantedTable::Row> Current{};
};
class PlantedUtil {
public:
    static inline std::function<bool()> Unlocked;
    static void RegisterCallback(int id);
    static void Register();
};
}
"""

SOURCE = """#include "demo/Planted.h"
namespace Corvane::Demo {
void PlantedUtil::RegisterCallback(int id) { (void)id; }
void PlantedUtil::Register() {}
}
"""

GAME_FILLS = """#include "demo/Planted.h"
namespace Corvane::Game {
Implementation implementation;
void CompositionRoot::InstallDemo() {
    _installs.Set(Demo::IPlanted::Current, &implementation);
    Demo::ITabled::Current = &implementation;
    _installs.Set(Demo::PlantedUtil::Unlocked, [] { return true; });
    Demo::PlantedUtil::RegisterCallback(3);
    _installs.Call(&Demo::PlantedUtil::Register, [] {});
}
}
"""

TEST_FILLS = GAME_FILLS.replace("Corvane::Game", "TestSupport")

ALL = ["IPlanted::Current", "ITabled::Current", "PlantedUtil::Unlocked", "PlantedUtil::RegisterCallback",
       "PlantedUtil::Register"]


class SeamsCheckTest(unittest.TestCase):
    def tree(self, files):
        directory = tempfile.TemporaryDirectory()
        self.addCleanup(directory.cleanup)
        root = pathlib.Path(directory.name)
        for name, text in files.items():
            path = root / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text)
        return root

    def test_every_kind_the_game_never_fills_or_calls_fails_by_file_and_member(self):
        for filled_by in ({}, {"tests/demo/PlantedTest.cpp": TEST_FILLS}):
            with self.subTest(filled_by=list(filled_by)):
                root = self.tree({"src/demo/Planted.h": HEADER, "src/demo/Planted.cpp": SOURCE, **filled_by})
                failures = seams.check(root)
                self.assertEqual(len(failures), len(ALL), failures)
                for name in ALL:
                    self.assertTrue(any(line.startswith("src/demo/Planted.h: " + name + " ") for line in failures),
                                    (name, failures))

    def test_what_the_game_fills_and_calls_passes(self):
        for folder in ("src/game/CompositionRoot.cpp", "tools/runner/Demo.cpp"):
            with self.subTest(folder=folder):
                root = self.tree({"src/demo/Planted.h": HEADER, "src/demo/Planted.cpp": SOURCE, folder: GAME_FILLS})
                self.assertEqual(seams.check(root), [])

    def test_a_seam_its_own_implementation_installs_passes_and_one_listed_as_left_uncalled_too(self):
        own = """#include "demo/Planted.h"
namespace Corvane::Demo {
class Planted final : public IPlanted {
};
void Install() { Current = &instance; }
}
"""
        root = self.tree({"src/demo/Planted.h": HEADER, "src/demo/Planted.cpp": SOURCE,
                          "src/demo/PlantedImpl.h": own})
        failures = seams.check(root)
        self.assertFalse(any("IPlanted::Current" in line for line in failures), failures)
        listed = dict(seams.UNCALLED)
        try:
            seams.UNCALLED.update({name: "left to the platform" for name in ALL})
            self.assertEqual(seams.check(root), [])
        finally:
            seams.UNCALLED.clear()
            seams.UNCALLED.update(listed)


if __name__ == "__main__":
    unittest.main()
