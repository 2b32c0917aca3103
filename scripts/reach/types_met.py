"""Every template type of the level's presentation that shipped content places is met in play.

A template type of the level's presentation is one whose class has its header under
src/level/presentation/ and whose name src/ registers; it is met when a whole-game test (a source of
tests/game/) or a road (a source of tools/runner/) names it, so that the type is seen doing its work in
a level a player plays, not only loaded. A type placed but met nowhere is a part of the level that no
play shows working. The name stands for the meeting: a test that plays the type's work names the type
it looks at. The whole-game test that only loads every shipped template (`LOADING_ONLY`) meets none.
"""
import pathlib
import re

import _common
import types_placed

# Placed types of the level's presentation that no whole-game test or road meets yet: each an open gap;
# the list may only shrink.
NOT_YET_MET = ()


# Whole-game tests that load the shipped templates and play none of them.
LOADING_ONLY = ("tests/game/PresentationTemplatesTest.cpp",)


def _named(root, folders):
    words = set()
    for folder in folders:
        for path in sorted((root / folder).rglob("*")):
            if path.relative_to(root).as_posix() in LOADING_ONLY:
                continue
            if path.suffix in (".h", ".cpp") and path.is_file():
                words.update(re.findall(r"\w+", _common.strip_comments(path.read_text(encoding="utf-8"))))
    return words


def check(root):
    presentation = {p.stem for p in (root / "src" / "level" / "presentation").rglob("*.h")}
    registered = types_placed._registered(root)
    placed = set()
    for _, objects in _common.templates(root):
        for o in objects:
            placed.update(t for t in _common.component_types(o) if t)
    asked = (set(registered) & presentation & placed)
    met = _named(root, ("tests/game", "tools/runner"))
    pending = set(NOT_YET_MET)
    gaps = [f"{registered[n]}: no whole-game test or road meets the placed type {n!r}" for n in sorted(asked - met - pending)]
    gaps += [f"{__name__}: the pending type {n!r} is met now; take it off the list" for n in sorted(pending & met)]
    gaps += [f"{__name__}: {n!r} is listed but is no placed type of the level's presentation; take it off the list"
             for n in sorted(pending - asked)]
    return gaps
