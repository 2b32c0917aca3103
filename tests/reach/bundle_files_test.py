"""Planted cases of the bundle files reach check: a file in a plain subfolder of a bundle is named, by
path and bundle; a bundle's own files and a nested folder that is a bundle of its own pass."""

import json
import pathlib
import sys
import tempfile
import unittest

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "scripts" / "reach"))

import bundle_files  # noqa: E402


class BundleFilesTest(unittest.TestCase):
    def test_a_file_below_a_bundle_folder_is_named_and_its_own_files_pass(self):
        with tempfile.TemporaryDirectory() as scratch:
            root = pathlib.Path(scratch)
            files = {
                "content/bundles/Android/AssetBundleManifest.json": json.dumps({"Bundles": {"essential": {}, "essential/inner": {}}}),
                "content/bundles/essential/Shipped.json": "{}",
                "content/bundles/essential/skills/Hidden.json": "{}",
                "content/bundles/essential/inner/OwnBundle.json": "{}",
                "content/bundles/unlisted/deep/Ignored.json": "{}",
            }
            for relative, body in files.items():
                path = root / relative
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(body, encoding="utf-8")
            gaps = bundle_files.check(root)
        self.assertEqual(1, len(gaps), gaps)
        self.assertIn("content/bundles/essential/skills/Hidden.json", gaps[0])
        self.assertIn('the bundle "essential"', gaps[0])


if __name__ == "__main__":
    unittest.main()
