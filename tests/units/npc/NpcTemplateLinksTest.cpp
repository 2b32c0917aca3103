/*
 * Loads unit templates from JSON text and checks that the asset names in them end up as links to
 * the right objects. NpcTemplateTypes asks its Templates function for each name; the fixture
 * answers from a map of dormant objects and counts the questions. One test covers links that
 * resolve, one covers names that must fail the load with a useful message, and one a summoner that
 * names itself. The last follows a link inside a template into its clones. The lookup is shared
 * state, so it has to be set before parsing and emptied after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/assets/SceneTemplate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/entities/DummyReferenceType.h"
#include "units/npc/archetypes/MeleeBasicRangedSeekerDotSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffMoveAoEUnit.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/archetypes/NecromancerBoss.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "units/npc/archetypes/RangedInstantRaySelfBuffSummonUnit.h"
#include "units/npc/archetypes/RangedLineMultipleLineAboveUnit.h"
#include "units/npc/archetypes/RangedSeekerExplosiveUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerSelfBuffChainHealUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleSelfBuffPlaceBombUnit.h"
#include "units/npc/archetypes/RangedSeekerRayDrainCastedAreaContinuousUnit.h"
#include "units/npc/archetypes/StationaryContinuousLineUnit.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;
using Platform::GameObject;

// Unit templates that name their effects, projectiles, bombs and summons by asset name, resolved
// through the level's lookup.
class NpcTemplateLinksTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::NpcLevel>();
        NpcTemplateTypes::Register();
        // Answers null for an unknown name, which the loader has to turn into a failed load. The
        // map is keyed by std::string without a transparent comparison, hence the conversion from
        // the view.
        NpcTemplateTypes::Templates = [this](std::string_view name) -> GameObject* {
            ++lookups;
            auto found = templates.find(std::string(name));
            return found == templates.end() ? nullptr : found->second;
        };
    }
    void TearDown() override {
        // The function holds a pointer to this fixture, so it is emptied first, before anything it
        // relies on goes away.
        NpcTemplateTypes::Templates = {};
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }

    // Makes a named object and enters it in the map, so a later load can find it. It is kept
    // inactive because it serves as a model to copy and takes no part in the level itself.
    GameObject* Template(const std::string& name) {
        auto* go = GameObject::Create(name);
        go->SetActive(false);
        templates[name] = go;
        return go;
    }

    // Wraps one component in a scene named "Linked", parses it and returns the component of a
    // fresh instance. Null means the parse failed, with the reason in error if one was passed, or
    // that the instance has no T.
    template <class T>
    T* Load(const std::string& fields, const std::string& type, std::string* error = nullptr) {
        // Plain text joining: fields has to be a complete JSON object, and type goes in unescaped.
        // The closing braces at the end match the ones opened in the first piece.
        const std::string text = R"({"objects": [{"name": "Linked", "components": [{"type": ")" + type + R"(", "fields": )" + fields + "}]}]}";
        auto loaded = Platform::SceneTemplate::Parse(nlohmann::json::parse(text), "Linked");
        if (!loaded) {
            if (error != nullptr) *error = loaded.Error;
            return nullptr;
        }
        return loaded.Asset->Instantiate()->GetComponent<T>();
    }

    std::unique_ptr<TestSupport::NpcLevel> level;
    std::map<std::string, GameObject*> templates;
    // Counts every question put to the lookup; the self-summoning test relies on it to show that
    // loading stopped early.
    int lookups = 0;
};

TEST_F(NpcTemplateLinksTest, EverySkillsEffectAndProjectileNamedInJsonIsTheLevelsTemplate) {
    // Each link within a case expects a different object, so two links that were mixed up would be
    // noticed.
    for (const char* name : {"FX_Slash", "FX_Death", "Arrow", "Lob", "Boulder", "FX_Roar", "Bomb", "FX_Plant", "Ray", "FX_Poison",
                             "FX_Summon", "FX_Area", "FX_Glow", "Shard", "Meteor", "Laser", "FX_Taunt", "FX_Mend"}) {
        Template(name);
    }
    auto* skeleton = Template("Skeleton");
    // ToSpawn refers to a unit and not to a bare object, so the summoned template needs a unit
    // component to resolve.
    skeleton->AddComponent<MeleeBasicUnit>();

    // Cast blocks shared by the cases. This one names no effect, so any effect found in a case
    // comes from that case's own fields; the next one adds FX_Slash.
    const std::string cast = R"({"Animation": "A", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.5}]})";
    const std::string fxCast = R"({"Animation": "A", "ClipDuration": 1, "Gfx": "FX_Slash"})";

    // Pairs a reader, which digs one link out of a loaded instance, with the name of the template
    // it should point at.
    struct Link {
        std::function<GameObject*(GameObject&)> Of;
        const char* Expected;
    };
    // Type is text, as it stands in the JSON, while the readers know the C++ type; the two have to
    // name the same unit, or GetComponent finds nothing to read.
    struct Case {
        const char* What;
        const char* Type;
        std::string Fields;
        std::vector<Link> Links;
    };
    // Each entry covers the kinds of link one unit type adds, so a new linked field needs an entry
    // here to be checked. The field texts close and reopen raw strings around cast, which makes
    // the braces at each seam easy to unbalance.
    const std::vector<Case> cases = {
        {"a melee unit's cast effect and death effect", "MeleeBasicUnit",
         R"({"DeathGfx": "FX_Death", "Attacks": [{"Cast": )" + fxCast + "}]}",
         {{[](GameObject& go) { return go.GetComponent<MeleeBasicUnit>()->Attacks[0].Definition.Cast.Gfx.Get(); }, "FX_Slash"},
          {[](GameObject& go) { return go.GetComponent<MeleeBasicUnit>()->BasicComponents.Alive.DeathGfx.Get(); }, "FX_Death"}}},
        {"a seeker's straight and arcing projectiles, an explosive's arc", "RangedSeekerExplosiveUnit",
         R"({"Attacks": [{"Projectile": {"Line": "Arrow", "Arc": "Lob"}, "Cast": )" + cast + R"(}],
             "Explosive": {"SpecificComponentId": 1, "Projectile": {"Arc": "Boulder"}, "Cast": )" + cast + "}}",
         {{[](GameObject& go) { return go.GetComponent<RangedSeekerExplosiveUnit>()->Attacks[0].Definition.Projectile.Line.Get(); }, "Arrow"},
          {[](GameObject& go) { return go.GetComponent<RangedSeekerExplosiveUnit>()->Attacks[0].Definition.Projectile.Arc.Get(); }, "Lob"},
          {[](GameObject& go) { return go.GetComponent<RangedSeekerExplosiveUnit>()->Explosive.Definition.Projectile.Arc.Get(); }, "Boulder"}}},
        {"a volley's projectile, a buff's effect, a bomb and its laying effect", "RangedSeekerMultipleSelfBuffPlaceBombUnit",
         R"({"Attacks": [{"Cast": )" + cast + R"(}],
             "Multiple": {"SpecificComponentId": 2, "Projectile": {"Line": "Arrow"}, "Cast": {"Animation": "Volley"}},
             "Buff": {"Cast": {"Animation": "Roar", "Gfx": "FX_Roar"}},
             "Bomb": {"SpecificComponentId": 1, "BombToPlace": "Bomb", "Cast": {"Animation": "Plant", "Gfx": "FX_Plant"}}})",
         {{[](GameObject& go) { return go.GetComponent<RangedSeekerMultipleSelfBuffPlaceBombUnit>()->Multiple.Definition.Projectile.Line.Get(); }, "Arrow"},
          {[](GameObject& go) { return go.GetComponent<RangedSeekerMultipleSelfBuffPlaceBombUnit>()->Buff.Definition.Cast.Gfx.Get(); }, "FX_Roar"},
          {[](GameObject& go) { return go.GetComponent<RangedSeekerMultipleSelfBuffPlaceBombUnit>()->Bomb.Definition.BombToPlace.Get(); }, "Bomb"},
          {[](GameObject& go) { return go.GetComponent<RangedSeekerMultipleSelfBuffPlaceBombUnit>()->Bomb.Definition.Cast.Gfx.Get(); }, "FX_Plant"}}},
        {"an instant ray's line, a summon's unit and its appearing effect", "RangedInstantRaySelfBuffSummonUnit",
         R"({"Attacks": [{"Gfx": "Ray", "StartWidth": 0.5, "Cast": )" + cast + R"(}],
             "Summons": [{"ToSpawn": "Skeleton", "SpawnGfx": "FX_Summon", "Cast": )" + cast + R"(}],
             "Buff": {"Cast": )" + cast + "}}",
         {{[](GameObject& go) { return go.GetComponent<RangedInstantRaySelfBuffSummonUnit>()->Attacks[0].Definition.Attack.Gfx.Gfx.Get(); }, "Ray"},
          {[](GameObject& go) {
               // The link holds the unit component, so its game object is fetched for the
               // comparison. An empty link gives null and fails the check instead of being
               // dereferenced.
               auto* to = go.GetComponent<RangedInstantRaySelfBuffSummonUnit>()->Summons[0].Definition.SpawnPoint.ToSpawn.Get();
               return to != nullptr ? to->GetGameObject() : nullptr;
           },
           "Skeleton"},
          {[](GameObject& go) { return go.GetComponent<RangedInstantRaySelfBuffSummonUnit>()->Summons[0].Definition.SpawnGfx.Get(); }, "FX_Summon"}}},
        {"a poison shot's projectile and the poison's look", "MeleeBasicRangedSeekerDotSelfBuffUnit",
         R"({"Attacks": [{"Cast": )" + cast + R"(}], "Buff": {"Cast": )" + cast + R"(},
             "RangedSeekerDot": {"Projectile": {"Arc": "Lob"}, "Dot": {"DamageInterval": 1, "Gfx": "FX_Poison", "DummyReferenceType": 1},
                                 "Cast": )" + cast + "}}",
         {{[](GameObject& go) { return go.GetComponent<MeleeBasicRangedSeekerDotSelfBuffUnit>()->RangedSeekerDot.Definition.Projectile.Arc.Get(); }, "Lob"},
          {[](GameObject& go) { return go.GetComponent<MeleeBasicRangedSeekerDotSelfBuffUnit>()->RangedSeekerDot.Definition.Dot.Gfx.Gfx.Get(); }, "FX_Poison"}}},
        {"a drain's ray, a warmed-up area's glow and ground effect", "RangedSeekerRayDrainCastedAreaContinuousUnit",
         R"({"Attacks": [{"Cast": )" + cast + R"(}], "Drain": {"Gfx": "Ray", "Cast": )" + cast + R"(},
             "CastedArea": {"AreaGfx": "FX_Area", "WarmUp": {"Animation": "Charge", "Gfx": "FX_Glow"}, "Cast": )" + cast + "}}",
         {{[](GameObject& go) { return go.GetComponent<RangedSeekerRayDrainCastedAreaContinuousUnit>()->Drain.Definition.Attack.Gfx.Gfx.Get(); }, "Ray"},
          {[](GameObject& go) { return go.GetComponent<RangedSeekerRayDrainCastedAreaContinuousUnit>()->CastedArea.Definition.AreaGfx.Get(); }, "FX_Area"},
          {[](GameObject& go) { return go.GetComponent<RangedSeekerRayDrainCastedAreaContinuousUnit>()->CastedArea.Definition.WarmUp.Gfx.Get(); }, "FX_Glow"}}},
        {"a ray heal's and a chain heal's rays", "RangedSeekerHealerSelfBuffChainHealUnit",
         R"({"Attacks": [{"Cast": )" + cast + R"(}], "Heal": {"Gfx": "FX_Mend"}, "Buff": {"Cast": )" + cast + R"(},
             "ChainHeal": {"Gfx": "Ray", "Cast": )" + cast + "}}",
         {{[](GameObject& go) { return go.GetComponent<RangedSeekerHealerSelfBuffChainHealUnit>()->Heal.Definition.Healing.Gfx.Gfx.Get(); }, "FX_Mend"},
          {[](GameObject& go) { return go.GetComponent<RangedSeekerHealerSelfBuffChainHealUnit>()->ChainHeal.Definition.Healing.Gfx.Gfx.Get(); }, "Ray"}}},
        {"a line shot's projectile and the drops from above", "RangedLineMultipleLineAboveUnit",
         R"({"Attacks": [{"Cast": )" + cast + R"(}], "CastedLine": {"LineProjectile": "Shard", "Cast": )" + cast + R"(},
             "MultipleAbove": {"Projectile": "Meteor", "Cast": )" + cast + "}}",
         {{[](GameObject& go) { return go.GetComponent<RangedLineMultipleLineAboveUnit>()->CastedLine.Definition.LineProjectile.Get(); }, "Shard"},
          {[](GameObject& go) { return go.GetComponent<RangedLineMultipleLineAboveUnit>()->MultipleAbove.Definition.Projectile.Get(); }, "Meteor"}}},
        {"the necromancer's warmed-up circle", "NecromancerBoss",
         R"({"WarmupInstantDamage": {"AreaGfx": "FX_Area", "WarmUp": {"Animation": "Charge", "Gfx": "FX_Glow"}, "Cast": )" + cast + "}}",
         {{[](GameObject& go) { return go.GetComponent<NecromancerBoss>()->WarmupInstantDamage.Definition.AreaGfx.Get(); }, "FX_Area"},
          {[](GameObject& go) { return go.GetComponent<NecromancerBoss>()->WarmupInstantDamage.Definition.WarmUp.Gfx.Get(); }, "FX_Glow"}}},
        {"a turret's line", "StationaryContinuousLineUnit", R"({"Attacks": [{"LineProjectile": "Laser", "Cast": )" + cast + "}]}",
         {{[](GameObject& go) { return go.GetComponent<StationaryContinuousLineUnit>()->Attacks[0].Definition.LineProjectile.Get(); }, "Laser"}}},
        {"a held taunt's look", "MeleeBasicSelfBuffMoveAoEUnit",
         R"({"Attacks": [{"Cast": )" + cast + R"(}], "Buff": {"Cast": )" + cast + R"(},
             "Taunt": {"EffectToApply": {"Chance": 0.5, "Duration": 3, "Gfx": "FX_Taunt"}, "Cast": )" + cast + "}}",
         {{[](GameObject& go) { return go.GetComponent<MeleeBasicSelfBuffMoveAoEUnit>()->Taunt.Definition.EffectToApply.Gfx.Gfx.Get(); }, "FX_Taunt"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        // Parsed here and not through Load, which needs the component type at compile time, while
        // a case carries it as text.
        const std::string text = R"({"objects": [{"name": "Linked", "components": [{"type": ")" + std::string(c.Type) + R"(", "fields": )" + c.Fields + "}]}]}";
        auto loaded = Platform::SceneTemplate::Parse(nlohmann::json::parse(text), "Linked");
        // An assertion, since without an asset there is nothing to instantiate; a failed load ends
        // the whole test, cases after it included.
        ASSERT_TRUE(loaded) << loaded.Error;
        GameObject* instance = loaded.Asset->Instantiate();
        for (const Link& link : c.Links) {
            // Compares addresses, so an equal-looking copy would not pass. Using at matters as
            // well: it throws for a name not in the map, where the index operator would add a null
            // that an empty link would match.
            EXPECT_EQ(link.Of(*instance), templates.at(link.Expected)) << "expected " << link.Expected;
        }
    }
    // Held weakly: a template gone leaves the link empty rather than dangling.
    auto* shooter = Load<RangedSeekerExplosiveUnit>(R"({"Attacks": [{"Projectile": {"Line": "Arrow"}, "Cast": )" + cast + "}]}",
                                                    "RangedSeekerExplosiveUnit");
    ASSERT_NE(shooter, nullptr);
    // Destroys at once and not at the end of a frame, since no step runs before the next check.
    Platform::Object::DestroyImmediate(templates.at("Arrow"));
    EXPECT_EQ(shooter->Attacks[0].Definition.Projectile.Line.Get(), nullptr);
}

TEST_F(NpcTemplateLinksTest, ANameTheLevelCannotGiveFailsTheUnitsLoadNamingIt) {
    // Both names exist, so neither is refused as unknown. FX_Slash keeps the shared cast valid,
    // leaving the field under test as the cause of failure, and NotAUnit fails for lacking a unit
    // component.
    Template("FX_Slash");
    Template("NotAUnit");
    const std::string cast = R"({"Animation": "A", "Gfx": "FX_Slash"})";
    struct Case {
        const char* What;
        const char* Type;
        std::string Fields;
        // The text the error has to contain: the asset name when the lookup or the unit check
        // refuses it, or the field's key when the value is no usable name, as with the number 3
        // under "Line".
        const char* Named;
    };
    const std::vector<Case> cases = {
        {"an unknown effect", "MeleeBasicUnit", R"({"Attacks": [{"Cast": {"Animation": "A", "Gfx": "FX_Missing"}}]})", "FX_Missing"},
        {"an unknown projectile", "RangedSeekerExplosiveUnit", R"({"Attacks": [{"Projectile": {"Line": "Nope"}, "Cast": )" + cast + "}]}", "Nope"},
        {"a projectile that is not a name", "RangedSeekerExplosiveUnit", R"({"Attacks": [{"Projectile": {"Line": 3}, "Cast": )" + cast + "}]}", "Line"},
        {"a projectile list that is not an object", "RangedSeekerExplosiveUnit", R"({"Attacks": [{"Projectile": "Arrow", "Cast": )" + cast + "}]}",
         "Projectile"},
        {"an empty name", "MeleeBasicUnit", R"({"DeathGfx": ""})", "DeathGfx"},
        {"a summon that is not a unit", "RangedInstantRaySelfBuffSummonUnit",
         R"({"Attacks": [{"Cast": )" + cast + R"(}], "Summons": [{"ToSpawn": "NotAUnit", "Cast": )" + cast + R"(}], "Buff": {"Cast": )" + cast + "}}",
         "NotAUnit"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        std::string error;
        // Entity serves as a common type for all the units here. Null alone could also mean a
        // missing component, so the messages below are what prove that the load was refused, and
        // for which name.
        EXPECT_EQ(Load<Entity>(c.Fields, c.Type, &error), nullptr);
        // The message has to say which template failed as well as what was wrong in it.
        EXPECT_NE(error.find("Linked"), std::string::npos) << error;
        EXPECT_NE(error.find(c.Named), std::string::npos) << error;
    }
    // Without a level to look names up in, every name is refused.
    NpcTemplateTypes::Templates = {};
    std::string error;
    // FX_Slash is still in the fixture's map, so this refusal comes from the emptied lookup alone.
    EXPECT_EQ(Load<Entity>(R"({"Attacks": [{"Cast": )" + cast + "}]}", "MeleeBasicUnit", &error), nullptr);
    EXPECT_NE(error.find("FX_Slash"), std::string::npos) << error;
}

TEST_F(NpcTemplateLinksTest, ASummonerThatSummonsItselfFailsInsteadOfLoadingForEver) {
    // The level loads a named template when first asked; a summoner naming itself would ask again
    // from inside its own load.
    std::vector<std::shared_ptr<Platform::SceneTemplate>> loadedByLevel;
    // Replaces the fixture's lookup with one that loads on demand. It refers to locals of this
    // test, which is fine as long as nothing loads between the end of the test and TearDown, where
    // it is emptied.
    NpcTemplateTypes::Templates = [&](std::string_view name) -> GameObject* {
        ++lookups;
        if (lookups > 10) return nullptr;  // the guard under test must stop it long before
        // Whatever name is asked for, the answer is a summoner that summons that same name, so a
        // loader without a guard would come back here from inside each parse.
        const std::string text = R"({"objects": [{"name": ")" + std::string(name) + R"(", "components": [{"type": "RangedInstantRaySelfBuffSummonUnit",
            "fields": {"Summons": [{"ToSpawn": ")" + std::string(name) + R"(", "Cast": {"Animation": "S"}}]}}]}]})";
        auto loaded = Platform::SceneTemplate::Parse(nlohmann::json::parse(text), std::string(name));
        // Passes a failed inner load on as an unknown name, which makes the outer load fail as
        // well.
        if (!loaded) return nullptr;
        // The prototype returned below belongs to the asset, so the asset has to be kept alive
        // beyond this call.
        loadedByLevel.push_back(loaded.Asset);
        return loadedByLevel.back()->Prototype();
    };
    std::string error;
    // The first request for "Lich" raises lookups to 1 and parses a summoner that wants "Lich"
    // again. That inner request is refused without another lookup, the inner parse fails, null
    // comes back, and the outer error names "Lich".
    EXPECT_EQ(Load<Entity>(R"({"Summons": [{"ToSpawn": "Lich", "Cast": {"Animation": "S"}}]})", "RangedInstantRaySelfBuffSummonUnit", &error), nullptr);
    EXPECT_NE(error.find("Lich"), std::string::npos) << error;
    EXPECT_EQ(lookups, 1) << "the nested load stops at the name already being looked up";
}

}  // namespace

namespace {

// A unit speaks from its model's dialogue point; a clone made from the dormant template (as the scene
// pool makes its units) speaks from its own, so a bubble follows the unit that speaks and never the
// template's hidden model nor a unit gone back to its pool.
TEST_F(NpcTemplateLinksTest, AUnitsDialoguePointIsItsModelsAndEachClonesItsOwn) {
    // The objects form a chain from Champion through Model to Mouth, and the dialogue point refers
    // to Mouth by its name within the same template.
    auto loaded = Platform::SceneTemplate::Parse(nlohmann::json::parse(R"({"objects": [
        {"name": "Champion", "components": [{"type": "MeleeBasicUnit", "fields": {"DialoguePoint": {"link": "Mouth"}}}]},
        {"name": "Model", "parent": "Champion"},
        {"name": "Mouth", "parent": "Model", "position": [0, 2, 0]}]})"),
                                                 "Champion");
    ASSERT_TRUE(loaded) << loaded.Error;
    // Goes through DummyUtil, so the test sees the reference as DummyUtil reports it and not the
    // raw field. The result may be null, hence the checks before it is used.
    auto mouthOf = [](const MeleeBasicUnit& unit) {
        return DummyUtil::GetReference(unit.BasicComponents.Dummy, DummyReferenceType::DummyDialogue);
    };
    // Belongs to the loaded asset, so loaded has to stay alive for as long as the prototype is
    // compared with its clones.
    const auto* prototype = loaded.Asset->Prototype()->GetComponent<MeleeBasicUnit>();
    ASSERT_NE(prototype, nullptr);
    ASSERT_NE(mouthOf(*prototype), nullptr);
    EXPECT_EQ(mouthOf(*prototype)->GetGameObject()->Name(), "Mouth");

    // Two clones, because with a single one a point shared between clones would go unnoticed.
    GameObject* first = Platform::Object::Instantiate(loaded.Asset->Prototype());
    GameObject* second = Platform::Object::Instantiate(loaded.Asset->Prototype());
    for (GameObject* clone : {first, second}) {
        const auto* unit = clone->GetComponent<MeleeBasicUnit>();
        ASSERT_NE(unit, nullptr);
        Platform::Transform* mouth = mouthOf(*unit);
        ASSERT_NE(mouth, nullptr);
        // A clone that merely copied the pointer would fail here, since it would still refer to
        // the prototype's Mouth; cloning has to redirect the link into the new hierarchy.
        EXPECT_NE(mouth, mouthOf(*prototype)) << "not the template's";
        // Two steps up, from Mouth to Model and from Model to the root, have to arrive at this
        // very clone.
        EXPECT_EQ(mouth->Parent()->Parent(), &clone->GetTransform()) << "the clone's own model";
    }
    EXPECT_NE(mouthOf(*first->GetComponent<MeleeBasicUnit>()), mouthOf(*second->GetComponent<MeleeBasicUnit>()));
}

}  // namespace
