"""Planted cases of the placed-types reach check: a registered template type no scene template places
fails, by its source and name, whether registered directly or through a wrapper; a type placed, a
commented registration and a pending archetype pass; a pending or on-purpose name that a scene places,
or that nothing registers, fails too."""

import json
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts" / "reach"))

import skills  # noqa: E402
import types_placed  # noqa: E402

TYPES_CPP = """void RegisterAll() {
    Platform::ComponentTypeRegistry::Register<UI::Placed>("Placed");
    Platform::ComponentTypeRegistry::Register<UI::Forgotten>("Forgotten");
    RegisterEffectChild<Gfx::Wrapped>("Wrapped");
    // Platform::ComponentTypeRegistry::Register<UI::Commented>("Commented");
    RegisterUnit<WaitingUnit>("WaitingUnit");
    Platform::ComponentTypeRegistry::Register<UI::Listed>("Listed");
}
"""


def plant(root):
    source = root / "src/game/SomeTemplateTypes.cpp"
    source.parent.mkdir(parents=True)
    source.write_text(TYPES_CPP, encoding="utf-8")
    scene = root / "content/scenes/game/Screen.json"
    scene.parent.mkdir(parents=True)
    scene.write_text(json.dumps({"objects": [{"name": "Screen", "components": [{"type": "Placed"}, {"type": "Listed"}]}]}),
                     encoding="utf-8")
    # A "type" outside a scene template's components places nothing.
    (root / "content/holder").mkdir(parents=True)
    (root / "content/holder/Catalogue.json").write_text(json.dumps({"Entries": [{"type": "Forgotten"}]}), encoding="utf-8")


class TypesPlacedReachTest(unittest.TestCase):
    def setUp(self):
        self._lists = (types_placed.NOT_YET_PLACED, types_placed.NOT_PLACED_ON_PURPOSE, skills.PENDING_ARCHETYPES)
        types_placed.NOT_YET_PLACED, types_placed.NOT_PLACED_ON_PURPOSE = {}, {}
        skills.PENDING_ARCHETYPES = {"WaitingUnit"}
        self._dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self._dir.name)
        plant(self.root)

    def tearDown(self):
        types_placed.NOT_YET_PLACED, types_placed.NOT_PLACED_ON_PURPOSE, skills.PENDING_ARCHETYPES = self._lists
        self._dir.cleanup()

    def test_each_unplaced_type_fails_by_source_and_name_and_nothing_else(self):
        self.assertEqual(sorted(types_placed.check(self.root)), [
            "src/game/SomeTemplateTypes.cpp: no shipped scene template places the template type 'Forgotten'",
            "src/game/SomeTemplateTypes.cpp: no shipped scene template places the template type 'Wrapped'",
        ])

    def test_the_lists_only_hold_what_is_registered_and_not_yet_placed(self):
        types_placed.NOT_YET_PLACED = {"area": ("Forgotten", "Listed", "Gone")}
        types_placed.NOT_PLACED_ON_PURPOSE = {"reason": ("Wrapped", "Placed")}
        self.assertEqual(sorted(types_placed.check(self.root)), [
            "types_placed: 'Gone' is listed but registered by no source; take it off the list",
            "types_placed: 'Placed' is listed as never placed but a shipped scene places it",
            "types_placed: the pending type 'Listed' is placed now; take it off the list",
        ])


if __name__ == "__main__":
    unittest.main()
