"""Every component class under src/ is a template type the game registers.

A component class is one that derives, directly or through its bases, from the engine's
`Platform::Component`. It is registered when src/ hands it (or an alias of it) to
`ComponentTypeRegistry::Register<T>` or to one of the project's wrappers around that call, found
here as the function templates that pass their own type parameter on to it or to another wrapper (a
wrapper defined in a source counts only in that source). Class templates and classes with a pure
virtual member cannot be placed and are not asked for; the other classes that rightly stay out of
the registry are listed below with their reason.
"""
import re

import _common

# Kept out of the registry on purpose, each with its reason.
NOT_TEMPLATE_TYPES = {
    "Transform": "the engine gives every object its transform; no template adds one",
    # Made at run time by the layer that owns them, on first use, as the engine's own helpers are.
    "SpringPanel": "added by the widget toolkit to the panel it springs",
    "ComponentEventUtil": "the persistent host the component event lists make for themselves",
    "JobManager": "the persistent host the job manager makes for itself",
    "AssetBundlePump": "the persistent host the asset manager makes for itself",
    "CompanionComponent": "added by the follower rules to the unit that follows",
    "GoToForcedTargetComponent": "added by the forced-target skills to the unit they send",
    "WanderComponent": "added by the wandering rules to the unit that wanders",
    "FlightBlockerHold": "added by the drag-and-drop utilities to an object they fly, and left out of its clones",
    "HeadlessStrikeReturn": "added by the headless boss models to each model they dress, in place of its animation controller's exit transitions",
    "WidgetAnchors": "added by the special events' layout to the block it ties to the rows laid out above and below it",
    "BossDressCompletion": "added by the game's boss builder to each model it dresses, the level's wait for that dressing",
}

# Bases that only their kinds are placed as; each must keep a kind below it.
BASES = (
    "Entity", "NpcUnit", "StationaryNpcUnit", "CvEffect", "CvEffectHandler", "GFXHandler", "ShopItemBase",
    "NotificationIcon", "EndGamePanel", "CharacterCreationBaseCamera", "DialogueSequenceBasic", "Renderer",
    "UIFollowTargetHandler", "UIFollowTargetEnhanced", "GoldShopPanel", "UIFollowTargetStretchingHandler",
    # The news board's row kinds (event, offer, ranked) and the guild raid's progress on the end-of-level
    # screen are placed; no screen of the game uses a template of the bare row or the bare progress display.
    "NewsItem", "GuildRaidProgressionComponent",
    # The evil boss is authored as its template kind, which owns its skills and is registered under
    # the boss's own name ("EvilBossUnit").
    "EvilBossUnit",
    # The confirm-and-cancel panel off the popup stack: the two name-input panels derive from it and are
    # placed; no screen has a bare one.
    "ConfirmationPopupPanel",
    # The toolkit's drag-drop item: the game's draggable pieces, skills and minions are its derived kinds
    # (UIDragDropItemEnhanced, SkillTreeDragDropItem), which are placed; no screen drags a bare item.
    "DragDropItem",
)

# Component classes of the level's presentation and the device services still to be registered, by area.
STILL_OPEN = {
}

# Component classes not registered yet: each line is an open gap, named
# here so that the check holds the rest; a new component class cannot join this list silently.
NOT_YET_REGISTERED = {
}

# Component classes that share their name with another, each source's class with the template name it
# is registered under: the registry keeps one type a name, and this check tells classes apart by name
# only, so a second class of a name is a gap until it is listed here with a name of its own.
SHARED_NAMES = {
    "InventoryPanel": {
        "src/screens/lair/items/InventoryPanel.h": "InventoryPanel",
        "src/pvp/team/inventory/InventoryPanel.h": "MultiplayerInventoryPanel",
    },
}

