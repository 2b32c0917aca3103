"""Seams, hooks and Register methods the game never fills or calls.

A lower layer reaches an upper one through a seam (`static inline IName* Current = nullptr;` or a
row of a library's seam table, `static constexpr Util::TableSlot<&Table::Row> Current{};`), a hook
(`static inline std::function<...> Name;`) or a static `Register...` method.  Each is only worth
having when some code of the game (src/ or tools/, never tests/) fills the slot or calls the method;
a test that installs its own fake does not show the game does.

The few the game leaves without a caller are listed in UNCALLED, each with the
reason why.
"""

from __future__ import annotations

import pathlib
import re

# name (Class::Member) -> why no code of the game fills or calls it.
UNCALLED: dict[str, str] = {
    # Nothing in the game calls the HUD's tracker by type: every screen pointer of the levels, the AI
    # bosses and the first tutorial is made by the level-condition tracker handler's CreateFollower
    # from a template by index, and the scene set-up that would give this controller its parent and
    # its layer is left open.
    "TrackerController::RegisterTracker": "no caller in the game: the pointers come from the tracker handler by index",
}

_CLASS = re.compile(r"^\s*(?:class|struct)\s+(?:\[\[[^\]]*\]\]\s*)?(\w+)(?:\s+final)?\s*(?::[^;{]*)?\{", re.M)
_SEAM = re.compile(r"^\s*static\s+inline\s+[\w:<>]+\s*\*\s*Current\s*=\s*nullptr\s*;", re.M)
_TABLE_SEAM = re.compile(r"^\s*static\s+constexpr\s+(?:Util::)?TableSlot<&[\w:]+>\s+Current\s*\{\s*\}\s*;", re.M)
_HOOK = re.compile(r"^\s*static\s+inline\s+std::function<[^;{}]*>\s+(\w+)\s*(?:\{\s*\}|=\s*nullptr)?\s*;", re.M)
_REGISTER = re.compile(r"^\s*static\s+[\w:<>&*\s]*?\b(Register(?:[A-Z]\w*)?)\s*\(", re.M)


def _sources(root: pathlib.Path, folders: tuple[str, ...]) -> dict[pathlib.Path, str]:
    found: dict[pathlib.Path, str] = {}
    for folder in folders:
        base = root / folder
        if not base.is_dir():
            continue
        for path in sorted(base.rglob("*")):
            if path.suffix in (".h", ".cpp") and path.is_file():
                found[path] = path.read_text(encoding="utf-8", errors="replace")
    return found


def _class_spans(text: str) -> list[tuple[int, int, str]]:
    """(start, end, name) of every class or struct body of a header."""
    spans = []
    for match in _CLASS.finditer(text):
        depth = 0
        start = match.end() - 1
        end = len(text)
        for i in range(start, len(text)):
            ch = text[i]
            if ch == "{":
                depth += 1
            elif ch == "}":
                depth -= 1
                if depth == 0:
                    end = i
                    break
        spans.append((start, end, match.group(1)))
    return spans


def _enclosing_class(spans: list[tuple[int, int, str]], offset: int) -> str | None:
    """The innermost class or struct whose body holds the offset."""
    best = None
    best_start = -1
    for start, end, name in spans:
        if start < offset < end and start > best_start:
            best, best_start = name, start
    return best


def _declared(texts: dict[pathlib.Path, str]):
    """(header, class, member, kind) of every seam, hook and Register method declared in a header."""
    for path, text in texts.items():
        if path.suffix != ".h":
            continue
        spans = None
        for kind, pattern in (("seam", _SEAM), ("seam", _TABLE_SEAM), ("hook", _HOOK), ("register", _REGISTER)):
            for match in pattern.finditer(text):
                if spans is None:
                    spans = _class_spans(text)
                owner = _enclosing_class(spans, match.start())
                if owner is None:
                    continue
                member = "Current" if kind == "seam" else match.group(1)
                yield path, owner, member, kind


_TEMPLATE_ARGS = r"(?:<[^;{}]*?>)?"
_BASES = re.compile(r"^\s*(?:class|struct)\s+(\w+)(?:\s+final)?\s*:([^;{]*)\{", re.M)


def _derived_stems(texts: dict[pathlib.Path, str]) -> dict[str, set[str]]:
    """For each class name, the header stems of the classes deriving from it."""
    derived: dict[str, set[str]] = {}
    for path, text in texts.items():
        if path.suffix != ".h":
            continue
        for match in _BASES.finditer(text):
            for base in re.findall(r"(?:[\w:]+::)?(\w+)\s*(?:<[^>]*>)?\s*(?:,|$)", match.group(2).strip()):
                derived.setdefault(base, set()).add(path.stem)
    return derived


