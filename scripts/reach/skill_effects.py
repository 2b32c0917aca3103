"""Every effect a shipped boss skill plays has a shipped template: a skill that a catalogue entry or a template
names finds each effect, projectile and placeable its asset names by unique id, or the level logs "[error]"
at its first cast and the player sees nothing.

- The cast effect (`GfxCast`'s `Gfx`) is baked from its class's `GFX-{class}-{specialisation}-{GfxName}` template
  (`Any` for a specialisation-independent one; `GFX-Generic-...` in boss/any for `IsGenericGfx`), so the
  asset sets `HasGfx` and `GfxName`, and that template carries a pooled effect of the id.
- Every other id (loops, lines, explosions, a chain's strikes, projectiles, bombs, orbs, totems, weapon models) is looked up in
  the skill templates' list, boss/templates/Templates.json, whose template carries an object of that id
  (a weapon model's template, a model of its own, carries none).

PENDING names the (asset, id) pairs still to be given their template; one that is reached fails too."""
import re

import _common
import skills as _skills

LIST = "content/boss/templates/Templates.json"
TEMPLATE_IDS = re.compile(r"(Gfx\w*Id|GfxCast|AttacksGfx|GfxToPlayOnBlink|LightningId|LineRenderId|ProjectileId|BombId|OrbId|TotemId|PrefabId)$")
# A weapon model is a template of its own and carries no pooled id.
MODEL_KEYS = {"PrefabId"}
CLASS_NAMES = {"warrior": "Warrior", "mage": "Mage", "archer": "Archer"}

# PENDING: effects of shipped skills with no template yet: (skill asset, unique id).
PENDING = {
}


def _ids(value, key=""):
    if isinstance(value, dict):
        for k, v in value.items():
            # The cast effect's key is the record's "Gfx", named for the record it stands in.
            yield from _ids(v, "GfxCast" if key == "GfxCast" and k == "Gfx" else k)
    elif isinstance(value, list):
        for v in value:
            yield from _ids(v, key)
    elif isinstance(value, int) and not isinstance(value, bool) and value != 0 and TEMPLATE_IDS.search(key):
        yield key, value


def _unique_ids(objects):
    found = set()
    for o in objects:
        for c in _common.components(o):
            uid = (c.get("fields") or {}).get("UniqueId")
            if isinstance(uid, int):
                found.add(uid)
    return found


def _template_ids(root):
    """Unique id -> whether the listed template carries an object of that id."""
    listed = {}
    for entry in (_skills._json(root, LIST) or {}).get("Templates", []) or []:
        if not isinstance(entry, dict) or not isinstance(entry.get("UniqueId"), int):
            continue
        data = _skills._json(root, f"content/boss/templates/{entry.get('Template')}.json")
        objects = data.get("objects", []) if isinstance(data, dict) else []
        listed[entry["UniqueId"]] = entry["UniqueId"] in _unique_ids(objects)
    return listed


def _cast_gap(root, folder, settings, gfx_id):
    name = settings.get("GfxName")
    if not settings.get("HasGfx") or not isinstance(name, str) or not name:
        return "sets no HasGfx and GfxName, so nothing bakes it"
    generic = bool(settings.get("IsGenericGfx"))
    if generic:
        base, pattern = root / "content" / "boss" / "any", f"GFX-Generic-*-{name}.json"
    elif folder in CLASS_NAMES:
        base, pattern = root / "content" / "boss" / folder, f"GFX-{CLASS_NAMES[folder]}-*-{name}.json"
    else:
        return "is a shared skill's effect outside boss/any (set IsGenericGfx)"
    if settings.get("SpecIndependentGfx"):
        pattern = pattern.replace("-*-", "-Any-")
    files = sorted(base.glob(pattern))
    if not files:
        return f"has no template {pattern} in {base.relative_to(root).as_posix()}"
    for path in files:
        data = _skills._json(root, path.relative_to(root).as_posix())
        if not isinstance(data, dict) or gfx_id not in _unique_ids(data.get("objects", []) or []):
            return f"is not the pooled effect id of {path.relative_to(root).as_posix()}"
    return None


def check(root):
    named = _skills.named_skills(root)
    listed = _template_ids(root)
    gaps = []
    for folder in _skills.BOSS_SKILL_FOLDERS:
        base = root / "content" / "boss" / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*.json")):
            rel = path.relative_to(root).as_posix()
            data = _skills._json(root, rel)
            name = path.relative_to(base).with_suffix("").as_posix()
            if not isinstance(data, dict) or "Kind" not in data or name not in named:
                continue
            definition = data.get("Definition") or {}
            settings = definition.get("BasicBossSkillSettings") or {}
            for key, uid in _ids(definition):
                if key == "GfxCast":
                    why = _cast_gap(root, folder, settings, uid)
                elif uid not in listed:
                    why = f"is not in {LIST}"
                elif not listed[uid] and key not in MODEL_KEYS:
                    why = f"is listed in {LIST}, but its template carries no object of that id"
                else:
                    why = None
                if why is None and (name, uid) in PENDING:
                    gaps.append(f"{__name__}: the pending effect {uid} of {name!r} has its template now; take it off the list")
                elif why is not None and (name, uid) not in PENDING:
                    gaps.append(f"{rel}: the {key} {uid} {why}")
    return gaps
