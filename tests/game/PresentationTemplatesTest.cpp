/*
 * Exercises scene templates from three sides. JSON built in the test is parsed to see which
 * component types and field values are accepted, shipped templates are loaded and instantiated to
 * see which components they carry, and copies of instances are checked for links into their own
 * hierarchy. Most tests walk a table and name the row in the failure text, so a failing row can be
 * told from its neighbours. Parse and Load both give a result that tests as a bool, with the
 * template in Asset and the reason for a failure in Error. The last test also swaps the global
 * template lookup while it loads, and puts the old one back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "level/presentation/PoolableGFXHandler.h"
#include "level/presentation/effects/AnimTimeRandom.h"
#include "level/presentation/effects/ColliderAdjuster.h"
#include "level/presentation/effects/EquipmentSetColorSaver.h"
#include "level/presentation/effects/ParticleHelper.h"
#include "level/presentation/effects/ParticlePlaygroundSetuper.h"
#include "level/presentation/effects/UVRemaker.h"
#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "pvp/match/MinionInfo.h"
#include "screens/map/chests/OpenChestPopup.h"
#include "screens/map/entry/PowerUpPopup.h"
#include "tutorial/pvp/MultiplayerQuickplayLoseTutorialScript.h"
#include "units/core/placeables/Bomb.h"
#include "units/core/placeables/OrbHolder.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "units/npc/encounters/outposttower/OutpostTowerBossUnit.h"
#include "support/GameFixture.h"

namespace {

namespace Gfx = Corvane::Gameplay::Gfx;

// What the game registers: a template may name every presentation component the content places.
class PresentationTemplatesTest : public TestSupport::GameFixture {};

// Parsing is the whole check here: nothing is instantiated, so a name passes as soon as the parser
// accepts it with no fields given. A component the content starts to use needs its name added to
// this list to be covered.
TEST_F(PresentationTemplatesTest, EveryPresentationComponentTheContentPlacesCanBeNamed) {
    const char* names[] = {"AnimTimeRandom", "ParticleHelper", "ParticlePlaygroundSetuper", "ColliderAdjuster", "UVRemaker",
                           "EquipmentSetColorSaver", "CreateRender", "MapFollower", "TemporaryTranslateGesture",
                           "CameraResolutionHandler", "CameraDimensionsHandler", "DialogueSequenceHandler",
                           "DialogueSequenceOnBossSpawn", "DialogueSequenceOnUnitSpawn", "DialogueSequenceOnLevelFinish",
                           "InitialTutorialCutsceneHandler"};
    for (const char* name : names) {
        nlohmann::json document = nlohmann::json::parse(R"({"objects": [{"name": "Holder", "active": false, "components": []}]})");
        // The braces make nlohmann build one object, {"type": name}, which becomes the single
        // entry of the components array. The document is parsed afresh on each pass, so a rejected
        // name cannot affect the next one.
        document["objects"][0]["components"].push_back({{"type", name}});
        auto parsed = Platform::SceneTemplate::Parse(document, std::string("presentation/") + name);
        // EXPECT rather than ASSERT, so an unknown name is reported and the remaining names are
        // still tried.
        EXPECT_TRUE(parsed) << name << ": " << parsed.Error;
    }
}

// Each editing aid sits in the shipped content on the objects that use it, and loads with them as
// the game loads them (the item render rig is the lair's, in GameScenesTest).
TEST_F(PresentationTemplatesTest, EachEditingAidLoadsWithTheShippedObjectThatCarriesIt) {
    Platform::AssetLoader::ResetContentRoot();
    const struct {
        const char* folder;
        const char* name;
        const char* component;
        // A lambda without captures converts to a plain function pointer, which lets one table
        // hold lookups for different component classes. The component text beside it serves the
        // failure message alone, so the two must be kept in step by hand.
        bool (*carries)(Platform::GameObject&);
    } rows[] = {
        {"levels/swamp/units", "Hero", "AnimTimeRandom", [](Platform::GameObject& o) { return o.GetComponentInChildren<Gfx::AnimTimeRandom>(true) != nullptr; }},
        {"levels/swamp/units", "Hero", "ColliderAdjuster", [](Platform::GameObject& o) { return o.GetComponentInChildren<Gfx::ColliderAdjuster>(true) != nullptr; }},
        {"levels/swamp/units", "Champion", "EquipmentSetColorSaver", [](Platform::GameObject& o) { return o.GetComponentInChildren<Gfx::EquipmentSetColorSaver>(true) != nullptr; }},
        {"levels/swamp/units", "Champion", "UVRemaker", [](Platform::GameObject& o) { return o.GetComponentInChildren<Gfx::UVRemaker>(true) != nullptr; }},
        {"boss/mage", "GFX-Mage-Any-AreaBlast", "ParticleHelper", [](Platform::GameObject& o) { return o.GetComponentInChildren<Gfx::ParticleHelper>(true) != nullptr; }},
        {"boss/mage", "GFX-Mage-Any-AreaBlast", "ParticlePlaygroundSetuper", [](Platform::GameObject& o) { return o.GetComponentInChildren<Gfx::ParticlePlaygroundSetuper>(true) != nullptr; }},
    };
    for (const auto& row : rows) {
        auto loaded = Platform::SceneTemplate::Load(row.folder, row.name);
        // ASSERT leaves the whole test, not just this row: the rows after a template that fails to
        // load are not tried. The two checks come before the copy is used because the lookup takes
        // it by reference.
        ASSERT_TRUE(loaded) << row.folder << "/" << row.name << ": " << loaded.Error;
        Platform::GameObject* copy = loaded.Asset->Instantiate();
        ASSERT_NE(copy, nullptr) << row.name;
        EXPECT_TRUE(row.carries(*copy)) << row.name << " carries no " << row.component;
        // The copy belongs to the test, so it is destroyed before the next row. Hero and Champion
        // are loaded twice, once per component looked for.
        Platform::Object::Destroy(copy);
    }
}

// A scene object may carry a minion's catalogue row in place; a row of the wrong shape fails the template.
TEST_F(PresentationTemplatesTest, AMinionInfoCarriesTheCatalogueRowItsTemplateGives) {
    // The catalogue row is nested under the field name Info, and its keys are the ones read back
    // from info->Info below. The four values cover two integers, a string and a boolean.
    nlohmann::json document = nlohmann::json::parse(R"({"objects": [{"name": "Minion", "components": [
        {"type": "MinionInfo", "fields": {"Info": {"Id": 12, "ArchetypeId": 4, "NameKey": "MinionMageKey", "Exclusive": true}}}]}]})");
    auto parsed = Platform::SceneTemplate::Parse(document, "pvp/MinionInfo");
    ASSERT_TRUE(parsed) << parsed.Error;
    Platform::GameObject* copy = parsed.Asset->Instantiate();
    ASSERT_NE(copy, nullptr);
    auto* info = copy->GetComponent<Corvane::Multiplayer::MinionInfo>();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Info.Id, 12);
    EXPECT_EQ(info->Info.ArchetypeId, 4);
    EXPECT_EQ(info->Info.NameKey, "MinionMageKey");
    EXPECT_TRUE(info->Info.Exclusive);
    Platform::Object::Destroy(copy);
    // The document is the one that was accepted above with a single value changed, from the number
    // 12 to a string. The refusal can therefore come from nothing but the type of Id.
    document["objects"][0]["components"][0]["fields"]["Info"]["Id"] = "twelve";
    EXPECT_FALSE(Platform::SceneTemplate::Parse(document, "pvp/MinionInfo")) << "a row of the wrong shape";
}

}  // namespace

namespace {

// Every effect, sound and animation component a template may name, and the fields whose
// values the game cannot use fail the template's load naming what is wrong.
TEST_F(PresentationTemplatesTest, EveryEffectAndSoundComponentCanBeNamedAndAnUnusableFieldFailsTheLoad) {
    // These names are tried without fields, so they show that the type is known and that its
    // defaults parse. What a field may hold is the business of the second table.
    const char* names[] = {"AnimGFXTrigger", "AnimationMessager", "CvAnimatedObject", "CvAnimationEffect", "CvCurveAnimation",
                           "CvEffectInfo", "CvEffectObject", "CvEffectShuriken", "CvLineRenderer", "CvLineUvAnimation",
                           "CvTrailUvAnimation", "CvUvAnimation", "CvPositionAnimation", "CvRotationAnimation", "CvScaleAnimation",
                           "GFXHide", "GFXLineRenderer", "GFXLoop", "GFXOnce", "GFXRepeater", "LineGfx", "TrailAnimGFXTrigger",
                           "SimpleUVAnimator", "ParticleSystemController", "PoolableGFXLineHandler", "MeshNormalRecalculator",
                           "SimpleGFXHandler", "ParticleSystem", "LineRenderer", "TrailRenderer", "PlaylistController",
                           "SoundGroupManager", "BossSoundConfiguration"};
    for (const char* name : names) {
        nlohmann::json document = nlohmann::json::parse(R"({"objects": [{"name": "Holder", "active": false, "components": []}]})");
        document["objects"][0]["components"].push_back({{"type", name}});
        auto parsed = Platform::SceneTemplate::Parse(document, std::string("effects/") + name);
        EXPECT_TRUE(parsed) << name << ": " << parsed.Error;
    }
    const struct {
        const char* Component;
        const char* Fields;
        // Text that must occur somewhere in the error. It is matched as a case-sensitive
        // substring, so rewording a parser message can fail a row even though the template is
        // still refused.
        const char* Named;
    } bad[] = {
        {"CvCurveAnimation", R"({"CurveList": [{"AnimationType": 9}]})", "curve type"},
        {"CvCurveAnimation", R"({"CurveList": [{"AnimationCurve": 3}]})", "curve"},
        {"CvScaleAnimation", R"({"Stages": [{"CurveList": [{"Speed": 1}]}]})", "Speed"},
        {"CvEffectInfo", R"({"Stages": [{"Length": 1}]})", "Length"},
        {"PoolableGFXHandler", R"({"ScheduledSounds": [{"SoundGroupName": "Hit", "Volume": 1}]})", "Volume"},
        {"GFXOnce", R"({"AdditionalSounds": [{"Pitch": 1}]})", "Pitch"},
        {"PlaylistController", R"({"Clips": [{"ClipLength": 3}]})", "Name"},
        {"SimpleUVAnimator", R"({"UVOffsetSpeed": [1]})", "[x, y]"},
        {"LineGfx", R"({"TimeToLive": -1})", "time to live"},
    };
    // For example, LineGfx is given a TimeToLive of -1: Parse has to fail, and its error has to
    // contain "time to live". A refusal for some unrelated reason passes the first check and fails
    // the second.
    for (const auto& row : bad) {
        nlohmann::json document = nlohmann::json::parse(R"({"objects": [{"name": "Holder", "active": false, "components": []}]})");
        // Two pairs that each start with a string become one object with the keys type and fields,
        // added as one component. Fields must itself be valid JSON, because nlohmann throws on
        // malformed text before the template parser sees it.
        document["objects"][0]["components"].push_back({{"type", row.Component}, {"fields", nlohmann::json::parse(row.Fields)}});
        auto parsed = Platform::SceneTemplate::Parse(document, "effects/bad");
        EXPECT_FALSE(parsed) << row.Component << " " << row.Fields;
        EXPECT_NE(parsed.Error.find(row.Named), std::string::npos) << row.Component << ": " << parsed.Error;
    }
}

// The game copies what a popup's bundle keeps, a tutorial's prefab and the loaded boss templates: each
// shipped link a copy follows names the copy's own part, never the one of what it was copied from.
TEST_F(PresentationTemplatesTest, ACopyOfAShippedTemplateFollowsItsOwnParts) {
    Platform::AssetLoader::ResetContentRoot();
    using Links = std::vector<const Platform::Component*>;
    const struct {
        const char* Folder;
        const char* Name;
        // Gives the components that the links of one object point at, in a fixed order. The same
        // function is run on the original and on the copy, so equal indexes stand for the same
        // link.
        Links (*Linked)(Platform::GameObject&);
    } rows[] = {
        {"bundles/popups/openchest", "OpenChestPopup",
         [](Platform::GameObject& o) {
             return Links{o.GetComponentInChildren<Corvane::GUI::Panels::OpenChestPopup>(true)->MinionFormationDummy.Get()};
         }},
        {"bundles/popups/powerup", "PowerUpPopup",
         [](Platform::GameObject& o) {
             auto* popup = o.GetComponentInChildren<Corvane::GUI::Panels::PowerUpPopup>(true);
             // These two links name game objects rather than components, so their transforms stand
             // in for them and fit the common list of component pointers.
             return Links{&popup->ConsumablePrefab.Get()->GetTransform(), &popup->MoreButtonPrefab.Get()->GetTransform()};
         }},
        {"bundles/tutorials/interfaces", "Multiplayer-Quickplay-Lose-Tutorial.prefab",
         [](Platform::GameObject& o) {
             return Links{o.GetComponentInChildren<Corvane::Tutorials::MultiplayerQuickplayLoseTutorialScript>(true)->RightCenterAnchor.Get()};
         }},
        {"boss/templates", "ArcherBomb",
         [](Platform::GameObject& o) {
             auto* bomb = o.GetComponentInChildren<Corvane::Gameplay::Placeables::Bomb>(true);
             return Links{bomb->TriggerGFX, bomb->ExplosionGFX};
         }},
        {"boss/templates", "MageOrb",
         [](Platform::GameObject& o) { return Links{o.GetComponentInChildren<Corvane::Gameplay::Placeables::OrbHolder>(true)->ExplosionGFX}; }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.Name);
        auto loaded = Platform::SceneTemplate::Load(row.Folder, row.Name);
        ASSERT_TRUE(loaded) << loaded.Error;
        Platform::GameObject* original = loaded.Asset->Instantiate();
        ASSERT_NE(original, nullptr);
        // The original is switched off before it is copied, and both then exist side by side while
        // their links are compared.
        original->SetActive(false);
        Platform::GameObject* copy = Platform::Object::Instantiate(original);
        const Links originals = row.Linked(*original);
        const Links copied = row.Linked(*copy);
        // The loop indexes both lists with one counter, so their sizes must agree first.
        ASSERT_EQ(copied.size(), originals.size());
        for (std::size_t i = 0; i < copied.size(); ++i) {
            ASSERT_NE(copied[i], nullptr) << "link " << i;
            // The two checks rule out different mistakes. A link still naming the original's part
            // is outside the copy's hierarchy and equal to the original's pointer, so it fails
            // both; a link to some third object differs from the original's but fails this one.
            EXPECT_TRUE(copied[i]->GetGameObject()->GetTransform().IsChildOf(&copy->GetTransform())) << "link " << i;
            EXPECT_NE(copied[i], originals[i]) << "link " << i;
        }
        Platform::Object::Destroy(copy);
        Platform::Object::Destroy(original);
        // Runs a frame after both objects are destroyed and before the next row loads its
        // template.
        Step();
    }
}

// The shipped tower boss of the swamp loads with its effects from the level's own folder, its burning
// ground a pooled effect the scene pool can bake.
TEST_F(PresentationTemplatesTest, TheShippedTowerBossLoadsWithTheLevelsEffects) {
    using Corvane::Gameplay::Unit::Npc::NpcTemplateTypes;
    // The lookup is global, so the previous one is kept to be restored after the load.
    const auto before = NpcTemplateTypes::Templates;
    // Keeps the effect templates alive, since the lookup below hands out bare pointers to their
    // prototypes. Growth of the vector moves the shared pointers and not the templates, so
    // pointers given out earlier stay valid.
    std::vector<std::shared_ptr<Platform::SceneTemplate>> effects;
    NpcTemplateTypes::Templates = [&effects](std::string_view name) -> Platform::GameObject* {
        auto loaded = Platform::SceneTemplate::Load("levels/swamp", name);
        // An effect that is not found is answered with null, and the checks on the boss's links
        // below then show which one is absent.
        if (!loaded) return nullptr;
        effects.push_back(std::move(loaded.Asset));
        return effects.back()->Prototype();
    };
    auto loaded = Platform::SceneTemplate::Load("levels/swamp", "units/OutpostTowerBoss");
    // Restored before the first ASSERT, which could leave the test early. The replacement refers
    // to the local effects vector and would dangle if it stayed installed after the test returned.
    NpcTemplateTypes::Templates = before;
    ASSERT_TRUE(loaded) << loaded.Error;
    auto* boss = loaded.Asset->Instantiate()->GetComponent<Corvane::Gameplay::Unit::Encounters::OutpostTowerBossUnit>();
    ASSERT_NE(boss, nullptr);
    EXPECT_NE(boss->ExplosiveAoE.Definition.Projectile.Arc.Get(), nullptr);
    Platform::GameObject* burning = boss->ExplosiveAoE.Definition.AoEGfx.Get();
    ASSERT_NE(burning, nullptr);
    EXPECT_NE(burning->GetComponent<Corvane::Gameplay::Gfx::PoolableGFXHandler>(), nullptr) << "the burning ground is a pooled effect";
    // The count is asserted before the first entry is read, since indexing an empty vector is
    // undefined.
    ASSERT_EQ(boss->SeekerAttack.size(), 1u);
    EXPECT_NE(boss->SeekerAttack[0].Definition.Projectile.Line.Get(), nullptr);
    EXPECT_GT(boss->TransitionTime, 0.0f);
    EXPECT_GT(boss->WaypointComponent.Definition.Cooldown, 0.0f);
}

}  // namespace
