"""Planted cases of the spawn kinds reach check: a spawn point kind, a level condition or a difficulty
mode that no level uses fails by name; a kind in a level's spawner, a condition among a level's
conditions or their children, and a mode set in a spawner pass; a pending name a level uses now, or one
the game does not define, fails too."""

import json
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts" / "reach"))

import spawn_kinds  # noqa: E402

KINDS_CPP = """void SpawnerTemplateTypes::Register() {
    ComponentTypeRegistry::Register<SpawnPoint>("SpawnPoint").Custom("Delay", [](SpawnPoint& p, const nlohmann::json& v) {});
    ComponentTypeRegistry::Register<SerialSpawnPoint>("SerialSpawnPoint")
        .Link("SpawnPointReference", [](SerialSpawnPoint& k, Platform::Transform& t) { k.SpawnPointReference = PointOn(t); });
    ComponentTypeRegistry::Register<OnDeathSpawnPoint>("OnDeathSpawnPoint")
        .Link("ThisSpawnPointReference", [](OnDeathSpawnPoint& k, Platform::Transform& t) { k.ThisSpawnPointReference = PointOn(t); });
    ComponentTypeRegistry::Register<OnHealthChangeSpawnPoint>("OnHealthChangeSpawnPoint")
        .Link("SpawnPointReferenceThis", [](OnHealthChangeSpawnPoint& k, Platform::Transform& t) { k.SpawnPointReferenceThis = PointOn(t); });
    ComponentTypeRegistry::Register<GuildBossSpawnPoint>("GuildBossSpawnPoint").Field("Team", &GuildBossSpawnPoint::Team);
}
"""

CONDITIONS_CPP = """constexpr Row Rows[] = {
    {"StayAliveCondition", &Make<StayAliveCondition>},
    {"TimeoutCondition", &Make<TimeoutCondition>},
    {"CompleteAllChildrenCondition", &Make<CompleteAllChildrenCondition>},
    {"UnitFromSpawnPointMustDieCondition", &Make<UnitFromSpawnPointMustDieCondition>},
};
"""


def plant(root, level_fields):
    for rel, text in ((spawn_kinds.KINDS_SOURCE, KINDS_CPP), (spawn_kinds.CONDITIONS_SOURCE, CONDITIONS_CPP)):
        (root / rel).parent.mkdir(parents=True, exist_ok=True)
        (root / rel).write_text(text, encoding="utf-8")
    (root / "content/holder").mkdir(parents=True)
    conditions = [json.dumps({"$type": "StayAliveCondition", "Id": 1}),
                  json.dumps({"$type": "CompleteAllChildrenCondition", "Id": 2,
                              "Childs": [{"$type": "UnitFromSpawnPointMustDieCondition", "Id": 3}]})]
    (root / "content/holder/Locations.json").write_text(json.dumps([{"Id": 1, "Levels": [
        {"Id": 101, "SpawnersAssetBundleName": "levels/test", "SpawnersHolderName": "Spawner",
         "LevelConditionsSerialized": conditions}]}]), encoding="utf-8")
    (root / "content/levels/test").mkdir(parents=True)
    (root / "content/levels/test/Spawner.json").write_text(json.dumps({"objects": [
        {"name": "Spawner", "components": [{"type": "LevelConfig", "fields": level_fields}]},
        {"name": "Wave", "parent": "Spawner", "components": [{"type": "SpawnPoint"}, {"type": "SerialSpawnPoint"}]},
        # A kind in a file no level names is used by no level.
        ]}), encoding="utf-8")
    (root / "content/levels/test/Unused.json").write_text(json.dumps({"objects": [
        {"name": "Wave", "components": [{"type": "OnDeathSpawnPoint"}]}]}), encoding="utf-8")


class SpawnKindsReachTest(unittest.TestCase):
    def setUp(self):
        self._pending = spawn_kinds.STILL_UNUSED
        spawn_kinds.STILL_UNUSED = {}
        self._dir = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self._dir.name)

    def tearDown(self):
        spawn_kinds.STILL_UNUSED = self._pending
        self._dir.cleanup()

    def test_each_kind_condition_and_mode_no_level_uses_fails_by_name(self):
        plant(self.root, {"HasDifficultyRamp": True, "HasDynamicDifficulty": False})
        self.assertEqual(sorted(spawn_kinds.check(self.root)), [
            "no shipped level uses the difficulty mode 'HasDynamicDifficulty'",
            "no shipped level uses the level condition 'TimeoutCondition'",
            "no shipped level uses the spawn point kind 'OnDeathSpawnPoint'",
            "no shipped level uses the spawn point kind 'OnHealthChangeSpawnPoint'",
        ])

    def test_the_pending_list_only_holds_what_is_defined_and_still_unused(self):
        plant(self.root, {"HasDifficultyRamp": True, "HasDynamicDifficulty": True})
        spawn_kinds.STILL_UNUSED = {"area": ("OnDeathSpawnPoint", "OnHealthChangeSpawnPoint", "TimeoutCondition",
                                             "SerialSpawnPoint", "Gone")}
        self.assertEqual(sorted(spawn_kinds.check(self.root)), [
            "scripts/reach/spawn_kinds.py: 'Gone' is listed but the game defines no such kind, condition or mode",
            "scripts/reach/spawn_kinds.py: the pending 'SerialSpawnPoint' is used by a level now; take it off the list",
        ])


if __name__ == "__main__":
    unittest.main()