_CLASS = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?:(?!:)\s*([^{;()]+)\{")
_TEMPLATE_HEAD = re.compile(r"template\s*<[^;{}]*>\s*$")
_PURE = re.compile(r"\)\s*(?:const\s*)?(?:noexcept\s*)?(?:override\s*)?=\s*0\s*;")
_PARAMS = re.compile(r"\b(?:class|typename)\s*(?:\.\.\.)?\s*(\w+)")
_ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*(?:typename\s+)?((?:::)?[\w:]+)")
_REGISTRY_CALL = "ComponentTypeRegistry::Register"


def _last(name):
    return re.sub(r"<.*", "", name).split("::")[-1].strip()


def _bases(text):
    bases, depth, current = [], 0, ""
    for c in text:
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
        elif c == "," and depth == 0:
            bases.append(current)
            current = ""
            continue
        current += c
    bases.append(current)
    words = ("public", "protected", "private", "virtual")
    names = []
    for base in bases:
        base = " ".join(w for w in base.split() if w not in words)
        if base:
            names.append(_last(base))
    return names


def _classes(files):
    """Name to (file, bases, is a template, has a pure virtual member) of every class with a base."""
    classes = {}
    for path, text in files:
        for m in _CLASS.finditer(text):
            name = m.group(1)
            body_end = _common.matching(text, m.end() - 1, "{", "}")
            body = text[m.end() - 1:body_end]
            is_template = bool(_TEMPLATE_HEAD.search(text[max(0, m.start() - 300):m.start()]))
            classes.setdefault(name, (path, _bases(m.group(2)), is_template, bool(_PURE.search(body))))
    return classes


def _shared_names(files, components):
    """Name to the files that define a component class of that name, for names defined in more than one
    file (a nested helper that only shares the name and derives from no component is not counted)."""
    defined = {}
    for path, text in files:
        for m in _CLASS.finditer(text):
            if any(b in components or b == "Component" for b in _bases(m.group(2))):
                defined.setdefault(m.group(1), set()).add(path)
    return {name: paths for name, paths in defined.items() if len(paths) > 1}


def _template_names(files):
    pattern = re.compile(r'(?<![\w:])(?:\w+::)*\w*Register\w*\s*<[^;{}]*?>\s*\(\s*"(\w+)"')
    return {m.group(1) for _, text in files for m in pattern.finditer(text)}


def _component_classes(classes):
    found = {"Component"}
    changed = True
    while changed:
        changed = False
        for name, (_, bases, _, _) in classes.items():
            if name not in found and any(b in found for b in bases):
                found.add(name)
                changed = True
    found.discard("Component")
    return found


def _template_functions(text):
    """(name, type parameters, body start, body end) of each function template defined in a text."""
    for m in re.finditer(r"\btemplate\s*<", text):
        head_end = _common.matching(text, m.end() - 1, "<", ">")
        params = _PARAMS.findall(text[m.end():head_end - 1])
        if not params:
            continue
        # The declaration runs to the first parenthesis outside angle brackets; its name is before it.
        depth, i = 0, head_end
        while i < len(text) and text[i] not in ";{":
            if text[i] == "<":
                depth += 1
            elif text[i] == ">":
                depth -= 1
            elif text[i] == "(" and depth == 0:
                break
            i += 1
        if i >= len(text) or text[i] != "(":
            continue
        name = re.search(r"(\w+)\s*$", text[head_end:i])
        if not name:
            continue
        after = _common.matching(text, i, "(", ")")
        brace = re.match(r"[^;{]*\{", text[after:])
        if not brace:
            continue
        start = after + brace.end() - 1
        yield name.group(1), params, start, _common.matching(text, start, "{", "}")


def _calls(names, text):
    if not names:
        return []
    pattern = re.compile(r"(?<![\w:])(?:[\w]+::)*(" + "|".join(sorted(map(re.escape, names))) + r")\s*<\s*((?:::)?[\w:]+)")
    return [(m.group(1), m.group(2), m.start()) for m in pattern.finditer(text)]


def registration_wrappers(files):
    """The registration wrappers: those of the headers (seen everywhere) and those of each source."""
    functions = {path: list(_template_functions(text)) for path, text in files}
    shared, local = set(), {path: set() for path, _ in files}
    changed = True
    while changed:
        changed = False
        for path, text in files:
            visible = {_REGISTRY_CALL} | shared | local[path]
            for name, params, start, end in functions[path]:
                if name in shared or name in local[path]:
                    continue
                body = text[start:end]
                direct = re.search(r"ComponentTypeRegistry::Register\s*<\s*(" + "|".join(params) + r")\b", body)
                wrapped = any(arg in params for _, arg, _ in _calls(visible - {_REGISTRY_CALL}, body))
                if direct or wrapped:
                    (shared if path.endswith(".h") else local[path]).add(name)
                    changed = True
    return shared, local, functions


def _registered(files):
    headers = [(p, t) for p, t in files if p.endswith(".h")]
    shared, local, functions = registration_wrappers(files)
    aliases_shared = {a: _last(t) for _, text in headers for a, t in _ALIAS.findall(text)}
    registered = set()
    for path, text in files:
        # A source may reuse one alias name for several classes, each in its own function: a call
        # reads the alias that stands nearest before it.
        local_aliases = [(m.start(), m.group(1), _last(m.group(2))) for m in _ALIAS.finditer(text)]
        spans = [(start, end, params) for _, params, start, end in functions[path]]
        wrappers = shared | local[path]
        calls = [(n, a, s) for n, a, s in _calls(wrappers, text)]
        calls += [(_REGISTRY_CALL, m.group(1), m.start())
                  for m in re.finditer(r"ComponentTypeRegistry::Register\s*<\s*((?:::)?[\w:]+)", text)]
        for _, arg, at in calls:
            name = _last(arg)
            if any(start <= at < end and name in params for start, end, params in spans):
                continue
            # An alias of the source itself stands for its target only: a class elsewhere that has the
            # alias's name is not registered by it. A header's alias may not be the one this call sees,
            # so both names count there.
            before = [target for start, alias, target in local_aliases if alias == name and start < at]
            if before:
                registered.add(before[-1])
                continue
            registered.add(name)
            registered.add(aliases_shared.get(name, name))
    return registered


def check(root):
    files = list(_common.sources(root))
    classes = _classes(files)
    components = _component_classes(classes)
    registered = _registered(files)
    pending = {name for names in STILL_OPEN.values() for name in names}
    listed = set(NOT_TEMPLATE_TYPES) | set(BASES) | set(NOT_YET_REGISTERED) | pending
    gaps = []
    for name in sorted(components):
        path, _, is_template, is_abstract = classes[name]
        if is_template or is_abstract or name in registered or name in listed:
            continue
        gaps.append(f"{path}: the component class {name} is no registered template type, so no template can place it")
    for name in sorted(listed):
        if name not in components:
            gaps.append(f"scripts/reach/components_registered.py: {name} is listed as kept out of the registry but is no component class under src/")
        elif name in registered:
            gaps.append(f"scripts/reach/components_registered.py: {name} is listed as kept out of the registry but is registered; drop it from the list")
    shared = _shared_names(files, components)
    template_names = _template_names(files)
    for name, paths in sorted(shared.items()):
        listed_paths = SHARED_NAMES.get(name, {})
        for path in sorted(paths - set(listed_paths)):
            others = ", ".join(sorted(paths - {path}))
            gaps.append(f"{path}: a second component class is named {name} (as in {others}); the registry keeps one type "
                        f"a name and this check cannot tell them apart: rename it, or list it in SHARED_NAMES with its template name")
        for path, template_name in sorted(listed_paths.items()):
            if template_name not in template_names:
                gaps.append(f"scripts/reach/components_registered.py: {name} of {path} is listed as registered as "
                            f"{template_name!r}, which no source registers")
    for name in sorted(set(SHARED_NAMES) - set(shared)):
        gaps.append(f"scripts/reach/components_registered.py: {name} is listed as a shared name but no two component classes carry it")
    for base in BASES:
        if base in components and not any(base in classes[c][1] for c in components):
            gaps.append(f"scripts/reach/components_registered.py: {base} is listed as a base, but no component class derives from it")
    return gaps