def _line_of(text: str, offset: int) -> str:
    start = text.rfind("\n", 0, offset) + 1
    end = text.find("\n", offset)
    return text[start:end if end >= 0 else len(text)]


def _is_definition(line: str, owner: str, member: str) -> bool:
    """The line defines the member: at the left margin, its return type, then the qualified name."""
    return re.match(rf"^[\w:<>*&,]+(?:\s+[\w:<>*&,]+)*\s+[*&]*(?:\w+::)*{owner}::{member}\s*\(", line) is not None \
        and not line.rstrip().endswith(";")


class _Game:
    def __init__(self, texts: dict[pathlib.Path, str]):
        self.texts = texts
        self.everything = "\n".join(texts.values())
        self.by_stem: dict[str, list[str]] = {}
        for path, text in texts.items():
            self.by_stem.setdefault(path.stem, []).append(text)
        self.derived = _derived_stems(texts)

    def own_sources(self, owner: str, header: pathlib.Path) -> list[str]:
        """The sources of the class and of every class deriving from it, where its members are named bare."""
        stems = {header.stem} | self.derived.get(owner, set())
        return [text for stem in stems for text in self.by_stem.get(stem, [])]

    def filled(self, owner: str, member: str, kind: str, header: pathlib.Path) -> bool:
        qualified = rf"\b{owner}::{member}\b"
        if kind in ("seam", "hook"):
            # Assigned (`X::Current = ...`), installed (`Set(X::Current, ...)`, `ScopedSlot(X::Current, ...)`)
            # or bound by reference to an installer.
            if re.search(rf"{qualified}\s*=(?!=)(?!\s*nullptr\s*;)|\(\s*(?:[\w:]+::)?{owner}::{member}\s*,|(?<!&)&(?!&)\s*(?:\w+::)*{owner}::{member}\b",
                         self.everything):
                return True
            # The class's own installer (`Current = this;`), or a derived class's, in their own sources.
            # Its declaration (`static inline IName* Current = nullptr;`) and an uninstall to none do not count.
            own = re.compile(rf"(?<![\w:.>]){member}\s*=(?!=)(?!\s*nullptr\s*;)")
            for text in self.own_sources(owner, header):
                for match in own.finditer(text):
                    if not re.match(r"^\s*static\s", _line_of(text, match.start())):
                        return True
            return False
        # A Register method: called or taken by address, qualified anywhere, unqualified in the class's
        # own sources, or through an object (`x.RegisterY(`) when the name is not the bare `Register`;
        # its own definition does not count.
        for match in re.finditer(rf"{qualified}{_TEMPLATE_ARGS}\s*\(|(?<!&)&(?!&)\s*(?:\w+::)*{owner}::{member}\b", self.everything):
            if not _is_definition(_line_of(self.everything, match.start()), owner, member):
                return True
        if member != "Register" and re.search(rf"(?:\.|->){member}{_TEMPLATE_ARGS}\s*\(", self.everything):
            return True
        own_call = re.compile(rf"(?<![\w:.>~]){member}{_TEMPLATE_ARGS}\s*\(")
        for text in self.own_sources(owner, header):
            for match in own_call.finditer(text):
                line = _line_of(text, match.start())
                if not _is_definition(line, owner, member) and not re.match(r"^\s*static\s", line) \
                        and not re.match(rf"^\s*(?!return\b)(?:[\w:<>*&,]+\s+)+[*&]*{member}\s*\(", line):
                    return True
        return False


def check(root: pathlib.Path) -> list[str]:
    root = pathlib.Path(root)
    game = _Game(_sources(root, ("src", "tools")))
    failures: list[str] = []
    for header, owner, member, kind in _declared(game.texts):
        name = f"{owner}::{member}"
        if name in UNCALLED:
            continue
        if game.filled(owner, member, kind, header):
            continue
        what = {"seam": "a seam no code of the game installs",
                "hook": "a hook no code of the game fills",
                "register": "a Register method no code of the game calls"}[kind]
        failures.append(f"{header.relative_to(root)}: {name} is {what}")
    return failures


if __name__ == "__main__":
    import sys

    problems = check(pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "."))
    for line in problems:
        print(line)
    sys.exit(1 if problems else 0)
