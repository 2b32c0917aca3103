/*
 * Checks that a tower boss written as scene JSON comes out of the template parser with its values
 * in the right fields, and that malformed fields are refused. The fixture registers the component
 * types and installs a name lookup over three inactive objects, so that names in the document turn
 * into pointers the test can compare. The test parses one full document, instantiates it and reads
 * the boss component back, then hands five broken documents to the same parser.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string_view>

#include "platform/animation/AnimatorTemplateType.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "units/core/entities/EntityComponentIds.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "units/npc/encounters/outposttower/OutpostTowerBossTemplateTypes.h"
#include "units/npc/encounters/outposttower/OutpostTowerBossUnit.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Encounters;

// The level's templates that a tower boss names: its fire bomb, the burning ground, its bolt.
class OutpostTowerBossTemplateTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Npc::NpcTemplateTypes::Register();
        OutpostTowerBossTemplateTypes::Register();
        Platform::AnimatorTemplateType::Register();
        // Walks the addresses of the three pointer fields, so comparing made with &bomb or
        // &burning tells which name the object gets. Each object is switched off, as it serves to
        // be named by a template and not to act in the scene.
        for (auto** made : {&bomb, &burning, &bolt}) {
            *made = Platform::GameObject::Create(made == &bomb ? "FireBomb" : made == &burning ? "Burning" : "Bolt");
            (*made)->SetActive(false);
        }
        // The lookup reads the pointer fields when it is called, not when it is installed. An
        // unknown name gives nullptr, which the document naming "Missing" below relies on.
        Npc::NpcTemplateTypes::Templates = [this](std::string_view name) -> Platform::GameObject* {
            for (Platform::GameObject* t : {bomb, burning, bolt}) {
                if (t->Name() == name) return t;
            }
            return nullptr;
        };
    }
    void TearDown() override {
        // The installed lambda holds this fixture's pointer, so it must be gone before the fixture
        // is.
        Npc::NpcTemplateTypes::Templates = {};
        EngineFixture::TearDown();
    }

    Platform::GameObject* bomb = nullptr;
    Platform::GameObject* burning = nullptr;
    Platform::GameObject* bolt = nullptr;
};

TEST_F(OutpostTowerBossTemplateTest, TheTowerBossTemplateCarriesItsAreaAttackJumpSeekersAndWalk) {
    // Values that could be mixed up differ: the attack itself does 10 damage while the burning
    // ground does 5, so a number read from the wrong block fails below.
    const nlohmann::json document = nlohmann::json::parse(R"({"objects": [
        {"name": "OutpostBoss", "components": [
            {"type": "Animator"},
            {"type": "OutpostTowerBossUnit", "fields": {
                "UniqueId": 7001, "Team": 4, "Level": 3, "Health": 400, "Range": 30, "MinDistance": 0.3,
                "MovementBehaviour": "Translate", "Speed": 4, "TurningSpeed": 60,
                "JumpDownRange": 6, "TransitionAnimation": "Jump", "TransitionTime": 1.5,
                "ExplosiveAoE": {"Cooldown": 3, "DefaultPriority": 5, "Range": 30, "Damage": 10, "Radius": 1,
                                 "Projectile": {"Arc": "FireBomb"}, "AoEGfx": "Burning", "AoE": {"Damage": 5, "Radius": 1.5},
                                 "InitialDelay": 0.2, "Quantity": 4, "Interval": 0.5,
                                 "Cast": {"Animation": "Attack", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.4}]}},
                "SeekerAttack": [{"SpecificComponentId": 1, "Cooldown": 1, "DefaultPriority": 6, "IsBasicAttack": true,
                                  "Range": 30, "Damage": 12, "Projectile": {"Line": "Bolt"},
                                  "Cast": {"Animation": "Attack", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.4}]}}],
                "WaypointComponent": {"Cooldown": 3}}}]}]})");
    auto loaded = Platform::SceneTemplate::Parse(document, "OutpostBoss");
    ASSERT_TRUE(loaded) << loaded.Error;
    auto* boss = loaded.Asset->Instantiate()->GetComponent<OutpostTowerBossUnit>();
    ASSERT_NE(boss, nullptr);
    EXPECT_EQ(boss->UniqueId(), 7001);
    EXPECT_FLOAT_EQ(boss->JumpDownRange, 6.0f);
    EXPECT_EQ(boss->TransitionAnimation, "Jump");
    EXPECT_FLOAT_EQ(boss->TransitionTime, 1.5f);
    // The flat JSON keys land in nested groups: Cooldown in Basic, Range and Damage in Attack,
    // Quantity and Interval in Ticks. The inner "AoE" object has a group of its own.
    const auto& aoe = boss->ExplosiveAoE.Definition;
    EXPECT_FLOAT_EQ(aoe.Basic.Cooldown, 3.0f);
    EXPECT_FLOAT_EQ(aoe.Attack.Range, 30.0f);
    EXPECT_FLOAT_EQ(aoe.Attack.Damage, 10.0f);
    EXPECT_FLOAT_EQ(aoe.AoE.Damage, 5.0f);
    EXPECT_FLOAT_EQ(aoe.AoE.Radius, 1.5f);
    EXPECT_EQ(aoe.Ticks.Quantity, 4);
    EXPECT_FLOAT_EQ(aoe.Ticks.Interval, 0.5f);
    // Compared by address, so the name must have gone through the installed lookup; another object
    // called "FireBomb" would not do.
    EXPECT_EQ(aoe.Projectile.Arc.Get(), bomb);
    EXPECT_EQ(aoe.AoEGfx.Get(), burning);
    ASSERT_EQ(boss->SeekerAttack.size(), 1u);
    // The id is the shared base id plus the SpecificComponentId of 1 from the document, which is
    // how several seekers of one boss are told apart.
    EXPECT_EQ(boss->SeekerAttack[0].UniqueComponentTypeId(), EntityComponentIds::RangedBasicAttackComponent + 1);
    EXPECT_FLOAT_EQ(boss->SeekerAttack[0].Definition.Attack.Damage, 12.0f);
    EXPECT_EQ(boss->SeekerAttack[0].Definition.Projectile.Line.Get(), bolt);
    EXPECT_FLOAT_EQ(boss->WaypointComponent.Definition.Cooldown, 3.0f);
    // On its tower only the area attack fights; the seekers and the walk join at the landing.
    ASSERT_EQ(boss->BasicComponents.SkillCaster.Skills.size(), 1u);
    // The caster holds a pointer to the attack, so an instantiated boss must point at its own
    // member and not at that of the object it was made from.
    EXPECT_EQ(boss->BasicComponents.SkillCaster.Skills[0], &boss->ExplosiveAoE);

    // Each document holds one bad field: a negative time, an object where the seeker list belongs,
    // a name the lookup does not know, a negative quantity, and a number where an object belongs.
    // Parse itself has to refuse them, before there is an instance.
    for (const char* bad : {
             R"({"objects": [{"name": "B", "components": [{"type": "OutpostTowerBossUnit", "fields": {"TransitionTime": -1}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "OutpostTowerBossUnit", "fields": {"SeekerAttack": {"Damage": 1}}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "OutpostTowerBossUnit", "fields": {"ExplosiveAoE": {"AoEGfx": "Missing"}}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "OutpostTowerBossUnit", "fields": {"ExplosiveAoE": {"Quantity": -2}}}]}]})",
             R"({"objects": [{"name": "B", "components": [{"type": "OutpostTowerBossUnit", "fields": {"WaypointComponent": 3}}]}]})"}) {
        EXPECT_FALSE(Platform::SceneTemplate::Parse(nlohmann::json::parse(bad), "B")) << bad;
    }
}

}  // namespace
