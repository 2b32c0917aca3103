#!/usr/bin/env python3
"""Each kind of scripts/check-reach fails on a small tree holding a planted gap, naming it, and stays quiet
about the same tree's parts that the game reaches.

Usage: check_reach_test.py CHECK_SCRIPT
"""
import json
import pathlib
import subprocess
import sys
import tempfile

COMPONENT_H = "namespace Platform {\nclass Object {};\nclass Component : public Object {};\n}\n"
WIDGETS_H = """namespace Corvane::UI {
// class Commented : public Platform::Component {};
class Placed : public Platform::Component {};
class Derived final : public Placed, public Other<int> {};
class Abstract : public Platform::Component {
    virtual void Run() = 0;
};
template <class T>
class Generic : public Platform::Component {};
class Forgotten : public Derived {};
class Local : public Platform::Component {};
class Reused : public Platform::Component {};
class Shadow : public Platform::Component {};
}
"""
TYPES_CPP = """namespace {
template <class T>
auto Wrap(const char* name) { return Platform::ComponentTypeRegistry::Register<T>(name); }
template <class P>
void Outer(const std::function<void(P&)>& fields, const char* name) { Wrap<P>(name); }
}
void RegisterAll() {
    using Alias = UI::Placed;
    Platform::ComponentTypeRegistry::Register<Alias>("Placed");
    Outer<UI::Derived>({}, "Derived");
}
// The same alias name again in another function names another class there.
void RegisterReused() {
    using Alias = UI::Reused;
    Platform::ComponentTypeRegistry::Register<Alias>("Reused");
}
// An alias named like another class registers its target only.
void RegisterShadowing() {
    using Shadow = UI::Reused;
    Platform::ComponentTypeRegistry::Register<Shadow>("ReusedAgain");
}
"""
# A wrapper private to another source registers nothing here.
OTHER_CPP = 'void RegisterMore() { Wrap<UI::Local>("Local"); }\n'
# A second component class of a registered name, and a nested helper that only shares a name.
EFFECTS_H = """namespace Corvane::Gfx {
class Placed : public Platform::Component, public IAdjuster {};
struct Holder { struct Reused final : Util::ContextStates::State {}; };
}
"""

POPUP_H = """struct PopupHandler {
    PopupTemplateSettings Shipped{"ShippedPopup", "popups/shipped"};
    PopupTemplateSettings Unlisted{"UnlistedPopup", "popups/unlisted"};
    PopupTemplateSettings Misnamed{"MisnamedPopup", "popups/misnamed"};
    std::string ProfanityPopupPath = "ProfanityPopup";
    std::string ProfanityPopupBundlePath = "popups/profanity";
};
"""
MANIFEST = {"Bundles": {"popups/shipped": {}, "popups/misnamed": {}, "popups/unlisted-elsewhere": {}}}


def template(*objects):
    return {"objects": list(objects)}


def obj(name, parent=None, *types, **fields):
    o = {"name": name, "components": [{"type": t, "fields": fields.get(t, {})} for t in types]}
    if parent:
        o["parent"] = parent
    return o


EFFECTS = template(
    obj("Ends", None, "PoolableGFXHandler"), obj("Flash", "Ends", "CvEffectShuriken"),
    obj("Childless", None, "PoolableGFXHandler"),
    obj("OnlyAnimated", None, "SimpleGFXHandler"), obj("Anim", "OnlyAnimated", "CvAnimationEffect"),
    obj("AnimatedBelowAnObject", None, "GFXOnce"), obj("Holder", "AnimatedBelowAnObject", "CvEffectObject"),
    obj("Animator", "Holder", "CvAnimationEffect"),
    obj("LineAlone", None, "PoolableGFXLineHandler"), obj("Line", "LineAlone", "CvLineRenderer"),
    obj("Curve", None, "PoolableGFXHandler", "CvCurveAnimation"),
    obj("HeldCurve", None, "PoolableGFXHandler", "CvCurveAnimation", CvCurveAnimation={"AutoDisable": False}),
    obj("Staged", None, "PoolableGFXHandler"),
    obj("Rising", "Staged", "CvAnimationEffect", "CvEffectInfo", CvEffectInfo={"Stages": [{"Duration": 0.4}]}),
    obj("Unstaged", None, "PoolableGFXHandler"), obj("Still", "Unstaged", "CvAnimationEffect", "CvEffectInfo"),
    obj("NotAnEffect", None, "SpawnPoint"))


