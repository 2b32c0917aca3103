"""Every component that carries links and stands where the game copies it points its copy into the copy.

A link is a template field that names an object of the template ({"link": "Name"}, alone, in a list or
inside a record). A template built from its file binds its links again on each instance; a live object
the game copies (a pool's copy of a prototype, a popup copied from the instance its bundle keeps, a row
copied from the template row of its screen) keeps its original's links unless its component's class
remaps them (`RemapReferences`), and a copy then shows, moves or listens to its original's parts.

Content the game copies: every scene template outside content/scenes/ (units, bosses, spawners,
effects, popups and the other bundle templates are copied from their prototype or kept instance), and in
a scene of content/scenes/ (built from its template) the objects at and under a copy source: an object
whose name says it is one (`COPY_SOURCE`), one that a field saying so links, or one that a field of
`COPIED_FIELDS` links.

A placed type passes when, for each of its link fields, the `RemapReferences` of the class of its line
of bases that declares the field's member, or of a class between that one and the type's own class,
names the field in its body (in the class or out of it, `Class::RemapReferences(...) { ... }`, with the
class's own functions it calls): a remap that points some of a class's links into the copy and leaves
out another still leaves that one on the original. A field whose member no class of the line declares
(a link inside a record, or one its registration writes into a member of another name) asks any class
of the line for a remap. A type is its registration's class (`Register<T>("Name")` or a registration
wrapper).
"""
import re

import _common
import components_registered

# What the game names a copy source by: the template rows, prefabs and blueprints of its screens.
COPY_SOURCE = re.compile(r"Template|Prefab|Blueprint")

# Fields that link a copy source though their name does not say so, each as "Type.Field" with its reason.
COPIED_FIELDS = {
    "MailBoxPanel.MailboxItem": "the mailbox copies its entry template for each message",
}

# Types kept without a remap on purpose where the game copies them, each with its reason.
NOT_REMAPPED_ON_PURPOSE = {}

_CLASS = re.compile(r"\b(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)\s*(?:final\s*)?:(?!:)\s*([^{;()]+)\{")
_REMAP = re.compile(r"\bRemapReferences\s*\(")
_REMAP_BODY = re.compile(r"\bRemapReferences\s*\([^)]*\)\s*(?:const\s*)?(?:override\s*)?(?:final\s*)?\{")
_DEFINED = re.compile(r"\b(\w+)\s*::\s*(\w+)\s*\([^)]*\)\s*(?:const\s*)?\{")
_ALIAS = re.compile(r"\busing\s+(\w+)\s*=\s*(?:typename\s+)?((?:::)?[\w:]+)\s*;")


def _links(value):
    """The object names a field value links, wherever in it they stand."""
    if isinstance(value, dict):
        if set(value) == {"link"}:
            return [value["link"]]
        return [n for v in value.values() for n in _links(v)]
    if isinstance(value, list):
        return [n for v in value for n in _links(v)]
    return []


def _base_names(text):
    """Every class name a base list names: the bases and the arguments of a base template (a kind that
    passes its base on as a template argument, `Keyed<NotificationIconInteractive, ...>`)."""
    return [w for w in re.findall(r"[A-Za-z_]\w*", text) if w not in ("public", "protected", "private", "virtual")]


def _remap_bodies(files):
    """Class name to the text of the bodies of its `RemapReferences` defined out of the class, with the
    bodies of the class's own functions they call (a remap that walks a table of members names them in
    the function that gives the table). A class named through an alias (`using Short = Long;`) is the
    alias's target."""
    aliases = {}
    for _, text in files:
        for m in _ALIAS.finditer(text):
            aliases.setdefault(m.group(1), m.group(2).split("::")[-1])
    functions, remaps = {}, {}
    for _, text in files:
        for m in _DEFINED.finditer(text):
            owner = aliases.get(m.group(1), m.group(1))
            body = text[m.end():_common.matching(text, m.end() - 1, "{", "}")]
            functions.setdefault(owner, {})[m.group(2)] = functions.get(owner, {}).get(m.group(2), "") + body
            if m.group(2) == "RemapReferences":
                remaps[owner] = remaps.get(owner, "") + body
    bodies = {}
    for owner, body in remaps.items():
        seen, text = {"RemapReferences"}, body
        for called in re.findall(r"\b(\w+)\s*\(", body):
            if called in functions[owner] and called not in seen:
                seen.add(called)
                text += functions[owner][called]
        bodies[owner] = text
    return bodies


def _classes(files):
    """Name to (file, base names, members declared, the text of its RemapReferences bodies, None when it
    declares none) of each class with a base; a name defined more than once adds up its definitions."""
    defined = _remap_bodies(files)
    classes = {}
    for path, text in files:
        for m in _CLASS.finditer(text):
            end = _common.matching(text, m.end() - 1, "{", "}")
            body = text[m.end():end - 1]
            # The members at the class's own level: nested bodies (functions, records) blanked.
            flat, depth = [], 0
            for c in body:
                if c == "{":
                    depth += 1
                elif c == "}":
                    depth -= 1
                    continue
                if depth == 0:
                    flat.append(c)
            flat = "".join(flat)
            members = set(re.findall(r"\b(\w+)\s*(?:=[^;]*)?;", flat))
            remaps = None
            if _REMAP.search(flat):
                inline = [body[b.end():_common.matching(body, b.end() - 1, "{", "}")] for b in _REMAP_BODY.finditer(body)]
                remaps = "".join(inline) + defined.get(m.group(1), "")
            old = classes.get(m.group(1))
            if old:
                joined = remaps if old[3] is None else old[3] + (remaps or "")
                classes[m.group(1)] = (old[0], old[1] + _base_names(m.group(2)), old[2] | members, joined)
            else:
                classes[m.group(1)] = (path, _base_names(m.group(2)), members, remaps)
    return classes


