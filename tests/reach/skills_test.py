"""Planted cases of the skills reach check: a boss skill asset nothing names or outside the folders skills
load from, an archetype no level of a location places, a passive kind no shipped skill uses, and a pending
name that is reached all fail, by file and name; what the same tree names, places and uses passes."""

import json
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts" / "reach"))

import skills  # noqa: E402

ARCHETYPES_CPP = """void NpcTemplateTypes::Register() {
    RegisterUnit<PlacedUnit>("PlacedUnit").Attacks();
    RegisterUnit<LonelyUnit>("LonelyUnit");
    RegisterUnit<UnofferedUnit>("UnofferedUnit");
    // RegisterUnit<CommentedUnit>("CommentedUnit");
}
"""
KINDS_H = """enum class PassiveSkillKind : std::int32_t {
    None,
    AttributeEffect,  // the timed change
    Stun,
    EnemiesInArea,
};
"""


def unit(archetype):
    return {"objects": [{"name": "Unit", "components": [{"type": archetype, "fields": {}}]}]}


def plant(root):
    files = {
        "content/bundles/scriptableobjects/essential/SkillCollection.json": {
            "ActiveSkillInfos": [{"Id": 1, "Path": "BossCatalogued"}],
            "TrinketSkillInfos": [{"Id": 2, "Path": "skills/trinkets/worn"}],
            "PassiveSkillInfos": [{"Id": 1000, "Trigger": 1, "Action": 3}, {"Id": 1001, "Trigger": 0, "Action": 10}],
        },
        "content/bundles/multiplayer/scriptableobjects/misc/MultiplayerPassiveSkillCollection.json": {
            "PassiveSkillInfos": [{"Id": 5000, "Trigger": 9, "Action": 0}],
        },
        "content/boss/warrior/BossCatalogued.json": {"Kind": "BossCatalogued"},
        "content/boss/warrior/BossOrphan.json": {"Kind": "BossOrphan"},
        "content/boss/warrior/GFX-Warrior-Swing.json": {"objects": []},
        "content/boss/any/skills/trinkets/worn.json": {"Kind": "BossTrinket"},
        "content/boss/trinkets/Stray.json": {"Kind": "TrinketStray"},
        "content/boss/templates/Bolts.json": {"objects": []},
        "content/boss/mage/BossByTemplate.json": {"Kind": "BossByTemplate"},
        "content/levels/forest/Location.json": {"Levels": []},
        "content/levels/forest/units/Placed.json": unit("PlacedUnit"),
        "content/levels/forest/MockupPlayer.json": {"Skills": ["BossByTemplate"]},
        "content/levels/unoffered/units/Unoffered.json": unit("UnofferedUnit"),
    }
    for rel, data in files.items():
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(data), encoding="utf-8")
    for rel, text in {skills.ARCHETYPE_TYPES: ARCHETYPES_CPP, skills.PASSIVE_KINDS: KINDS_H}.items():
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


class SkillsReachTest(unittest.TestCase):
    def setUp(self):
        self._pending = (skills.PENDING_BOSS_SKILLS, skills.PENDING_ARCHETYPES, skills.PENDING_PASSIVE_KINDS)
        skills.PENDING_BOSS_SKILLS, skills.PENDING_ARCHETYPES, skills.PENDING_PASSIVE_KINDS = set(), set(), set()
        self._dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self._dir.name)
        plant(self.root)

    def tearDown(self):
        skills.PENDING_BOSS_SKILLS, skills.PENDING_ARCHETYPES, skills.PENDING_PASSIVE_KINDS = self._pending
        self._dir.cleanup()

    def test_each_planted_gap_fails_by_file_and_name_and_nothing_else(self):
        self.assertEqual(sorted(skills.check(self.root)), sorted([
            "content/boss/warrior/BossOrphan.json: no catalogue entry or template names the skill 'BossOrphan'",
            "content/boss/trinkets/Stray.json: a boss skill outside the folders a boss's skills load from (warrior, mage, archer, any)",
            f"{skills.ARCHETYPE_TYPES}: no shipped level places the archetype 'LonelyUnit'",
            f"{skills.ARCHETYPE_TYPES}: no shipped level places the archetype 'UnofferedUnit'",
            f"{skills.PASSIVE_KINDS}: no shipped passive skill uses the kind 'Stun'",
        ]))

    def test_a_pending_name_waits_until_it_is_reached(self):
        skills.PENDING_BOSS_SKILLS = {"BossOrphan", "BossCatalogued"}
        skills.PENDING_ARCHETYPES = {"LonelyUnit", "UnofferedUnit", "PlacedUnit"}
        skills.PENDING_PASSIVE_KINDS = {"Stun", "AttributeEffect"}
        gaps = skills.check(self.root)
        self.assertEqual(len(gaps), 4, gaps)
        for name in ("'BossCatalogued' is named now", "'PlacedUnit' is placed now", "'AttributeEffect' is used now"):
            self.assertTrue(any(name in g for g in gaps), (name, gaps))


if __name__ == "__main__":
    unittest.main()
