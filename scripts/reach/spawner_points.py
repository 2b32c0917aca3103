"""Every level's spawner holds the spawn points its `LevelConfig` requires.

The levels are every entry of content/ that names a spawner (`SpawnersAssetBundleName` and
`SpawnersHolderName`), in a location or elsewhere (the ranked level). A level's spawner,
`content/<bundle>/<holder>.json`, carries a `LevelConfig` whose `BossSpawner` links an object with a
`BossSpawnPoint` and whose `HiredBossSpawner` links one with a `HiredBossSpawnPoint`: the hired boss
spawner is required in every level but the first tutorial level (a location of the scene
"InitialTutorial"), which plays without a hired boss and hands its boss to the tutorial's boss
controller through an `InitialTutorialBossSpawnPoint`. Each link of `GuildBossSpawners` names a
`GuildBossSpawnPoint`, and a level whose conditions hold a `KillAllGuildBossesCondition` has at least one.
"""
import _common

TUTORIAL_SCENE = "InitialTutorial"
# (field, point type, required)
POINTS = (("BossSpawner", "BossSpawnPoint"), ("HiredBossSpawner", "HiredBossSpawnPoint"))

# Level spawners still to be given their hired boss point (spawner file); none now.
STILL_OPEN = {
    "hired boss points": (
    ),
}


def levels(data, where, scene=None):
    """(where, level entry, scene of its location) of every entry naming a spawner."""
    if isinstance(data, dict):
        scene = data.get("SceneName", scene)
        if "SpawnersAssetBundleName" in data and "SpawnersHolderName" in data:
            yield where, data, scene
        for value in data.values():
            yield from levels(value, where, scene)
    elif isinstance(data, list):
        for value in data:
            yield from levels(value, where, scene)


def _link(value):
    return value.get("link") if isinstance(value, dict) else None


def check(root):
    pending = set(STILL_OPEN.get("hired boss points", ()))
    gaps, seen = [], set()
    for rel, data in _common.documents(root):
        for _, level, scene in levels(data, rel):
            spawner = f"content/{level['SpawnersAssetBundleName']}/{level['SpawnersHolderName']}.json"
            where = f"{rel}: level {level.get('Id')} ({spawner})"
            target = root / spawner
            if not target.is_file():
                continue  # check-content-links names a spawner that is not there
            seen.add(spawner)
            objects = _common.load_json(target).get("objects", [])
            by_name = {o.get("name"): o for o in objects}
            configs = [c.get("fields", {}) or {} for o in objects for c in _common.components(o) if c.get("type") == "LevelConfig"]
            if not configs:
                gaps.append(f"{where}: the spawner has no LevelConfig")
                continue
            config = configs[0]
            for field, point in POINTS:
                if field == "BossSpawner" and scene == TUTORIAL_SCENE:
                    point = "InitialTutorialBossSpawnPoint"
                if field == "HiredBossSpawner" and (scene == TUTORIAL_SCENE or spawner in pending):
                    continue
                name = _link(config.get(field))
                if name is None:
                    gaps.append(f"{where}: LevelConfig links no {field}, so the level has no {point}")
                elif point not in _common.component_types(by_name.get(name, {})):
                    gaps.append(f"{where}: LevelConfig's {field} links {name}, which carries no {point}")
            guild = [_link(v) for v in config.get("GuildBossSpawners", []) or []]
            for name in guild:
                if "GuildBossSpawnPoint" not in _common.component_types(by_name.get(name, {})):
                    gaps.append(f"{where}: LevelConfig's GuildBossSpawners links {name}, which carries no GuildBossSpawnPoint")
            conditions = " ".join(str(c) for c in level.get("LevelConditionsSerialized", []))
            if "KillAllGuildBossesCondition" in conditions and not guild:
                gaps.append(f"{where}: a KillAllGuildBossesCondition waits for guild bosses, but LevelConfig links no GuildBossSpawners")
    for spawner in sorted(pending - seen):
        gaps.append(f"scripts/reach/spawner_points.py: {spawner} is listed as pending but no level names it")
    return gaps