def spawner(*, hired=True, hired_point="HiredBossSpawnPoint", guild=None, boss_point="BossSpawnPoint"):
    fields = {"BossSpawner": {"link": "Boss"}}
    if hired:
        fields["HiredBossSpawner"] = {"link": "Hired"}
    if guild is not None:
        fields["GuildBossSpawners"] = [{"link": g} for g in guild]
    return template(obj("Spawner", None, "LevelConfig", LevelConfig=fields), obj("Boss", "Spawner", boss_point),
                    obj("Hired", "Spawner", hired_point), obj("Guild", "Spawner", "GuildBossSpawnPoint"),
                    obj("Plain", "Spawner", "SpawnPoint"))


def level(id_, holder, conditions=()):
    return {"Id": id_, "SpawnersAssetBundleName": "levels/l", "SpawnersHolderName": holder,
            "LevelConditionsSerialized": list(conditions)}


KILL_GUILD = '{"$type":"KillAllGuildBossesCondition","Id":1}'
LOCATIONS = [
    {"SceneName": "Game", "Levels": [level(1, "Full"), level(2, "NoHired"), level(3, "WrongHired"),
                                     level(4, "Guild", [KILL_GUILD]), level(5, "NoGuild", [KILL_GUILD]),
                                     level(6, "BadGuild")]},
    {"SceneName": "InitialTutorial", "Levels": [level(-1, "Tutorial"), level(-2, "NoHired")]},
]

# (kind, files of the tree, lines that must be named, words that must not appear)
ASSET_MANAGER_H = """class CVAssetManager {
public:
    static Platform::Task Setup();
    static void LoadOrphan(const std::string& name);
    static Assets::BundleRequest Helper(const std::string& name,
                                        BundleAction action);
    static void SetupEssentialBundles(std::function<void()> action);
    static constexpr int SimultaneousDownloads = 10;
};
"""
ASSET_MANAGER_CPP = """Platform::Task CVAssetManager::Setup() {
    Helper("ingame/healthbars", {});
    co_return;
}
Assets::BundleRequest CVAssetManager::Helper(const std::string& name, BundleAction action) { return {}; }
void CVAssetManager::LoadOrphan(const std::string& name) {}
"""
BUNDLE_UTIL_H = "class AssetBundleUtil {\npublic:\n    static Platform::Task Init();\n};\n"
BOOT_CPP = """void Boot() {
    Start(Corvane::Assets::CVAssetManager::Setup());
    Run(&Corvane::Assets::AssetBundleUtil::Init);
    Assets::CVAssetManager::SetupEssentialBundles([] {});
}
"""


