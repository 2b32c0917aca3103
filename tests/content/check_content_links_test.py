#!/usr/bin/env python3
"""The content link check passes on the shipped content and fails, naming the entry and the file, on a
link that names no file, on two skills of one mode archetype under one component key, and on a mode
minion's model that carries another minion's catalogue row.

Each case copies the repository's content/ into a scratch tree, breaks one link and runs
scripts/check-content-links on the tree.

Usage: check_content_links_test.py CHECK_SCRIPT REPOSITORY_ROOT
"""
import pathlib
import shutil
import subprocess
import sys
import tempfile


def rewrite(relative, old, new):
    def plant(tree):
        path = tree / "content" / relative
        text = path.read_text(encoding="utf-8")
        if old not in text:
            raise SystemExit(f"{relative} no longer holds {old!r}: the case needs a new anchor")
        path.write_text(text.replace(old, new, 1), encoding="utf-8")
    return plant


def remove(relative):
    def plant(tree):
        (tree / "content" / relative).unlink()
    return plant


# (what, how the content is broken, words the report must name)
CASES = [
    ("a skill of a class whose file is not in its class's folder",
     rewrite("bundles/scriptableobjects/essential/SkillCollection.json", '"BossMageAreaDamage"', '"skills/mage/gone"'),
     ["ActiveSkillInfos id 201", "content/boss/mage/skills/mage/gone.json"]),
    ("a trinket's skill, found in the folder of class Any",
     remove("boss/any/skills/trinkets/skull.json"), ["TrinketSkillInfos id 900", "content/boss/any/skills/trinkets/skull.json"]),
    ("a level's spawner", rewrite("holder/Locations.json", '"SpawnersHolderName": "Spawner"', '"SpawnersHolderName": "Nowhere"'),
     ["level 1101", "content/levels/swamp/Nowhere.json"]),
    ("a guild raid level's map", remove("levels/guildraid/WorldCache.bytes"),
     ["levels/guildraid/Spawner.json", "content/levels/guildraid/WorldCache.bytes"]),
    ("a unit a spawn point brings in", remove("levels/swamp/units/Hero.json"), ["Wave1 SpawnPoint", "content/levels/swamp/units/Hero.json"]),
    ("a boss skill template", remove("boss/templates/MageBolts.json"), ["unique id 7104", "content/boss/templates/MageBolts.json"]),
    ("a scene's root", remove("scenes/common/Pendency.json"), ["scenes/boot/Scene.json", "content/scenes/common/Pendency.json"]),
    ("a health bar's template", remove("bundles/ingame/healthbars/HealthBar-Boss.json"),
     ["health bar type 0", "content/bundles/ingame/healthbars/HealthBar-Boss.json"]),
    ("two skills of one archetype under one component key",
     rewrite("bundles/multiplayer/skills/MinionSilenceSquall.json", '"SpecificComponentId": 1,', ""),
     ["archetype 4", '"MinionBindingCurse" and "MinionSilenceSquall" share the component key 16000']),
    ("a mode minion's model", rewrite("bundles/multiplayer/scriptableobjects/misc/MinionsCollection.json", '"ModelTemplate": "Ogre"',
                                      '"ModelTemplate": "Troll"'),
     ["minion 201", "content/bundles/multiplayer/models/Troll.json"]),
    ("a model carrying another minion's catalogue row",
     rewrite("bundles/multiplayer/models/Ogre.json", '"Id": 201,', '"Id": 101,'), ["models/Ogre.json: Ogre MinionInfo", "minion 101's row"]),
    ("a timed chest's opening model", remove("bundles/popups/openchest/Cage-Uncommon.json"),
     ["TimedChestsConfig.json: chest of rarity 10", "content/bundles/popups/openchest/Cage-Uncommon.json"]),
    ("a shop cage's opening model",
     rewrite("bundles/multiplayer/scriptableobjects/misc/ShopCageConfig.json", '"ModelName": "Cage-Epic"', '"ModelName": "Cage-Gone"'),
     ["ShopCageConfig.json: cage 3", "content/bundles/popups/openchest/Cage-Gone.json"]),
    ("a guild raid week's box the catalogue lacks",
     rewrite("bundles/scriptableobjects/misc/MultiplayerGuildRaidUpgradeDropConfig.json", '"UpgradeBoxId": 8,', '"UpgradeBoxId": 88,'),
     ["week 1 names box 88"]),
    ("an upgrade box fitting no shipped archetype",
     rewrite("bundles/scriptableobjects/misc/UpgradeBoxConfig.json", '"Archetype": 4,', '"Archetype": 5,'),
     ["box 7 fits archetype 5"]),
]


def run(check, tree):
    result = subprocess.run([sys.executable, str(check), str(tree)], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def main():
    check = pathlib.Path(sys.argv[1])
    root = pathlib.Path(sys.argv[2])
    failures = []
    code, report = run(check, root)
    if code != 0:
        failures.append(f"the shipped content: expected every link to resolve, got:\n{report}")
    for what, plant, words in CASES:
        with tempfile.TemporaryDirectory() as directory:
            tree = pathlib.Path(directory)
            shutil.copytree(root / "content", tree / "content")
            plant(tree)
            code, report = run(check, tree)
            if code == 0:
                failures.append(f"{what}: the check passed")
            for word in words:
                if word not in report:
                    failures.append(f"{what}: the report does not name {word!r}:\n{report}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
