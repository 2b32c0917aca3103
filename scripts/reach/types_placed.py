"""Every template type src/ registers is placed by some shipped scene template of content/.

A template type is the name src/ hands to `ComponentTypeRegistry::Register<T>("Name")` or to one of the
project's registration wrappers (a call named `Register...<T>("Name")`); it is placed when a component of
that type stands on an object of a scene template under content/ (a JSON object with "objects"). The
archetypes still to be placed by a level are the skills module's (`PENDING_ARCHETYPES`) and are not asked
for twice. A type registered and never placed is a part the game defines and no player meets.
"""
import re

import _common
import components_registered
import skills

# Registered on purpose and placed by no shipped scene, each with its reason.
NOT_PLACED_ON_PURPOSE = {
    "developer tools, placed by a developer in a developer build": (
        "ClassSkillBake", "DebugCVUIStateHolder", "EasyCollider", "GFXScreenCap", "HackManager", "MathS", "MultiplayerGuildRaidUpgradInspector",
        "ObjectiveListCreator", "PowerUpPanel", "RandomizeTransform", "SelfDestroyingDebugLogger", "ServerTest",
        "StressTestServer", "Test",
    ),
    "the shop's entry kinds, made for templates, which no shop screen of the game builds from": (
        "ShopItemArtifact", "ShopItemMineral", "ShopItemPotion",
    ),
    "boss selection's ring cameras, whose screens ship the headless camera (docs/status.md, Changed behaviours)": (
        "CharacterSelectionCamera", "RaceSelectionCamera",
    ),
    "the effects' repeater, which replays effects at a fixed interval for effect previews and forces its time scale "
    "on the whole game every frame; no scene a player meets previews effects": (
        "GFXRepeater",
    ),
    "the on-screen log, made by the first log call when the scene has none": (
        "DebugConsole",
    ),
    "the class-skills screen's checklist after its tutorial, which the tutorial manager adds to an object of "
    "its own as the tutorial finishes": (
        "ClassSkillsPostTutorialEventTracker",
    ),
    "the older localised label, which LocalizeLabel replaces; kept so that a scene naming it still loads": (
        "UILocalizedLabel",
    ),
    "added by the team inventory's row to each card it makes, as the row's AddScrollView asks": (
        "CustomDragScrollView",
    ),
    "added by the mode's reward and skill icons to themselves as a list binds them to its scroll view (AddScrollView)": (
        "DragScrollView",
    ),
    "the scripting brain's scene object, which no scene of the game places and whose brain runs no script's step": (
        "AIController",
    ),
    "the screen-edge tracker widget: no scene of the game sets the tracker controller up or gives it a parent; "
    "the controller and its pooled widget wait for a scene that does": (
        "Tracker",
    ),
    "the spawn pool of a pool template, which the pool handler clones for a unit type: no caller of the game "
    "hands the handler a pool template, so no scene carries one": (
        "SpawnPool",
    ),
    "the objective list's plain row: the level's display carries its kind the kill-count row as the generic row, "
    "which is the plain row for every condition that watches no units; kept so that a display naming it still loads": (
        "LevelConditionGui",
    ),
    "a screen-space pointer to a target in the level: above the target while it is on screen, at the screen edge "
    "with an arrow while it is not; no screen is named that places or feeds it": (
        "SpecialTaskIndicator",
    ),
    "an enhanced button that can be selected, and a group component that keeps a selection of its checkbox buttons "
    "(one at a time or several); no screen is named that keeps such a selection": (
        "UIButtonCheckboxEnhanced", "UICheckboxHandler",
    ),
    "slides groups of HUD transforms out of and back into the screen, and the boss panel, a small panel component "
    "that slides in and out with a HUD tween; no screen is named that carries or opens one": (
        "GenericHudTweener", "BossPanelsBase",
    ),
    "singleton scene component of its type holding the label on its own object; no screen is named that holds it "
    "and no operation reads it": (
        "TimeConditionLabel",
    ),
}

# Registered types no shipped scene places yet, by area: each an open gap; the list may only shrink.
NOT_YET_PLACED = {}

def _registered(root):
    """Each registered template type's name to the source that registers it first: through a call named
    `Register...` or through a registration wrapper of the source or of a header (`ShopItemType<T>("Name")`)."""
    files = list(_common.sources(root))
    shared, local, _ = components_registered.registration_wrappers(files)
    names = {}
    for path, text in files:
        calls = ["Register\\w*"] + sorted(map(re.escape, shared | local[path]))
        pattern = re.compile(r'(?<![\w:])(?:\w+::)*(?:' + "|".join(calls) + r')\s*<[^;{}]*?>\s*\(\s*"(\w+)"')
        for m in pattern.finditer(text):
            names.setdefault(m.group(1), path)
    return names


def check(root):
    registered = _registered(root)
    placed = set()
    for _, objects in _common.templates(root):
        for o in objects:
            placed.update(t for t in _common.component_types(o) if t)
    on_purpose = {n for names in NOT_PLACED_ON_PURPOSE.values() for n in names}
    pending = {n for names in NOT_YET_PLACED.values() for n in names}
    asked = set(registered) - set(skills.PENDING_ARCHETYPES) - on_purpose - pending
    gaps = [f"{registered[n]}: no shipped scene template places the template type {n!r}" for n in sorted(asked - placed)]
    for n in sorted((pending | on_purpose) - set(registered)):
        gaps.append(f"{__name__}: {n!r} is listed but registered by no source; take it off the list")
    gaps += [f"{__name__}: the pending type {n!r} is placed now; take it off the list" for n in sorted(pending & placed)]
    gaps += [f"{__name__}: {n!r} is listed as never placed but a shipped scene places it" for n in sorted(on_purpose & placed)]
    return gaps
