"""Helpers the reach checks share: the sources of src/ without their comments, and the scene templates of content/."""
import json
import pathlib
import re

_COMMENT_OR_STRING = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)


def strip_comments(text):
    """The source with its comments blanked (line breaks kept), strings and characters left as they are."""
    def blank(match):
        token = match.group(0)
        if token.startswith("/"):
            return re.sub(r"[^\n]", " ", token)
        return token
    return _COMMENT_OR_STRING.sub(blank, text)


def sources(root):
    """(path relative to root, text without comments) of every header and source under src/."""
    for path in sorted((root / "src").rglob("*")):
        if path.suffix in (".h", ".cpp") and path.is_file():
            yield path.relative_to(root).as_posix(), strip_comments(path.read_text(encoding="utf-8"))


def matching(text, start, opening, closing):
    """Index just past the bracket that closes the one at `start`; len(text) when it never closes."""
    depth = 0
    for i in range(start, len(text)):
        c = text[i]
        if c == opening:
            depth += 1
        elif c == closing:
            depth -= 1
            if depth == 0:
                return i + 1
    return len(text)


def load_json(path):
    with path.open(encoding="utf-8") as f:
        return json.load(f)


def documents(root):
    """(path relative to root, data) of every JSON file under content/ that reads."""
    for path in sorted((root / "content").rglob("*.json")):
        try:
            data = load_json(path)
        except (ValueError, UnicodeDecodeError):
            continue
        yield path.relative_to(root).as_posix(), data


def templates(root):
    """(path relative to root, objects) of every scene template under content/ (a JSON object with "objects")."""
    for rel, data in documents(root):
        if isinstance(data, dict) and isinstance(data.get("objects"), list):
            yield rel, data["objects"]


def components(obj):
    return [c for c in obj.get("components", []) if isinstance(c, dict)]


def component_types(obj):
    return [c.get("type") for c in components(obj)]


def children_of(objects):
    """Each object's name to the names of its direct children, in template order."""
    children = {}
    for obj in objects:
        parent = obj.get("parent")
        if parent is not None:
            children.setdefault(parent, []).append(obj.get("name"))
    return children


def below(name, children):
    """The names of every object under `name`, depth first, in template order."""
    found = []
    for child in children.get(name, []):
        found.append(child)
        found += below(child, children)
    return found
