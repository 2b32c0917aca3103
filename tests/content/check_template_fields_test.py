#!/usr/bin/env python3
"""The template field check fails on a small tree of templates, naming the file, the object, the type and
the field, for a field its type does not take and for a type no registration declares, and stays quiet
about the fields each type takes (its own, its links and a shared field of its kind) and about JSON that
is no scene template.

Usage: check_template_fields_test.py CHECK_SCRIPT
"""
import json
import pathlib
import subprocess
import sys
import tempfile

TYPES = {"Types": {
    "Panel": {"Fields": ["Title", "Target", "Sounds"], "Links": ["Target"]},
    "Label": {"Fields": [], "Links": []},
}}

FILES = {
    "content/scenes/lair/Screen.json": {"objects": [
        {"name": "Screen", "components": [{"type": "Panel", "fields": {"Title": "Hub", "Target": {"link": "Caption"},
                                                                        "Sounds": {"In": "Whoosh"}}}]},
        {"name": "Caption", "parent": "Screen", "components": [{"type": "Label"}, {"type": "Label", "fields": {}}]},
        {"name": "Misspelt", "parent": "Screen", "components": [{"type": "Panel", "fields": {"Titel": "Hub"}}]},
        {"name": "Stranger", "parent": "Screen", "components": [{"type": "Gone", "fields": {"Title": "x"}}]},
        {"name": "Plain", "parent": "Screen", "components": [{"type": "Label", "fields": {"Text": "Hi"}}]}]},
    # A catalogue whose entries carry a "type" is no scene template.
    "content/holder/Catalogue.json": {"Entries": [{"type": "Gone", "fields": {"Titel": 1}}]},
}

NAMED = [
    "content/scenes/lair/Screen.json: object 'Misspelt': Panel takes no field 'Titel' (it takes Sounds, Target, Title)",
    "content/scenes/lair/Screen.json: object 'Stranger': the component type 'Gone' is no template type the game registers",
    "content/scenes/lair/Screen.json: object 'Plain': Label takes no field 'Text' (it takes no fields)",
]
ABSENT = ["'Screen'", "'Caption'", "Catalogue"]


def main():
    check = pathlib.Path(sys.argv[1])
    failures = []
    with tempfile.TemporaryDirectory() as scratch:
        tree = pathlib.Path(scratch)
        for relative, body in FILES.items():
            path = tree / relative
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(json.dumps(body), encoding="utf-8")
        types = tree / "types.json"
        types.write_text(json.dumps(TYPES), encoding="utf-8")
        result = subprocess.run([sys.executable, str(check), "--types", str(types), str(tree)], capture_output=True, text=True)
        out = result.stdout + result.stderr
        if result.returncode == 0:
            failures.append(f"passed on a tree with planted fields:\n{out}")
        failures += [f"does not name {line!r}:\n{out}" for line in NAMED if line not in out]
        failures += [f"names {word!r}, whose fields are taken:\n{out}" for word in ABSENT if word in out]
        # The same tree without its planted fields passes.
        for relative in ("content/scenes/lair/Screen.json",):
            body = FILES[relative]
            body = {"objects": [o for o in body["objects"] if o["name"] not in ("Misspelt", "Stranger", "Plain")]}
            (tree / relative).write_text(json.dumps(body), encoding="utf-8")
        clean = subprocess.run([sys.executable, str(check), "--types", str(types), str(tree)], capture_output=True, text=True)
        if clean.returncode != 0:
            failures.append(f"failed on the tree without planted fields:\n{clean.stdout}{clean.stderr}")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
