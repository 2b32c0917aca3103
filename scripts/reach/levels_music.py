"""Every shipped level names its music and its ambience.

The levels are every entry of content/ that names a spawner (`SpawnersAssetBundleName` and
`SpawnersHolderName`): the locations' levels, the first tutorial's, the guild raid's and the ranked
level. A level's set-up plays the clip its `MusicIndex` and `AmbienceIndex` give, and a value of 0
(`None`) stops that playlist; a level that names neither leaves them at 0, so it would play in
silence without a designer having chosen it. An explicit 0 is a choice and passes.
"""
import _common
import spawner_points

FIELDS = ("MusicIndex", "AmbienceIndex")


def check(root):
    gaps = []
    for rel, data in _common.documents(root):
        for _, level, _ in spawner_points.levels(data, rel):
            missing = [f for f in FIELDS if f not in level]
            if missing:
                gaps.append(f"{rel}: level {level.get('Id')} names no {' and no '.join(missing)}")
    return gaps
