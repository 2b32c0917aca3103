"""Every content file under a shipped bundle's folder ships with it.

A bundle is packed from the files of its own folder alone (the development server's packs and the
manifest's hashes both read one level), so a file in a subfolder that is no bundle of its own never
reaches a player: the game finds it only where a test reads content/ straight from the disk.
"""
import _common

MANIFEST = "content/bundles/Android/AssetBundleManifest.json"


def check(root):
    manifest_path = root / MANIFEST
    if not manifest_path.is_file():
        return []
    bundles = set(_common.load_json(manifest_path).get("Bundles", {}))
    base = root / "content" / "bundles"
    gaps = []
    for name in sorted(bundles):
        folder = base / name
        if not folder.is_dir():
            continue
        for path in sorted(folder.rglob("*")):
            if not path.is_file() or path.parent == folder:
                continue
            owner = path.parent.relative_to(base).as_posix()
            if owner in bundles:
                continue
            gaps.append(f"{path.relative_to(root).as_posix()}: lies in a subfolder of the bundle \"{name}\", "
                        f"whose pack carries only the files of its own folder")
    return gaps
