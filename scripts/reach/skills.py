"""Skills, unit archetypes and passive kinds the game defines, each reached by shipped content: every boss
skill asset in a folder a boss's skills load from and named by a catalogue entry or a template, every NPC archetype placed by a level of a location,
every passive kind used by a shipped passive skill.

Each pending list below names what is still to be placed; a name there that is reached fails too, so that
the list only shrinks."""
import json
import re

import _common

BOSS_SKILL_FOLDERS = ("warrior", "mage", "archer", "any")
CATALOGUE = "content/bundles/scriptableobjects/essential/SkillCollection.json"
PASSIVE_CATALOGUES = (CATALOGUE, "content/bundles/multiplayer/scriptableobjects/misc/MultiplayerPassiveSkillCollection.json")
ARCHETYPE_TYPES = "src/units/npc/archetypes/NpcTemplateTypes.cpp"
PASSIVE_KINDS = "src/units/core/passives/PassiveSkillKind.h"

# Catalogue action -> passive kind; a constant record becomes none, an area trigger the area kind.
ACTION_KINDS = {0: "IncreaseAttribute", 3: "AttributeEffect", 4: "RestoreHealth", 5: "SubtractCooldown", 6: "HoT",
                7: "DoT", 8: "Slow", 9: "Root", 10: "Stun", 11: "ActiveSkillTrigger", 12: "IncreaseEnemyAttribute",
                13: "MultipleAttributeEffects", 14: "RemoveAttributeEffects"}
CONSTANT_TRIGGER = 0
AREA_TRIGGER = 9

# PENDING: boss skills whose catalogue entries are not written yet; none now.
PENDING_BOSS_SKILLS = set()
# PENDING: archetypes no shipped level fields yet.
PENDING_ARCHETYPES = set()
# PENDING: passive kinds no shipped skill uses yet.
PENDING_PASSIVE_KINDS = set()


def _json(root, rel):
    path = root / rel
    if not path.is_file():
        return None
    try:
        return _common.load_json(path)
    except (ValueError, UnicodeDecodeError):
        return None


def _strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from _strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from _strings(v)


def named_skills(root):
    """Every name a catalogue entry, a template, a level's record or a mock-up player gives a boss skill asset."""
    catalogue = _json(root, CATALOGUE) or {}
    named = set()
    for key in ("ActiveSkillInfos", "TrinketSkillInfos"):
        for entry in catalogue.get(key, []) or []:
            if isinstance(entry, dict) and isinstance(entry.get("Path"), str):
                named.add(entry["Path"])
    # A template, a level's record or a mock-up player may name a skill by its asset's name.
    for path in sorted((root / "content").rglob("*.json")):
        rel = path.relative_to(root).as_posix()
        if rel.startswith("content/boss/"):
            continue
        data = _json(root, rel)
        if data is not None:
            named.update(_strings(data))
    return named


def _boss_skill_gaps(root):
    named = named_skills(root)
    gaps, reached = [], set()
    # A boss's skill links name its class's folder (or the shared one): an asset elsewhere never loads.
    for path in sorted((root / "content" / "boss").rglob("*.json")):
        rel = path.relative_to(root).as_posix()
        if rel.split("/")[2] in BOSS_SKILL_FOLDERS:
            continue
        data = _json(root, rel)
        if isinstance(data, dict) and "Kind" in data:
            gaps.append(f"{rel}: a boss skill outside the folders a boss's skills load from ({', '.join(BOSS_SKILL_FOLDERS)})")
    for folder in BOSS_SKILL_FOLDERS:
        base = root / "content" / "boss" / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*.json")):
            data = _json(root, path.relative_to(root).as_posix())
            if not isinstance(data, dict) or "Kind" not in data:
                continue
            name = path.relative_to(base).with_suffix("").as_posix()
            if name in named:
                reached.add(name)
            elif name not in PENDING_BOSS_SKILLS:
                gaps.append(f"{path.relative_to(root).as_posix()}: no catalogue entry or template names the skill {name!r}")
    gaps += [f"{__name__}: the pending boss skill {n!r} is named now; take it off the list" for n in sorted(PENDING_BOSS_SKILLS & reached)]
    return gaps


def _archetype_gaps(root):
    source = root / ARCHETYPE_TYPES
    if not source.is_file():
        return []
    archetypes = re.findall(r'RegisterUnit<\w+>\("(\w+)"\)', _common.strip_comments(source.read_text(encoding="utf-8")))
    placed = set()
    levels = root / "content" / "levels"
    for rel, objects in _common.templates(root):
        parts = rel.split("/")
        if len(parts) < 4 or parts[:2] != ["content", "levels"] or not (levels / parts[2] / "Location.json").is_file():
            continue
        for o in objects:
            placed.update(_common.component_types(o))
    gaps = [f"{ARCHETYPE_TYPES}: no shipped level places the archetype {a!r}"
            for a in archetypes if a not in placed and a not in PENDING_ARCHETYPES]
    gaps += [f"{__name__}: the pending archetype {a!r} is placed now; take it off the list" for a in sorted(PENDING_ARCHETYPES & placed)]
    return gaps


def _passive_kind_gaps(root):
    header = root / PASSIVE_KINDS
    if not header.is_file():
        return []
    text = _common.strip_comments(header.read_text(encoding="utf-8"))
    body = re.search(r"enum class PassiveSkillKind[^{]*\{([^}]*)\}", text)
    kinds = [k.strip().split("=")[0].strip() for k in body.group(1).split(",")] if body else []
    kinds = [k for k in kinds if k and k != "None"]
    used = set()
    for rel in PASSIVE_CATALOGUES:
        for entry in (_json(root, rel) or {}).get("PassiveSkillInfos", []) or []:
            if not isinstance(entry, dict):
                continue
            trigger = entry.get("Trigger", CONSTANT_TRIGGER)
            if trigger == CONSTANT_TRIGGER:
                continue
            used.add("EnemiesInArea" if trigger == AREA_TRIGGER else ACTION_KINDS.get(entry.get("Action")))
    gaps = [f"{PASSIVE_KINDS}: no shipped passive skill uses the kind {k!r}"
            for k in kinds if k not in used and k not in PENDING_PASSIVE_KINDS]
    gaps += [f"{__name__}: the pending passive kind {k!r} is used now; take it off the list" for k in sorted(PENDING_PASSIVE_KINDS & used)]
    return gaps


def check(root):
    return _boss_skill_gaps(root) + _archetype_gaps(root) + _passive_kind_gaps(root)
