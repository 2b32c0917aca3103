"""Every popup setting of the popup handler names a bundle that ships, holding the popup's template.

A setting is a `PopupTemplateSettings` written under src/ with its template and bundle names (and the
handler's profanity popup, named by two fields of its own). The bundle ships when the bundles'
manifest lists it and its folder under content/bundles/ holds `<template>.json`, a scene template
whose objects include one of the template's name (the object the handler instantiates).
"""
import re

import _common

_SETTING = re.compile(r'\bPopupTemplateSettings\s+(\w+)\s*\{\s*"([^"]*)"\s*,\s*"([^"]*)"\s*\}')
_PROFANITY = (re.compile(r'\bProfanityPopupPath\s*=\s*"([^"]+)"'), re.compile(r'\bProfanityPopupBundlePath\s*=\s*"([^"]+)"'))
MANIFEST = "content/bundles/Android/AssetBundleManifest.json"


def _settings(root):
    for path, text in _common.sources(root):
        for m in _SETTING.finditer(text):
            yield path, m.group(1), m.group(2), m.group(3)
        asset, bundle = (p.search(text) for p in _PROFANITY)
        if asset and bundle:
            yield path, "ProfanityPopup", asset.group(1), bundle.group(1)


def check(root):
    manifest_path = root / MANIFEST
    shipped = set(_common.load_json(manifest_path).get("Bundles", {})) if manifest_path.is_file() else set()
    gaps = []
    for path, setting, asset, bundle in _settings(root):
        where = f"{path}: the popup setting {setting} (\"{asset}\" in \"{bundle}\")"
        if bundle not in shipped:
            gaps.append(f"{where}: the bundle is not in {MANIFEST}")
        template = root / "content" / "bundles" / bundle / f"{asset}.json"
        if not template.is_file():
            gaps.append(f"{where}: content/bundles/{bundle}/{asset}.json is not there")
            continue
        data = _common.load_json(template)
        names = [o.get("name") for o in data.get("objects", [])] if isinstance(data, dict) else []
        if asset not in names:
            gaps.append(f"{where}: content/bundles/{bundle}/{asset}.json has no object named \"{asset}\"")
    return gaps
