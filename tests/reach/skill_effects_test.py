"""Planted cases of the skill effects reach check: a shipped skill's cast effect with no template of its
class, a strike of a chain and a loop not in the skill templates' list, and one listed whose template
carries no object of its id, all fail, by file, key and id; what the same tree ships passes, and a
pending pair that has its template now fails too."""

import json
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts" / "reach"))

import skill_effects  # noqa: E402


def effect(name, uid):
    return {"objects": [{"name": name, "components": [{"type": "PoolableGFXHandler", "fields": {"UniqueId": uid}}]}]}


def plant(root):
    cast = {"GfxCast": {"Gfx": 11}, "HasGfx": True, "GfxName": "Vanish", "SpecIndependentGfx": True}
    files = {
        "content/bundles/scriptableobjects/essential/SkillCollection.json": {
            "ActiveSkillInfos": [{"Id": 1, "Path": "BossChain"}, {"Id": 2, "Path": "BossSpin"}, {"Id": 3, "Path": "BossMissing"}],
        },
        "content/boss/warrior/BossChain.json": {"Kind": "BossChain", "Definition": {
            "BasicBossSkillSettings": cast, "AttacksGfx": [21, 22, 23]}},
        "content/boss/warrior/BossSpin.json": {"Kind": "BossSpin", "Definition": {
            "BasicBossSkillSettings": dict(cast, GfxCast={"Gfx": 12}, GfxName="Spin"), "LoopGfxId": 31}},
        "content/boss/warrior/BossMissing.json": {"Kind": "BossMissing", "Definition": {
            "BasicBossSkillSettings": dict(cast, GfxCast={"Gfx": 13}, GfxName="Nowhere")}},
        "content/boss/warrior/GFX-Warrior-Any-Vanish.json": effect("Vanish", 11),
        "content/boss/warrior/GFX-Warrior-Any-Spin.json": effect("Spin", 12),
        "content/boss/templates/Templates.json": {"Templates": [
            {"UniqueId": 21, "Template": "Cut"}, {"UniqueId": 22, "Template": "Hollow"}]},
        "content/boss/templates/Cut.json": effect("Cut", 21),
        "content/boss/templates/Hollow.json": {"objects": [{"name": "Hollow", "components": []}]},
    }
    for rel, data in files.items():
        path = root / rel
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(json.dumps(data), encoding="utf-8")


class SkillEffectsTest(unittest.TestCase):
    def gaps(self, pending=frozenset()):
        with tempfile.TemporaryDirectory() as scratch:
            root = pathlib.Path(scratch)
            plant(root)
            kept = skill_effects.PENDING
            skill_effects.PENDING = set(pending)
            try:
                return "\n".join(skill_effects.check(root))
            finally:
                skill_effects.PENDING = kept

    def test_each_unshipped_effect_is_named_by_its_skill_key_and_id(self):
        out = self.gaps()
        self.assertIn("BossChain.json: the AttacksGfx 22 is listed in content/boss/templates/Templates.json, but its template carries no object", out)
        self.assertIn("BossChain.json: the AttacksGfx 23 is not in content/boss/templates/Templates.json", out)
        self.assertIn("BossSpin.json: the LoopGfxId 31 is not in", out)
        self.assertIn("BossMissing.json: the GfxCast 13 has no template GFX-Warrior-Any-Nowhere.json", out)
        for shipped in ("AttacksGfx 21 ", "GfxCast 11 ", "GfxCast 12 "):
            self.assertNotIn(shipped, out)

    def test_a_pending_effect_that_has_its_template_now_fails_and_an_open_one_passes(self):
        out = self.gaps({("BossChain", 21), ("BossChain", 23)})
        self.assertIn("the pending effect 21 of 'BossChain' has its template now", out)
        self.assertNotIn("AttacksGfx 23 ", out)


if __name__ == "__main__":
    unittest.main()
