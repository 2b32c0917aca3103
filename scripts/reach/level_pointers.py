"""Every list of on-screen pointers and names a level record carries is authored by some shipped level, and each
entry names an object of that level's spawner.

A level record lists the units its screen points at (`UnitTrackers`), the pointers shown while one of its
objectives runs (`ObjectiveTrackers`) and the spawn points whose units come under a name of the level's
(`OverrideNames`); the level scene sets them up from the object each entry names (`TransformName`,
`SpawnPointName`). A list no shipped level fills is a part no player meets; an entry naming an object its
spawner lacks is logged and skipped in play.
"""
import _common
import spawner_points

LISTS = {"UnitTrackers": "TransformName", "ObjectiveTrackers": "TransformName", "OverrideNames": "SpawnPointName"}

# Lists no shipped level fills yet, each an open gap; the list may only shrink.
STILL_UNUSED = {}


def _names(spawner):
    return {obj.get("name") for obj in _common.load_json(spawner).get("objects", [])}


def check(root):
    gaps, used = [], set()
    for rel, data in _common.documents(root):
        for _, level, _ in spawner_points.levels(data, rel):
            spawner = root / "content" / level["SpawnersAssetBundleName"] / f"{level['SpawnersHolderName']}.json"
            names = _names(spawner) if spawner.is_file() else None  # check-content-links names a missing spawner
            for field, key in LISTS.items():
                entries = level.get(field) or []
                if entries:
                    used.add(field)
                for entry in entries:
                    target = entry.get(key) if isinstance(entry, dict) else None
                    if names is not None and target not in names:
                        gaps.append(f"{rel}: level {level.get('Id')}'s {field} names {target!r}, "
                                    f"which its spawner {level['SpawnersHolderName']} does not hold")
    for field in LISTS:
        if field not in used and field not in STILL_UNUSED:
            gaps.append(f"no shipped level fills its {field}")
        if field in used and field in STILL_UNUSED:
            gaps.append(f"scripts/reach/level_pointers.py: {field} is filled by a level now; take it off STILL_UNUSED")
    return gaps
