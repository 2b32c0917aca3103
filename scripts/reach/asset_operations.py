"""Operations of the asset door (the asset manager and the bundle store) that the game never calls.

Every screen, level and loader reaches content through `CVAssetManager` and `AssetBundleUtil`; an
operation of theirs that no code of the game (src/ or tools/, never tests/) calls is a piece of the
start-up or of a screen that was never joined to it.  Their own definitions, and calls inside their own
two sources that only one uncalled operation makes, do not count.

The operations offered with no caller in the game are listed in UNCALLED with what each is for;
each leaves the list once the game calls it.
"""

from __future__ import annotations

import pathlib
import re

OWNERS = {
    "CVAssetManager": "src/app/assets/CVAssetManager",
    "AssetBundleUtil": "src/app/assets/AssetBundleUtil",
}

# Class::Member -> what it is for: the operation is offered, and no part of the game calls it.
UNCALLED: dict[str, str] = {
    "CVAssetManager::SetupEssentialBundles":
        "\"loads the essential bundles\": the start-up order loads the main bundles and names no caller of this set",
    "CVAssetManager::UnloadEssentialBundles":
        "\"unloads HealthBarsBundle and EssentialAssetsBundle ... without their objects\": no caller named",
    "CVAssetManager::LoadAllAssets":
        "\"every asset of the bundle, each of which must be a T, is passed with the bundle to the action\": no caller named",
    "CVAssetManager::UnloadUnusedAssetsRoutine":
        "\"sets _unloadPending, waits one frame, unloads unreferenced assets\": the releases and the low-memory "
        "handler call the immediate UnloadUnusedAssets",
    "CVAssetManager::LoadMultipleBundlesIgnoringBundles":
        "\"the action is called at once with that array\": no caller named",
    "CVAssetManager::LoadMultipleBundlesWithDependenciesSwitcher":
        "\"forwards to LoadMultipleBundlesWithDependencies\": no caller named",
    "AssetBundleUtil::IsBundleAndDependenciesOnDisk":
        "\"true when the bundle is on disk and so is each bundle of its manifest dependency list\": no caller named",
}

# Our own doors for the tests, beside the game's: the content's configuration bundles opened straight
# from the content folder, and the pending flag of the unload routine.
TEST_DOORS = {"CVAssetManager::OpenConfigurationBundles", "CVAssetManager::UnloadPending"}

_DECL = re.compile(r"^\s*static\s+(?!constexpr|inline)[\w:<>,&*\s]*?\b(\w+)\s*\(", re.M)


def _sources(root: pathlib.Path) -> dict[pathlib.Path, str]:
    found = {}
    for folder in ("src", "tools"):
        base = root / folder
        if base.is_dir():
            for path in sorted(base.rglob("*")):
                if path.suffix in (".h", ".cpp") and path.is_file():
                    found[path] = path.read_text(encoding="utf-8", errors="replace")
    return found


def _declared(root: pathlib.Path, owner: str, stem: str) -> list[str]:
    header = root / f"{stem}.h"
    if not header.is_file():
        return []
    names = []
    for match in _DECL.finditer(header.read_text(encoding="utf-8", errors="replace")):
        if match.group(1) not in names:
            names.append(match.group(1))
    return names


def _called(texts: dict[pathlib.Path, str], root: pathlib.Path, owner: str, stem: str, member: str) -> bool:
    own = {root / f"{stem}.h", root / f"{stem}.cpp"}
    qualified = re.compile(rf"\b{owner}::{member}\s*(?:<[^;{{}}()]*>)?\s*\(")
    for path, text in texts.items():
        if path in own:
            continue
        if qualified.search(text) or re.search(rf"&\s*(?:\w+::)*{owner}::{member}\b", text):
            return True
    # Inside its own sources: a bare call from another operation's body (not its declaration or definition).
    bare = re.compile(rf"(?<![\w.>~]){member}\s*(?:<[^;{{}}()]*>)?\s*\(")
    definition = re.compile(rf"^[\w:<>*&,]+(?:\s+[\w:<>*&,]+)*\s+[*&]*{owner}::{member}\s*\(")
    for path in own:
        for line in texts.get(path, "").splitlines():
            if not bare.search(line.replace(f"{owner}::", "")):
                continue
            if re.match(r"^\s*static\s", line) or definition.match(line):
                continue
            return True
    return False


def check(root: pathlib.Path) -> list[str]:
    root = pathlib.Path(root)
    texts = _sources(root)
    failures = []
    for owner, stem in OWNERS.items():
        for member in _declared(root, owner, stem):
            name = f"{owner}::{member}"
            called = _called(texts, root, owner, stem, member)
            if name in TEST_DOORS:
                continue
            if name in UNCALLED:
                if called:
                    failures.append(f"{stem}.h: {name} is called now: take it off the uncalled list")
                continue
            if not called:
                failures.append(f"{stem}.h: {name} is an operation of the asset door no code of the game calls")
    return failures