# Components with links: some remap them in a copy, some do not; a kind whose base remaps its own links
# but not the kind's; a kind that passes its base on as a template argument; a remap that leaves out
# one of its class's links.
ROWS_H = """namespace Corvane::UI {
class Badge : public Platform::Component {
public:
    Platform::ObjectRef<Sprite> Icon;
};
class Kept : public Platform::Component {
public:
    Platform::ObjectRef<Sprite> Icon;
    void RemapReferences(const Platform::CloneMap& map) override;
};
class KindBase : public Platform::Component {
public:
    Platform::ObjectRef<Sprite> Icon;
    void RemapReferences(const Platform::CloneMap& map) override { Icon = map.Map(Icon); }
};
class Kind final : public KindBase {
public:
    Platform::ObjectRef<Sprite> Extra;
};
template <class Base>
class Keyed : public Base {};
class KeyedKind final : public Keyed<KindBase> {};
class Marker : public Platform::Component {
    Platform::ObjectRef<Sprite> Icon;
};
class Entry : public Platform::Component {
    Platform::ObjectRef<Sprite> Icon;
};
class SceneOnly : public Platform::Component {
    Platform::ObjectRef<Sprite> Icon;
};
class Recorded : public Platform::Component {
    Record Data;
    // void RemapReferences(const Platform::CloneMap& map) override;
};
class Partial : public Platform::Component {
public:
    Platform::ObjectRef<Sprite> Icon;
    Platform::ObjectRef<Sprite> Frame;
    void RemapReferences(const Platform::CloneMap& map) override;
};
class LongName : public Platform::Component {
public:
    Platform::ObjectRef<Sprite> Icon;
    void RemapReferences(const Platform::CloneMap& map) override;
};
class Tabled : public Platform::Component {
public:
    Platform::ObjectRef<Sprite> Icon;
    void RemapReferences(const Platform::CloneMap& map) override;
    static Field FieldOf(int slot);
};
}
"""
ROWS_CPP = """void RegisterRows() {
    Platform::ComponentTypeRegistry::Register<UI::Badge>("Badge");
    Platform::ComponentTypeRegistry::Register<UI::Kept>("KeptRow");
    Platform::ComponentTypeRegistry::Register<UI::Kind>("Kind");
    Platform::ComponentTypeRegistry::Register<UI::KeyedKind>("KeyedKind");
    Platform::ComponentTypeRegistry::Register<UI::Marker>("Marker");
    Platform::ComponentTypeRegistry::Register<UI::Entry>("Entry");
    Platform::ComponentTypeRegistry::Register<UI::SceneOnly>("SceneOnly");
    Platform::ComponentTypeRegistry::Register<UI::Recorded>("Recorded");
    Platform::ComponentTypeRegistry::Register<UI::Partial>("Partial");
    Platform::ComponentTypeRegistry::Register<UI::LongName>("LongName");
    Platform::ComponentTypeRegistry::Register<UI::Tabled>("Tabled");
}
// A remap out of its class: one of a class named through an alias, one through a table of members, one
// that leaves out a link of its own.
void Kept::RemapReferences(const Platform::CloneMap& map) { Icon = map.Map(Icon); }
using Short = UI::LongName;
void Short::RemapReferences(const Platform::CloneMap& map) { Icon = map.Map(Icon); }
Tabled::Field Tabled::FieldOf(int slot) { return &Tabled::Icon; }
void Tabled::RemapReferences(const Platform::CloneMap& map) { this->*FieldOf(0) = map.Map(this->*FieldOf(0)); }
void Partial::RemapReferences(const Platform::CloneMap& map) {
    Icon = map.Map(Icon);
    // Frame = map.Map(Frame);
}
"""


def linked(name, parent, type_, **fields):
    o = obj(name, parent, type_)
    o["components"][0]["fields"] = {f: ({"link": v} if isinstance(v, str) else v) for f, v in fields.items()}
    return o


# A popup (copied whole), and a scene built from its template whose row template and mailbox entry the
# game copies.
COPIED_POPUP = template(obj("Popup"), obj("Icon", "Popup"), linked("A", "Popup", "Badge", Icon="Icon"),
                        linked("B", "Popup", "KeptRow", Icon="Icon"), linked("C", "Popup", "Kind", Icon="Icon", Extra="Icon"),
                        linked("D", "Popup", "KeyedKind", Icon="Icon"),
                        linked("E", "Popup", "Recorded", Data={"Points": [{"link": "Icon"}]}),
                        linked("F", "Popup", "Partial", Icon="Icon", Frame="Icon"), linked("G", "Popup", "LongName", Icon="Icon"),
                        linked("H", "Popup", "Tabled", Icon="Icon"))
SCENE = template(linked("Screen", None, "SceneOnly", Icon="Screen"), linked("Panel", "Screen", "Lister", RowTemplate="Row"),
                 obj("Row", "Screen"), linked("RowBadge", "Row", "Marker", Icon="Row"),
                 linked("Mail", "Screen", "MailBoxPanel", MailboxItem="MailEntry"), obj("MailEntry", "Screen"),
                 linked("EntryPicture", "MailEntry", "Entry", Icon="MailEntry"))