_NONE = ("", [], set(), None)


def _names(body, field):
    return body is not None and re.search(r"\b" + re.escape(field) + r"\b", body) is not None


def _line(name, classes):
    """The class and its bases, nearest first, with the path from the class to each."""
    paths = {name: [name]}
    order = [name]
    for current in order:
        for base in classes.get(current, _NONE)[1]:
            if base in classes and base not in paths and base != "Component":
                paths[base] = paths[current] + [base]
                order.append(base)
    return order, paths


def registered_classes(files):
    """Each template name to the class its registration names (the name itself when none is found)."""
    shared, local, _ = components_registered.registration_wrappers(files)
    found = {}
    for path, text in files:
        calls = ["ComponentTypeRegistry::Register"] + sorted(map(re.escape, shared | local[path]))
        pattern = re.compile(r'(?<![\w:])(?:\w+::)*(?:' + "|".join(calls) + r')\s*<\s*((?:::)?[\w:]+)[^;{}]*?>\s*\(\s*"(\w+)"')
        aliases = [(m.start(), m.group(1), m.group(2).split("::")[-1]) for m in
                   re.finditer(r"\busing\s+(\w+)\s*=\s*(?:typename\s+)?((?:::)?[\w:]+)", text)]
        for m in pattern.finditer(text):
            cls = m.group(1).split("::")[-1]
            before = [target for at, alias, target in aliases if alias == cls and at < m.start()]
            found.setdefault(m.group(2), before[-1] if before else cls)
    return found


def _copied(rel, objects, fields_met):
    """The names of the objects of a template that the game copies; the fields of COPIED_FIELDS it holds
    join fields_met."""
    names = [o.get("name") for o in objects]
    if not rel.startswith("content/scenes/"):
        return set(names)
    children = _common.children_of(objects)
    sources = {n for n in names if n and COPY_SOURCE.search(n)}
    for o in objects:
        for c in _common.components(o):
            fields = c.get("fields") if isinstance(c.get("fields"), dict) else {}
            for field, value in fields.items():
                listed = f"{c.get('type')}.{field}" in COPIED_FIELDS
                if listed:
                    fields_met.add(f"{c.get('type')}.{field}")
                if COPY_SOURCE.search(field) or listed:
                    sources.update(_links(value))
    copied = set()
    for source in sources:
        copied.add(source)
        copied.update(_common.below(source, children))
    return copied


def check(root):
    files = list(_common.sources(root))
    classes = _classes(files)
    registered = registered_classes(files)
    gaps = {}
    placed = set()
    fields_met = set()
    for rel, objects in _common.templates(root):
        copied = _copied(rel, objects, fields_met)
        for o in objects:
            if o.get("name") not in copied:
                continue
            for c in _common.components(o):
                name = c.get("type")
                fields = c.get("fields") if isinstance(c.get("fields"), dict) else {}
                linked = sorted(f for f, v in fields.items() if _links(v))
                if not name or not linked:
                    continue
                placed.add(name)
                if name in NOT_REMAPPED_ON_PURPOSE:
                    continue
                cls = registered.get(name, name)
                order, paths = _line(cls, classes)
                for field in linked:
                    declaring = next((k for k in order if field in classes.get(k, _NONE)[2]), None)
                    if declaring:
                        # The field is the member: a remap between its class and the type's names it.
                        if any(_names(classes.get(k, _NONE)[3], field) for k in paths[declaring]):
                            continue
                    elif any(classes.get(k, _NONE)[3] is not None for k in order):
                        # The field's setter writes a member of another name or a record's: any remap
                        # of the line may point it into the copy.
                        continue
                    where = classes[cls][0] if cls in classes else "src/"
                    key = (where, name, declaring or cls)
                    if field not in gaps.setdefault(key, ([], rel))[0]:
                        gaps[key][0].append(field)
    lines = [f"{where}: {cls} links {', '.join(fields)} of {name!r}, which {rel} places where the game copies it, "
             f"and no RemapReferences of its line names them, so a copy's links stay on the original"
             for (where, name, cls), (fields, rel) in sorted(gaps.items())]
    for field in sorted(set(COPIED_FIELDS) - fields_met):
        lines.append(f"{__name__}: {field!r} is listed as linking a copy source but no shipped scene links by it; take it off the list")
    for name in sorted(set(NOT_REMAPPED_ON_PURPOSE) - placed):
        lines.append(f"{__name__}: {name!r} is listed as kept without a remap but no copied content links it; take it off the list")
    return lines
