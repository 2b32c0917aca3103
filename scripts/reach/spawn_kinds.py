"""Every spawn point kind, level condition and difficulty mode the game defines is used by some shipped level.

A spawn point kind is a template type named "...SpawnPoint" that src/level/flow/scene/SpawnerTemplateTypes.cpp
registers with a link to the spawn point it drives (`SpawnPointReference`, `ThisSpawnPointReference` or
`SpawnPointReferenceThis`); it is used when a component of that type stands in the spawner of a level.
A level condition is a class the condition reader builds by its "$type" (the rows of
src/level/flow/conditions/LevelConditionTypes.cpp); it is used when a level's serialised conditions, or
their children, name it. The difficulty modes are the flags `HasDynamicDifficulty` and `HasDifficultyRamp`
of a spawner's `LevelConfig`. The levels are every entry of content/ that names a spawner (as the spawner
points check finds them). A kind, condition or mode no level uses is a rule no player meets.
"""
import re

import _common
import spawner_points

KINDS_SOURCE = "src/level/flow/scene/SpawnerTemplateTypes.cpp"
CONDITIONS_SOURCE = "src/level/flow/conditions/LevelConditionTypes.cpp"
MODES = ("HasDynamicDifficulty", "HasDifficultyRamp")

# Kinds, conditions and modes no shipped level uses yet, each an open gap; the list may only shrink.
STILL_UNUSED = {
}


def kinds(root):
    """The spawn point kinds the spawner's template types register."""
    path = root / KINDS_SOURCE
    if not path.is_file():
        return set()
    text = _common.strip_comments(path.read_text(encoding="utf-8"))
    found = set()
    for m in re.finditer(r'Register<[^;]*?>\s*\(\s*"(\w+SpawnPoint)"\s*\)', text):
        chain = text[m.end():text.find(";", m.end())]
        if re.search(r'\.Link\(\s*"(?:This)?SpawnPointReference(?:This)?"', chain):
            found.add(m.group(1))
    return found


def conditions(root):
    """The condition classes the reader builds by name."""
    path = root / CONDITIONS_SOURCE
    if not path.is_file():
        return set()
    text = _common.strip_comments(path.read_text(encoding="utf-8"))
    return set(re.findall(r'\{\s*"(\w+)"\s*,\s*&Make<', text))


def _condition_types(serialised):
    """Every "$type" of a serialised condition and of its children."""
    names = set()
    for entry in serialised or []:
        names.update(re.findall(r'"\$type"\s*:\s*"(\w+)"', str(entry)))
    return names


def used(root):
    """(kinds, conditions, modes) that the shipped levels use."""
    kinds_used, conditions_used, modes_used = set(), set(), set()
    for _, data in _common.documents(root):
        for _, level, _ in spawner_points.levels(data, None):
            conditions_used |= _condition_types(level.get("LevelConditionsSerialized"))
            spawner = root / "content" / level["SpawnersAssetBundleName"] / f"{level['SpawnersHolderName']}.json"
            if not spawner.is_file():
                continue  # check-content-links names a spawner that is not there
            for obj in _common.load_json(spawner).get("objects", []):
                for component in _common.components(obj):
                    kinds_used.add(component.get("type"))
                    if component.get("type") == "LevelConfig":
                        fields = component.get("fields", {}) or {}
                        modes_used.update(m for m in MODES if fields.get(m) is True)
    return kinds_used, conditions_used, modes_used


def check(root):
    defined = kinds(root) | conditions(root) | set(MODES)
    kinds_used, conditions_used, modes_used = used(root)
    shipped = kinds_used | conditions_used | modes_used
    pending = {n for names in STILL_UNUSED.values() for n in names}
    gaps = []
    for name in sorted(defined - shipped - pending):
        what = "spawn point kind" if name in kinds(root) else "difficulty mode" if name in MODES else "level condition"
        gaps.append(f"no shipped level uses the {what} {name!r}")
    for name in sorted(pending & shipped):
        gaps.append(f"scripts/reach/spawn_kinds.py: the pending {name!r} is used by a level now; take it off the list")
    for name in sorted(pending - defined):
        gaps.append(f"scripts/reach/spawn_kinds.py: {name!r} is listed but the game defines no such kind, condition or mode")
    return gaps