CASES = [
    ("components_registered",
     {"src/platform/engine/Component.h": COMPONENT_H, "src/ui/Widgets.h": WIDGETS_H,
      "src/game/Types.cpp": TYPES_CPP, "src/game/Other.cpp": OTHER_CPP, "src/level/Effects.h": EFFECTS_H},
     ["src/ui/Widgets.h: the component class Forgotten is no registered template type",
      "src/level/Effects.h: a second component class is named Placed (as in src/ui/Widgets.h)",
      "src/ui/Widgets.h: a second component class is named Placed (as in src/level/Effects.h)",
      "InventoryPanel is listed as a shared name but no two component classes carry it",
      "src/ui/Widgets.h: the component class Local is no registered template type",
      "src/ui/Widgets.h: the component class Shadow is no registered template type",
      "Transform is listed as kept out of the registry but is no component class"],
     ["class Placed ", "class Reused ", "named Reused", "class Derived ", "class Abstract ", "class Generic ", "class Commented ", "class Object "]),
    ("popup_bundles",
     {"src/ui/PopupHandler.h": POPUP_H, "content/bundles/Android/AssetBundleManifest.json": MANIFEST,
      "content/bundles/popups/shipped/ShippedPopup.json": template(obj("ShippedPopup")),
      "content/bundles/popups/misnamed/MisnamedPopup.json": template(obj("SomethingElse")),
      "content/bundles/popups/unlisted/UnlistedPopup.json": template(obj("UnlistedPopup"))},
     ['setting Unlisted ("UnlistedPopup" in "popups/unlisted"): the bundle is not in',
      'content/bundles/popups/misnamed/MisnamedPopup.json has no object named "MisnamedPopup"',
      "content/bundles/popups/profanity/ProfanityPopup.json is not there"],
     ["setting Shipped", "Unlisted (\"UnlistedPopup\" in \"popups/unlisted\"): content/"]),
    ("effects_end",
     {"content/bundles/fx/Effects.json": EFFECTS},
     ["the effect Childless (PoolableGFXHandler) has no child effect",
      "the effect OnlyAnimated (SimpleGFXHandler): its child Anim is on an object no child effect deactivates",
      "the effect LineAlone (PoolableGFXLineHandler): its child Line is on an object no child effect deactivates",
      "the effect HeldCurve (PoolableGFXHandler): its child HeldCurve is on an object no child effect deactivates",
      "the effect Unstaged (PoolableGFXHandler): its child Still is on an object no child effect deactivates"],
     ["effect Ends ", "effect AnimatedBelowAnObject ", "effect Curve ", "effect Staged ", "NotAnEffect"]),
    ("spawner_points",
     {"content/holder/Locations.json": LOCATIONS, "content/levels/l/Full.json": spawner(),
      "content/levels/l/NoHired.json": spawner(hired=False),
      "content/levels/l/Tutorial.json": spawner(hired=False, boss_point="InitialTutorialBossSpawnPoint"),
      "content/levels/l/WrongHired.json": spawner(hired_point="SpawnPoint"),
      "content/levels/l/Guild.json": spawner(guild=["Guild"]), "content/levels/l/NoGuild.json": spawner(),
      "content/levels/l/BadGuild.json": spawner(guild=["Guild", "Plain"])},
     ["level 2 (content/levels/l/NoHired.json): LevelConfig links no HiredBossSpawner",
      "level 3 (content/levels/l/WrongHired.json): LevelConfig's HiredBossSpawner links Hired, which carries no HiredBossSpawnPoint",
      "level 5 (content/levels/l/NoGuild.json): a KillAllGuildBossesCondition waits for guild bosses",
      "level 6 (content/levels/l/BadGuild.json): LevelConfig's GuildBossSpawners links Plain, which carries no GuildBossSpawnPoint",
      "level -2 (content/levels/l/NoHired.json): LevelConfig's BossSpawner links Boss, which carries no InitialTutorialBossSpawnPoint"],
     ["level 1 ", "level 4 ", "level -1 ", "level -2 (content/levels/l/NoHired.json): LevelConfig links no HiredBossSpawner"]),
    ("levels_music",
     {"content/holder/Locations.json": [{"Levels": [
         dict(level(1, "Full"), MusicIndex=3, AmbienceIndex=2), dict(level(2, "Full"), MusicIndex=0, AmbienceIndex=0),
         level(3, "Full"), dict(level(4, "Full"), MusicIndex=3)]}]},
     ["level 3 names no MusicIndex and no AmbienceIndex", "level 4 names no AmbienceIndex"],
     ["level 1 ", "level 2 "]),
    ("level_pointers",
     {"content/holder/Locations.json": [{"Levels": [
         dict(level(1, "Full"), OverrideNames=[{"SpawnPointName": "Plain", "OverrideNameKey": "K"}]),
         dict(level(2, "Full"), OverrideNames=[{"SpawnPointName": "Gone", "OverrideNameKey": "K"}]),
         dict(level(3, "Full"), UnitTrackers=[{"TransformName": "Boss", "TrackerIndex": 5}])]}],
      "content/levels/l/Full.json": spawner()},
     ["level 2's OverrideNames names 'Gone', which its spawner Full does not hold",
      "no shipped level fills its ObjectiveTrackers"],
     ["level 1", "level 3", "fills its UnitTrackers", "fills its OverrideNames"]),
    ("level_pointers",
     {"content/holder/Locations.json": [{"Levels": [level(1, "Full")]}], "content/levels/l/Full.json": spawner()},
     ["no shipped level fills its OverrideNames", "no shipped level fills its UnitTrackers",
      "no shipped level fills its ObjectiveTrackers"],
     []),
    ("types_met",
     {"src/level/presentation/Glow.h": "class Glow {};\n", "src/level/presentation/Shown.h": "class Shown {};\n",
      "src/level/presentation/Loaded.h": "class Loaded {};\n", "src/level/presentation/Spare.h": "class Spare {};\n",
      "src/game/Types.cpp": 'void R() {\n    Register<Glow>("Glow");\n    Register<Shown>("Shown");\n'
                            '    Register<Loaded>("Loaded");\n    Register<Spare>("Spare");\n}\n',
      "content/scenes/Level.json": template(obj("Level", None, "Glow", "Shown", "Loaded")),
      "tests/game/LevelTest.cpp": "// Glow, named in a comment only\nvoid Play() { Find<Shown>(); }\n",
      "tests/game/PresentationTemplatesTest.cpp": "void Load() { Find<Loaded>(); Find<Glow>(); }\n"},
     ["no whole-game test or road meets the placed type 'Glow'", "no whole-game test or road meets the placed type 'Loaded'"],
     ["'Shown'", "'Spare'"]),
    ("links_remapped",
     {"src/platform/engine/Component.h": COMPONENT_H, "src/ui/Rows.h": ROWS_H, "src/game/Rows.cpp": ROWS_CPP,
      "content/bundles/popups/p/Popup.json": COPIED_POPUP, "content/scenes/lair/Screen.json": SCENE},
     ["src/ui/Rows.h: Badge links Icon of 'Badge', which content/bundles/popups/p/Popup.json places where the game copies it",
      "src/ui/Rows.h: Kind links Extra of 'Kind'", "src/ui/Rows.h: Recorded links Data of 'Recorded'",
      "src/ui/Rows.h: Marker links Icon of 'Marker', which content/scenes/lair/Screen.json",
      "src/ui/Rows.h: Entry links Icon of 'Entry', which content/scenes/lair/Screen.json",
      "src/ui/Rows.h: Partial links Frame of 'Partial'"],
     ["'KeptRow'", "'KeyedKind'", "'SceneOnly'", "KindBase", "Icon of 'Kind'", "Icon, Extra", "Icon, Frame", "'LongName'", "'Tabled'"]),
    ("asset_operations",
     {"src/app/assets/CVAssetManager.h": ASSET_MANAGER_H, "src/app/assets/CVAssetManager.cpp": ASSET_MANAGER_CPP,
      "src/app/assets/AssetBundleUtil.h": BUNDLE_UTIL_H, "src/app/Boot.cpp": BOOT_CPP},
     ["CVAssetManager::LoadOrphan is an operation of the asset door no code of the game calls",
      "CVAssetManager::SetupEssentialBundles is called now: take it off the uncalled list"],
     ["::Setup ", "::Helper ", "::Init ", "SimultaneousDownloads"]),
]


def main():
    check = pathlib.Path(sys.argv[1])
    failures = []
    for kind, files, named, absent in CASES:
        with tempfile.TemporaryDirectory() as scratch:
            tree = pathlib.Path(scratch)
            for relative, body in files.items():
                path = tree / relative
                path.parent.mkdir(parents=True, exist_ok=True)
                path.write_text(body if isinstance(body, str) else json.dumps(body), encoding="utf-8")
            result = subprocess.run([sys.executable, str(check), "--only", kind, str(tree)], capture_output=True, text=True)
            out = result.stdout + result.stderr
            if result.returncode == 0:
                failures.append(f"{kind}: passed on a tree with a planted gap:\n{out}")
            for line in named:
                if line not in out:
                    failures.append(f"{kind}: does not name {line!r}:\n{out}")
            for word in absent:
                if word in out:
                    failures.append(f"{kind}: names {word!r}, which the game reaches:\n{out}")
    for failure in failures:
        print(failure)
    print(f"{len(CASES) - len({f.split(':')[0] for f in failures})} of {len(CASES)} kinds fail on their planted gaps")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
