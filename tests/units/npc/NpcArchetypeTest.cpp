/*
 * Builds NPC units of many archetypes, some in code and some from JSON templates, and checks what
 * their setup leaves behind: the ordered skill list, the table of components by id, pooled effects
 * and cooldown storage. Code-built units are mostly filled while their object is inactive, because
 * activation runs the setup that collects the skills. Template tests register the component types,
 * parse a document, instantiate the asset and read the fields back from the typed component. The
 * random generator is shared by the whole process, so the test that depends on its draws seeds it
 * first.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "core/pools/specifics/SetupableSceneObjectInstantiator.h"
#include "units/core/combat/DummyUtil.h"
#include "units/core/entities/DummyReferenceType.h"
#include "units/core/movement/MovementBehaviour.h"
#include "platform/render/MeshRenderer.h"
#include "support/AllocationCounter.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "support/ScenePoolEffects.h"
#include "units/npc/archetypes/GuardLook.h"
#include "units/npc/archetypes/GuardMeleeBasicUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerUnit.h"
#include "units/npc/archetypes/MeleeBasicMoveAoEUnit.h"
#include "units/npc/archetypes/MeleeMoveAoEJumpExplodeUnit.h"
#include "units/npc/archetypes/VehicleUnit.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/archetypes/MinionBombUnit.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "units/npc/archetypes/GuardRangedSeekerUnit.h"
#include "units/npc/archetypes/RangedExplosiveUnit.h"
#include "units/npc/archetypes/RangedInstantRaySelfBuffSummonUnit.h"
#include "units/npc/archetypes/RangedInstantRaySelfBuffUnit.h"
#include "units/npc/archetypes/RangedInstantRayUnit.h"
#include "units/npc/archetypes/RangedSeekerExplosiveUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerSelfBuffUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerUnit.h"
#include "units/npc/archetypes/RangedSeekerPlaceBombUnit.h"
#include "units/npc/archetypes/RangedSeekerSelfBuffPlaceBombUnit.h"
#include "units/npc/archetypes/RangedSeekerSelfBuffUnit.h"
#include "units/npc/archetypes/RangedSeekerUnit.h"
#include "units/npc/archetypes/RangedSeekerRayDrainSummonUnit.h"
#include "units/npc/archetypes/RangedSeekerRayDrainUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerCastedLineUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerSelfBuffCastedLineUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit.h"
#include "units/npc/archetypes/MeleeMoveLineUnit.h"
#include "units/npc/archetypes/NecromancerBoss.h"
#include "units/npc/archetypes/RangedInstantRayHealingSummonUnit.h"
#include "units/npc/archetypes/RangedInstantRaySelfBuffHealingSummonUnit.h"
#include "units/npc/archetypes/RangedInstantRaySelfBuffSummonHealingSummonUnit.h"
#include "units/npc/archetypes/MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit.h"
#include "units/npc/archetypes/MeleeBasicRangedSeekerDotSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicBlinkExplodeUnit.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffBlinkExplodeUnit.h"
#include "units/npc/archetypes/RangedLineMultipleLineAboveUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerSelfBuffChainHealAreaHealUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerSelfBuffChainHealUnit.h"
#include "units/npc/archetypes/RangedCastedLineUnit.h"
#include "units/npc/archetypes/RangedSeekerCastedAreaContinuousUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerAreaHealUnit.h"
#include "units/npc/archetypes/RangedSeekerHealerSelfBuffAreaHealUnit.h"
#include "units/npc/archetypes/RangedSeekerRayDrainCastedAreaContinuousUnit.h"
#include "units/npc/archetypes/RangedSeekerRayDrainSummonCastedAreaContinuousUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleExplosiveUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleSelfBuffExplosiveUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleSelfBuffPlaceBombUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleSelfBuffUnit.h"
#include "units/npc/archetypes/RangedSeekerMultipleUnit.h"
#include "units/npc/archetypes/StationaryContinuousLineUnit.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffMoveAoEUnit.h"
#include "units/npc/skills/TauntSkillComponent.h"
#include "units/npc/archetypes/SkilllessUnit.h"
#include "units/npc/archetypes/StationaryAreaHealUnit.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/animation/AnimatorTemplateType.h"
#include "units/npc/skills/MeleeBasicAttackComponent.h"
#include "units/npc/skills/RangedRayHealComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;

// Gives each test a running engine with an NPC level on top of it. The level is made only once the
// base fixture has set the engine up, and it has to be gone before the base fixture tears down, so
// an override in a derived fixture must keep this nesting.
class NpcArchetypeTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::NpcLevel>();
    }
    void TearDown() override {
        // The engine is reset while the level still exists, then the level is released, then the
        // base fixture finishes. Leaving the level to the destructor of the unique_ptr would
        // release it only after the base TearDown had already run.
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<TestSupport::NpcLevel> level;
};

// Names the kind of a skill by trying one dynamic_cast after another; the first that succeeds
// wins. A cast to a base class also succeeds for a derived object, so a derived kind must stand
// above its base: a healing summon tested after the plain summon would be reported as
// SummonEntityComponent. A new skill kind needs a line here before it can appear in the table of
// archetypes below.
std::string KindOf(Skills::IUnitSkillComponent* skill) {
    // Before its base, the summon.
    if (dynamic_cast<SummonHealingEntityComponent*>(skill) != nullptr) return "SummonHealingEntityComponent";
    if (dynamic_cast<MeleeBasicAttackComponent*>(skill) != nullptr) return "MeleeBasicAttackComponent";
    if (dynamic_cast<RangedRayHealComponent*>(skill) != nullptr) return "RangedRayHealComponent";
    if (dynamic_cast<SelfBuffAttackComponent*>(skill) != nullptr) return "SelfBuffAttackComponent";
    if (dynamic_cast<RangedSeekerAttackComponent*>(skill) != nullptr) return "RangedSeekerAttackComponent";
    if (dynamic_cast<RangedInstantRayAttackComponent*>(skill) != nullptr) return "RangedInstantRayAttackComponent";
    if (dynamic_cast<RangedExplosiveAttackComponent*>(skill) != nullptr) return "RangedExplosiveAttackComponent";
    if (dynamic_cast<PlaceBombAttackComponent*>(skill) != nullptr) return "PlaceBombAttackComponent";
    if (dynamic_cast<SummonEntityComponent*>(skill) != nullptr) return "SummonEntityComponent";
    if (dynamic_cast<RangedRayDrainAttackComponent*>(skill) != nullptr) return "RangedRayDrainAttackComponent";
    if (dynamic_cast<MoveChannelAoEAroundAttackComponent*>(skill) != nullptr) return "MoveChannelAoEAroundAttackComponent";
    if (dynamic_cast<JumpExplodeComponent*>(skill) != nullptr) return "JumpExplodeComponent";
    if (dynamic_cast<VehicleSkillComponent*>(skill) != nullptr) return "VehicleSkillComponent";
    if (dynamic_cast<WarmupMoveLineComponent*>(skill) != nullptr) return "WarmupMoveLineComponent";
    if (dynamic_cast<WarmupAoEInstantDamageComponent*>(skill) != nullptr) return "WarmupAoEInstantDamageComponent";
    if (dynamic_cast<RangedCastedLineAttackComponent*>(skill) != nullptr) return "RangedCastedLineAttackComponent";
    if (dynamic_cast<RangedCastedAreaContinuousAttackComponent*>(skill) != nullptr) return "RangedCastedAreaContinuousAttackComponent";
    if (dynamic_cast<ConstraintBuffAttackComponent*>(skill) != nullptr) return "ConstraintBuffAttackComponent";
    if (dynamic_cast<CastedAreaHealComponent*>(skill) != nullptr) return "CastedAreaHealComponent";
    if (dynamic_cast<RangedRayChainHealComponent*>(skill) != nullptr) return "RangedRayChainHealComponent";
    if (dynamic_cast<RangedBlinkAttackComponent*>(skill) != nullptr) return "RangedBlinkAttackComponent";
    if (dynamic_cast<RangedSeekerDotAttackComponent*>(skill) != nullptr) return "RangedSeekerDotAttackComponent";
    if (dynamic_cast<FleeToBetterPosition*>(skill) != nullptr) return "FleeToBetterPosition";
    if (dynamic_cast<RangedMultipleLineAboveProjectileComponent*>(skill) != nullptr) return "RangedMultipleLineAboveProjectileComponent";
    if (dynamic_cast<RangedSeekerMultipleAttackComponent*>(skill) != nullptr) return "RangedSeekerMultipleAttackComponent";
    if (dynamic_cast<RangedStationaryContinuousLineAttackComponent*>(skill) != nullptr) return "RangedStationaryContinuousLineAttackComponent";
    if (dynamic_cast<StationaryAreaHealComponent*>(skill) != nullptr) return "StationaryAreaHealComponent";
    if (dynamic_cast<TauntSkillComponent*>(skill) != nullptr) return "TauntSkillComponent";
    // Reached by a kind that has no line above, and by a null pointer, since dynamic_cast of null
    // gives null. No expected list contains this text, so either case fails the row that meets it
    // instead of passing unnoticed.
    return "?";
}

// Makes the archetype with two melee attacks (specific ids 0 and 1) and reads its skill list.
template <class T>
std::vector<std::string> SkillListOf() {
    // The object is switched off before the unit is added, so the unit is not set up yet while its
    // lists are being filled. Skills added to the lists after setup would be absent from the skill
    // list this helper reads.
    auto* go = Platform::GameObject::Create("Unit");
    go->SetActive(false);
    auto* unit = go->AddComponent<T>();
    // The requires expression is false when T has no such member, and if constexpr then drops the
    // block, so one helper serves archetypes with different fields. For a unit without Attacks,
    // such as VehicleUnit, nothing here is compiled and its list stays as the constructor left it.
    if constexpr (requires { unit->Attacks; }) {
        unit->Attacks.resize(2);
        // New entries start with the same specific id, and the unit's table keeps one skill per
        // id. Numbering the second entry 1 makes the two melee attacks 60 and 61, so both survive;
        // left alike, the list would show one.
        unit->Attacks[1].SpecificComponentId = 1;
    }
    // The boss keeps its seeker attacks under this name instead of Attacks, so it needs a block of
    // its own to reach the two seekers its row expects.
    if constexpr (requires { unit->SeekerAttack; }) {
        unit->SeekerAttack.resize(2);
        unit->SeekerAttack[1].SpecificComponentId = 1;
    }
    // Handled apart from Summons because one archetype has both lists: its row expects two summons
    // followed by two healing summons, which takes both blocks.
    if constexpr (requires { unit->HealingSummon; }) {
        unit->HealingSummon.resize(2);
        unit->HealingSummon[1].SpecificComponentId = 1;
    }
    // Matches only archetypes that hold a list of summons. RangedSeekerRayDrainSummonUnit is not
    // widened here, and its row expects a single summon.
    if constexpr (requires { unit->Summons; }) {
        unit->Summons.resize(2);
        unit->Summons[1].SpecificComponentId = 1;
    }
    // Activation runs the unit's setup with the filled lists, and that is what puts the skills
    // into the caster. It must come after every block above and before the list is read.
    go->SetActive(true);
    // The kinds are turned into strings while the unit is alive. The caster holds plain pointers
    // to skills that live inside the unit, so they must not be followed once the object is
    // destroyed.
    std::vector<std::string> kinds;
    for (auto* skill : unit->BasicComponents.SkillCaster.Skills) kinds.push_back(KindOf(skill));
    Platform::Object::Destroy(go);
    return kinds;
}

// Pins the exact skill order of each archetype in one table, the expected kinds beside the kinds
// read from a real unit. Where a unit has list fields, its row shows two entries for them, because
// SkillListOf fills such lists with two. The order follows the adding of the skills, not the
// declaration of the fields, so reordering the adds in an archetype changes its row while moving a
// field does not.
TEST_F(NpcArchetypeTest, EachArchetypeListsItsSkillsInTheOrderItAddsThem) {
    const std::string melee = "MeleeBasicAttackComponent";
    const std::string heal = "RangedRayHealComponent";
    const std::string buff = "SelfBuffAttackComponent";
    const std::string seeker = "RangedSeekerAttackComponent";
    const std::string ray = "RangedInstantRayAttackComponent";
    const std::string explosive = "RangedExplosiveAttackComponent";
    const std::string bomb = "PlaceBombAttackComponent";
    const std::string summon = "SummonEntityComponent";
    const std::string drain = "RangedRayDrainAttackComponent";
    const std::string castedLine = "RangedCastedLineAttackComponent";
    const std::string castedArea = "RangedCastedAreaContinuousAttackComponent";
    const std::string constraint = "ConstraintBuffAttackComponent";
    const std::string areaHeal = "CastedAreaHealComponent";
    const std::string totem = "SummonHealingEntityComponent";
    const std::string volley = "RangedSeekerMultipleAttackComponent";
    // One archetype with its expected kinds and the kinds found. The last member is filled by a
    // call to SkillListOf as the table is built, so every unit has been made, read and given up
    // for destruction before the first comparison runs.
    struct Row {
        const char* Archetype;
        std::vector<std::string> Skills;
        std::vector<std::string> Actual;
    };
    const Row rows[] = {
        {"MeleeBasicUnit", {melee, melee}, SkillListOf<MeleeBasicUnit>()},
        {"GuardMeleeBasicUnit", {melee, melee}, SkillListOf<GuardMeleeBasicUnit>()},
        {"MeleeBasicHealerUnit", {melee, melee, heal}, SkillListOf<MeleeBasicHealerUnit>()},
        {"MeleeBasicHealerSelfBuffUnit", {melee, melee, heal, buff}, SkillListOf<MeleeBasicHealerSelfBuffUnit>()},
        {"MeleeBasicSelfBuffUnit", {melee, melee, buff}, SkillListOf<MeleeBasicSelfBuffUnit>()},
        {"MinionBombUnit", {}, SkillListOf<MinionBombUnit>()},
        {"MeleeBasicMoveAoEUnit", {melee, melee, buff}, SkillListOf<MeleeBasicMoveAoEUnit>()},
        {"MeleeMoveAoEJumpExplodeUnit", {melee, melee, "MoveChannelAoEAroundAttackComponent", "JumpExplodeComponent"},
         SkillListOf<MeleeMoveAoEJumpExplodeUnit>()},
        {"VehicleUnit", {"VehicleSkillComponent"}, SkillListOf<VehicleUnit>()},
        {"RangedSeekerUnit", {seeker, seeker}, SkillListOf<RangedSeekerUnit>()},
        {"GuardRangedSeekerUnit", {seeker, seeker}, SkillListOf<GuardRangedSeekerUnit>()},
        {"RangedSeekerSelfBuffUnit", {seeker, seeker, buff}, SkillListOf<RangedSeekerSelfBuffUnit>()},
        {"RangedSeekerPlaceBombUnit", {seeker, seeker, bomb}, SkillListOf<RangedSeekerPlaceBombUnit>()},
        {"RangedSeekerSelfBuffPlaceBombUnit", {seeker, seeker, buff, bomb}, SkillListOf<RangedSeekerSelfBuffPlaceBombUnit>()},
        {"RangedSeekerExplosiveUnit", {seeker, seeker, explosive}, SkillListOf<RangedSeekerExplosiveUnit>()},
        {"RangedSeekerHealerUnit", {seeker, seeker, heal}, SkillListOf<RangedSeekerHealerUnit>()},
        {"RangedSeekerHealerSelfBuffUnit", {seeker, seeker, heal, buff}, SkillListOf<RangedSeekerHealerSelfBuffUnit>()},
        {"RangedExplosiveUnit", {explosive}, SkillListOf<RangedExplosiveUnit>()},
        {"RangedSeekerRayDrainUnit", {seeker, seeker, drain}, SkillListOf<RangedSeekerRayDrainUnit>()},
        {"RangedSeekerRayDrainSummonUnit", {seeker, seeker, drain, summon}, SkillListOf<RangedSeekerRayDrainSummonUnit>()},
        {"RangedInstantRayUnit", {ray, ray}, SkillListOf<RangedInstantRayUnit>()},
        {"RangedInstantRaySelfBuffUnit", {ray, ray, buff}, SkillListOf<RangedInstantRaySelfBuffUnit>()},
        // The buff is declared before the summons and added after them.
        {"RangedInstantRaySelfBuffSummonUnit", {ray, ray, summon, summon, buff}, SkillListOf<RangedInstantRaySelfBuffSummonUnit>()},
        {"MeleeBasicHealerCastedLineUnit", {melee, melee, heal, castedLine}, SkillListOf<MeleeBasicHealerCastedLineUnit>()},
        {"MeleeBasicHealerSelfBuffCastedLineUnit", {melee, melee, heal, buff, castedLine}, SkillListOf<MeleeBasicHealerSelfBuffCastedLineUnit>()},
        {"MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit", {melee, melee, heal, buff, constraint},
         SkillListOf<MeleeBasicHealerSelfBuffHealthBasedConstraintBuffUnit>()},
        {"MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit", {melee, melee, heal, buff, constraint, castedLine},
         SkillListOf<MeleeBasicHealerSelfBuffHealthBasedConstraintBuffCastedLineUnit>()},
        {"MeleeMoveLineUnit", {melee, melee, "WarmupMoveLineComponent"}, SkillListOf<MeleeMoveLineUnit>()},
        {"RangedCastedLineUnit", {castedLine}, SkillListOf<RangedCastedLineUnit>()},
        {"RangedSeekerCastedAreaContinuousUnit", {seeker, seeker, castedArea}, SkillListOf<RangedSeekerCastedAreaContinuousUnit>()},
        {"RangedSeekerHealerAreaHealUnit", {seeker, seeker, heal, areaHeal}, SkillListOf<RangedSeekerHealerAreaHealUnit>()},
        {"RangedSeekerHealerSelfBuffAreaHealUnit", {seeker, seeker, heal, buff, areaHeal}, SkillListOf<RangedSeekerHealerSelfBuffAreaHealUnit>()},
        {"RangedSeekerRayDrainCastedAreaContinuousUnit", {seeker, seeker, drain, castedArea}, SkillListOf<RangedSeekerRayDrainCastedAreaContinuousUnit>()},
        {"RangedSeekerRayDrainSummonCastedAreaContinuousUnit", {seeker, seeker, drain, summon, castedArea},
         SkillListOf<RangedSeekerRayDrainSummonCastedAreaContinuousUnit>()},
        {"RangedSeekerHealerSelfBuffChainHealUnit", {seeker, seeker, heal, buff, "RangedRayChainHealComponent"},
         SkillListOf<RangedSeekerHealerSelfBuffChainHealUnit>()},
        {"RangedSeekerHealerSelfBuffChainHealAreaHealUnit", {seeker, seeker, heal, buff, "RangedRayChainHealComponent", areaHeal},
         SkillListOf<RangedSeekerHealerSelfBuffChainHealAreaHealUnit>()},
        {"RangedLineMultipleLineAboveUnit", {melee, melee, castedLine, "RangedMultipleLineAboveProjectileComponent"},
         SkillListOf<RangedLineMultipleLineAboveUnit>()},
        {"MeleeBasicBlinkExplodeUnit", {melee, melee, "RangedBlinkAttackComponent"}, SkillListOf<MeleeBasicBlinkExplodeUnit>()},
        {"MeleeBasicSelfBuffBlinkExplodeUnit", {melee, melee, buff, "RangedBlinkAttackComponent"}, SkillListOf<MeleeBasicSelfBuffBlinkExplodeUnit>()},
        {"MeleeBasicRangedSeekerDotSelfBuffUnit", {melee, melee, buff, "RangedSeekerDotAttackComponent"},
         SkillListOf<MeleeBasicRangedSeekerDotSelfBuffUnit>()},
        {"MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit",
         {melee, melee, buff, "RangedSeekerDotAttackComponent", "RangedBlinkAttackComponent", "FleeToBetterPosition"},
         SkillListOf<MeleeBasicRangedSeekerDotSelfBuffBlinkExplodeUnit>()},
        {"RangedInstantRayHealingSummonUnit", {ray, ray, totem, totem}, SkillListOf<RangedInstantRayHealingSummonUnit>()},
        // The buff is declared first and added last.
        {"RangedInstantRaySelfBuffHealingSummonUnit", {ray, ray, totem, totem, buff}, SkillListOf<RangedInstantRaySelfBuffHealingSummonUnit>()},
        {"RangedInstantRaySelfBuffSummonHealingSummonUnit", {ray, ray, summon, summon, totem, totem, buff},
         SkillListOf<RangedInstantRaySelfBuffSummonHealingSummonUnit>()},
        // Declared seeker, circle, summon, line, drain; added in this order.
        {"NecromancerBoss", {seeker, seeker, castedLine, summon, "WarmupAoEInstantDamageComponent", drain}, SkillListOf<NecromancerBoss>()},
        {"RangedSeekerMultipleUnit", {seeker, seeker, volley}, SkillListOf<RangedSeekerMultipleUnit>()},
        {"RangedSeekerMultipleSelfBuffUnit", {seeker, seeker, volley, buff}, SkillListOf<RangedSeekerMultipleSelfBuffUnit>()},
        {"RangedSeekerMultipleExplosiveUnit", {seeker, seeker, volley, explosive}, SkillListOf<RangedSeekerMultipleExplosiveUnit>()},
        {"RangedSeekerMultipleSelfBuffExplosiveUnit", {seeker, seeker, volley, buff, explosive},
         SkillListOf<RangedSeekerMultipleSelfBuffExplosiveUnit>()},
        {"RangedSeekerMultipleSelfBuffPlaceBombUnit", {seeker, seeker, volley, buff, bomb}, SkillListOf<RangedSeekerMultipleSelfBuffPlaceBombUnit>()},
        // Two turret attacks share the one id: the table keeps one.
        {"StationaryContinuousLineUnit", {"RangedStationaryContinuousLineAttackComponent"}, SkillListOf<StationaryContinuousLineUnit>()},
        {"StationaryAreaHealUnit", {"StationaryAreaHealComponent"}, SkillListOf<StationaryAreaHealUnit>()},
        // The walk-and-channel and the taunt follow the buff.
        {"MeleeBasicSelfBuffMoveAoEUnit", {melee, melee, buff, "MoveChannelAoEAroundAttackComponent", "TauntSkillComponent"},
         SkillListOf<MeleeBasicSelfBuffMoveAoEUnit>()},
        {"SkilllessUnit", {}, SkillListOf<SkilllessUnit>()},
    };
    // EXPECT lets the loop go on after a mismatch, so one run reports all archetypes that differ,
    // each under its name.
    for (const Row& row : rows) EXPECT_EQ(row.Actual, row.Skills) << row.Archetype;
}

// Fixes the number under which each skill kind is stored and looked up: a base for the kind plus
// the specific id of the instance. With specific id 2 a melee attack gives 60 + 2 = 62, a heal
// with 1 gives 160 + 1 = 161 and a self buff with 3 gives 210 + 3 = 213. Changing a base moves the
// skill to another key in every unit's table.
TEST_F(NpcArchetypeTest, SkillIdsAreTheBaseIdPlusTheSpecificId) {
    MeleeBasicAttackComponent melee;
    melee.SpecificComponentId = 2;
    RangedRayHealComponent heal;
    heal.SpecificComponentId = 1;
    SelfBuffAttackComponent buff;
    buff.SpecificComponentId = 3;
    EXPECT_EQ(melee.UniqueComponentTypeId(), 62);
    EXPECT_EQ(heal.UniqueComponentTypeId(), 161);
    EXPECT_EQ(buff.UniqueComponentTypeId(), 213);
    // Here Id is not the id itself but its distance from the expected one, so zero is a match and
    // a failure prints by how much the id is off.
    struct Row {
        const char* Kind;
        int Id;
    };
    RangedSeekerAttackComponent seeker;
    seeker.SpecificComponentId = 1;
    RangedInstantRayAttackComponent ray;
    ray.SpecificComponentId = 2;
    RangedExplosiveAttackComponent explosive;
    explosive.SpecificComponentId = 1;
    PlaceBombAttackComponent bomb;
    bomb.SpecificComponentId = 1;
    SummonEntityComponent summon;
    summon.SpecificComponentId = 4;
    // Each subtracted number is the base plus the specific id set above: 110 + 1 for the seeker,
    // 160 + 2 for the instant ray, 320 + 1 for the explosive, 390 + 1 for the bomb and 280 + 4 for
    // the summon.
    const Row rows[] = {
        {"seeker", seeker.UniqueComponentTypeId() - 111},     {"instant ray", ray.UniqueComponentTypeId() - 162},
        {"explosive", explosive.UniqueComponentTypeId() - 321}, {"bomb", bomb.UniqueComponentTypeId() - 391},
        {"summon", summon.UniqueComponentTypeId() - 284},
    };
    for (const Row& row : rows) EXPECT_EQ(row.Id, 0) << row.Kind;
}

// Draws a guard's look many times and checks three things: that exactly one renderer is on after
// each call, that the first and last look each come up about a quarter of the time and the middle
// one half, and how lists of one name and of none behave.
TEST_F(NpcArchetypeTest, AGuardShowsOneLookTheEndsHalfAsOftenAsTheMiddle) {
    auto* go = Platform::GameObject::Create("Guard");
    std::vector<Platform::MeshRenderer*> renderers;
    std::vector<std::string> names{"Look0", "Look1", "Look2"};
    for (const auto& name : names) {
        auto* child = Platform::GameObject::Create(name);
        // The looks are children of the guard that carry the names in the list. ShowOne receives
        // just the parent transform and those names, so a child's name has to match its entry for
        // the two to be linked.
        child->GetTransform().SetParent(&go->GetTransform());
        renderers.push_back(child->AddComponent<Platform::MeshRenderer>());
    }
    // A fixed seed makes the 4000 draws the same on each run, so the shares checked below do not
    // vary from run to run.
    Wrappers::CVRandom::GlobalRandom().SetSeed(17);
    int shown[3] = {0, 0, 0};
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const int index = GuardLook::ShowOne(go->GetTransform(), names);
        // Must stop the test rather than only report: ShowOne answers -1 when it shows nothing,
        // and -1 would index in front of the array on the next line.
        ASSERT_GE(index, 0);
        ++shown[index];
        // Looks at all three renderers after each draw, so a look left on from the previous draw
        // fails as surely as a chosen look that stays off.
        for (int r = 0; r < 3; ++r) ASSERT_EQ(renderers[static_cast<std::size_t>(r)]->Enabled(), r == index);
    }
    // With 4000 draws the spread of a share is about 0.008 at most, so 0.03 leaves room for chance
    // but still tells the weighting apart from an even one: an even third is 0.333, which misses
    // 0.25 by 0.083.
    EXPECT_NEAR(shown[0] / static_cast<float>(draws), 0.25f, 0.03f);
    EXPECT_NEAR(shown[1] / static_cast<float>(draws), 0.5f, 0.03f);
    EXPECT_NEAR(shown[2] / static_cast<float>(draws), 0.25f, 0.03f);
    // The result is an index into the list that was passed, not into the children: Look1 is entry
    // 0 of this list although it is the second child, and so renderer 1 is the one checked next.
    EXPECT_EQ(GuardLook::ShowOne(go->GetTransform(), {"Look1"}), 0) << "one look is always shown";
    EXPECT_TRUE(renderers[1]->Enabled());
    // A guard without looks keeps the look it has and draws nothing.
    const int before = Wrappers::CVRandom(5).Next();
    // Puts the global generator at the same starting point as the separate one whose first value
    // was just taken.
    Wrappers::CVRandom::GlobalRandom().SetSeed(5);
    EXPECT_EQ(GuardLook::ShowOne(go->GetTransform(), {}), -1);
    EXPECT_TRUE(renderers[1]->Enabled());
    // Equal values mean the call with no names took nothing from the generator. A single draw
    // inside it would have moved the global on, and this would be the second value of seed 5.
    EXPECT_EQ(Wrappers::CVRandom::GlobalRandom().Next(), before);
}

// Follows three components from bake to lookup. The two skills and the effect holder each own one
// effect, so the number of pooled copies tells how often each was baked, and looking the
// components up by id tells whether the unit registered them.
TEST_F(NpcArchetypeTest, TheTauntersSkillsAndTheSkilllessUnitsHolderAreBakedOnceAndFoundWhereTheirUnitPutsThem) {
    TestSupport::ScenePoolEffects pool;
    auto* flame = pool.Effect("Flame");
    auto* shout = pool.Effect("Shout");
    auto* smoke = pool.Effect("Smoke");
    // The callback fills in the effects on the new unit. They have to be in place by the time Bake
    // runs below, since that is when copies are made for the pool.
    auto* brute = TestSupport::MakeNpcUnit<MeleeBasicSelfBuffMoveAoEUnit>({.Name = "Brute"}, [&](MeleeBasicSelfBuffMoveAoEUnit& u) {
        u.MoveAoe.Definition.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(flame);
        u.Taunt.Definition.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(shout);
    });
    auto* prop = TestSupport::MakeNpcUnit<SkilllessUnit>({.Name = "Prop"}, [&](SkilllessUnit& u) {
        u.GfxHolder.GfxHandler = Platform::ObjectRef<Platform::GameObject>(smoke);
    });
    brute->Bake();
    prop->Bake();
    // Each cast effect once: the unit's list bakes its skills, and nothing bakes them again.
    EXPECT_EQ(pool.Copies(flame), 1);
    EXPECT_EQ(pool.Copies(shout), 1);
    EXPECT_EQ(pool.Copies(smoke), 1);
    // The result is compared with the address of the member, so the table must point at the unit's
    // own skill rather than at a copy. The id is asked from the skill itself, which keeps this
    // check free of the number.
    EXPECT_EQ(brute->FindEntityComponent(brute->MoveAoe.UniqueComponentTypeId()), &brute->MoveAoe) << "the walk-and-channel is added";
    EXPECT_EQ(brute->FindEntityComponent(brute->Taunt.UniqueComponentTypeId()), &brute->Taunt) << "the taunt is added";
    // The holder is looked up under a written-out id, so a change of that id shows up here.
    EXPECT_EQ(prop->FindEntityComponent(750), &prop->GfxHolder) << "the holder is in the table";
    // A unit offers two views of its components, the table searched by id and this cached list.
    // The holder is in the first alone, so code that walks the list does not meet it, and yet its
    // effect was pooled once by the bake.
    const auto& cached = prop->GetEntityComponents();
    EXPECT_EQ(std::find(cached.begin(), cached.end(), &prop->GfxHolder), cached.end()) << "but not in the cached list";
    // Both units are destroyed and a step is run while the effect pool is still in scope; the pool
    // is a local and goes only when the test body ends.
    Platform::Object::Destroy(brute->GetGameObject());
    Platform::Object::Destroy(prop->GetGameObject());
    Step();
}

// A self-buffer's bake pools its cast effect and the visual of each of its attribute effects, one copy each.
TEST_F(NpcArchetypeTest, ASelfBuffersBakePoolsItsCastEffectAndEachAttributeEffectsVisual) {
    TestSupport::ScenePoolEffects pool;
    auto* roar = pool.Effect("Roar");
    auto* might = pool.Effect("Might");
    auto* haste = pool.Effect("Haste");
    auto* brute = TestSupport::MakeNpcUnit<MeleeBasicSelfBuffUnit>({.Name = "Brute"}, [&](MeleeBasicSelfBuffUnit& u) {
        u.Buff.Definition.Cast.Gfx = Platform::ObjectRef<Platform::GameObject>(roar);
        // Three attribute effects but only two visuals: entry 2 keeps an empty reference, so the
        // bake also has to pass over an effect that has nothing to pool.
        u.Buff.Definition.AttributeEffects.resize(3);
        u.Buff.Definition.AttributeEffects[0].Gfx.Gfx = Platform::ObjectRef<Platform::GameObject>(might);
        u.Buff.Definition.AttributeEffects[1].Gfx.Gfx = Platform::ObjectRef<Platform::GameObject>(haste);
    });
    brute->Bake();
    // One copy for the cast effect and one for each of the two visuals. The cast effect and the
    // attribute visuals sit in different parts of the definition, so a bake that covered just one
    // part would leave zeros here.
    EXPECT_EQ(pool.Copies(roar), 1);
    EXPECT_EQ(pool.Copies(might), 1);
    EXPECT_EQ(pool.Copies(haste), 1) << "the effect without a visual pools nothing";
    Platform::Object::Destroy(brute->GetGameObject());
    Step();
}

// A crowd's walk counts every unit's skills down every frame: a walking unit lends its first two
// skills' cooldowns floats of its own, so that the count reads no line of the skills (the controller's
// record moves them on into its own line while it holds the unit). A clone's skills count in the
// clone's floats, and a unit that goes gives its skills their seconds back.
TEST_F(NpcArchetypeTest, AWalkingUnitLendsItsFirstTwoSkillsCooldownsFloatsOfItsOwn) {
    auto* go = Platform::GameObject::Create("Healer");
    // Inactive until its attack and cooldowns are written, so the seconds are first kept in the
    // skills' own storage and the setup has something to move.
    go->SetActive(false);
    auto* unit = go->AddComponent<MeleeBasicHealerSelfBuffUnit>();
    // One attack makes the skill order attack, heal, buff. That puts Attacks[0] and Heal in the
    // two shared floats and leaves Buff as the third skill, the one that gets none; with two
    // attacks the heal would be third.
    unit->Attacks.resize(1);
    unit->Attacks[0].SetCurrentCooldown(2.5f);
    unit->Buff.SetCurrentCooldown(1.5f);
    go->SetActive(true);
    ASSERT_TRUE(unit->IsSetUp());

    // Taken by reference, so later writes through cells change the very floats the unit's skills
    // count in.
    auto& cells = unit->BasicComponents.SkillCountdowns;
    // PlainCooldown gives the address of the float a skill counts in, so comparing addresses shows
    // where the seconds are kept, which equal values alone could not show.
    EXPECT_EQ(unit->Attacks[0].PlainCooldown(), &cells[0]);
    EXPECT_EQ(unit->Heal.PlainCooldown(), &cells[1]);
    EXPECT_NE(unit->Buff.PlainCooldown(), &cells[0]) << "a third skill keeps its own";
    EXPECT_NE(unit->Buff.PlainCooldown(), &cells[1]);
    // The 2.5 seconds were written before setup into the skill's own float. Finding them in the
    // cell shows that lending carries the running value over rather than starting from zero, which
    // would make the skill ready at once.
    EXPECT_EQ(cells[0], 2.5f) << "the seconds move along";
    EXPECT_EQ(unit->Buff.CurrentCooldown(), 1.5f);

    // Writes the cell behind the skill's back, as a countdown over the floats would. The skill
    // must read 0.75 from it and, with time left, report itself as not available.
    cells[0] = 0.75f;
    EXPECT_EQ(unit->Attacks[0].CurrentCooldown(), 0.75f);
    EXPECT_FALSE(unit->Attacks[0].IsAvailable());
    // The opposite direction: a cooldown set through the skill has to land in the unit's cell.
    unit->Heal.SetCurrentCooldown(4.0f);
    EXPECT_EQ(cells[1], 4.0f);

    // Cloning is the hard case, because skills copied as they stand would still point at the
    // floats of the original. After its own setup, the clone's skills must point into the clone's
    // array.
    auto* cloneObject = Platform::Object::Instantiate(go);
    auto* clone = cloneObject->GetComponent<MeleeBasicHealerSelfBuffUnit>();
    ASSERT_NE(clone, nullptr);
    ASSERT_TRUE(clone->IsSetUp());
    EXPECT_EQ(clone->Attacks[0].PlainCooldown(), &clone->BasicComponents.SkillCountdowns[0]);
    EXPECT_EQ(clone->Heal.PlainCooldown(), &clone->BasicComponents.SkillCountdowns[1]);
    // Writes 9 through the clone and expects the original still at 4; were the float shared, the
    // original would now read 9.
    clone->Heal.SetCurrentCooldown(9.0f);
    EXPECT_EQ(unit->Heal.CurrentCooldown(), 4.0f) << "the clone counts in its own floats";

    // Called directly, not through Destroy, so the unit's members can still be inspected after the
    // release has run.
    unit->OnDestroy();
    EXPECT_NE(unit->Attacks[0].PlainCooldown(), &cells[0]);
    EXPECT_NE(unit->Heal.PlainCooldown(), &cells[1]);
    // The seconds must travel back the way they came: 0.75 was written only to the cell, so the
    // skill can know it now only if the release copied it out.
    EXPECT_EQ(unit->Attacks[0].CurrentCooldown(), 0.75f) << "given back with their seconds";
    EXPECT_EQ(unit->Heal.CurrentCooldown(), 4.0f);
    // Overwrites both cells after the release. The heal still says 4, which shows it reads its own
    // float again; a leftover pointer into the array would give -1.
    cells = {-1.0f, -1.0f};
    EXPECT_EQ(unit->Heal.CurrentCooldown(), 4.0f);
    Platform::Object::Destroy(go);
    Platform::Object::Destroy(cloneObject);
    Step();
}

// Covers a unit that carries no skills but still registers components of its own, and checks that
// its release empties the table. The object is active from the start here, so adding the component
// sets the unit up at once, with no later activation.
TEST_F(NpcArchetypeTest, ABombMinionIsReleasedWhenDestroyed) {
    auto* go = Platform::GameObject::Create("Bomb");
    auto* bomb = go->AddComponent<MinionBombUnit>();
    ASSERT_TRUE(bomb->IsSetUp());
    // Shows that the component was there to begin with. Without this the null expected after the
    // release would also pass for a unit that never registered anything.
    ASSERT_NE(bomb->FindEntityComponent(EntityComponentIds::UnitComponent), nullptr);
    bomb->OnDestroy();
    EXPECT_FALSE(bomb->IsSetUp());
    EXPECT_EQ(bomb->FindEntityComponent(EntityComponentIds::UnitComponent), nullptr) << "its components are released";
    Platform::Object::Destroy(go);
    Step();
}

// The visuals a fight attaches to a hero (its effects' marks, a passive's stacks) go under its
// attachment points, or under the unit where it lacks the point: a copy its pool makes has room there
// for them, so that attaching them in the fight grows no list. The template, never made by a pool,
// is left as it is.
TEST_F(NpcArchetypeTest, APooledCopysAttachmentPointsTakeTheVisualsItWearsWithoutGrowing) {
    // Where allocations cannot be counted the numbers below would mean nothing, so the test
    // reports itself as skipped instead of passing.
    if (!TestSupport::AllocationCounter::Available()) GTEST_SKIP() << "allocations are counted in sanitizer builds only";
    auto* templateObject = Platform::GameObject::Create("Grunt");
    templateObject->SetActive(false);
    auto* head = Platform::GameObject::Create("Head");
    head->GetTransform().SetParent(&templateObject->GetTransform(), false);
    auto* grunt = templateObject->AddComponent<MeleeBasicUnit>();
    // Names the child as the unit's head point. Only this one point is given, which allows both
    // places to be tried: a named point and the unit's own transform.
    grunt->BasicComponents.Dummy.DummyReferences = {{DummyReferenceType::DummyHead, &head->GetTransform()}};
    // Copies made through the instantiator are what the test is about: it prepares the room on the
    // copy and leaves the template it copies from as it was.
    Pool::Specifics::SetupableSceneObjectInstantiator<Entity> instantiator(templateObject);
    auto* copy = dynamic_cast<MeleeBasicUnit*>(instantiator.Instantiate());
    ASSERT_NE(copy, nullptr);
    // Looks the head up through the copy's own references. It must be another transform than the
    // template's head, otherwise the visuals would be attached to the template and the first case
    // would measure the wrong object.
    Platform::Transform* copysHead = DummyUtil::GetReference(copy->BasicComponents.Dummy, DummyReferenceType::DummyHead);
    ASSERT_NE(copysHead, nullptr);
    ASSERT_NE(copysHead, &head->GetTransform()) << "the copy's own point";

    // All visuals are made before any counting starts, so that creating them does not show up as
    // an allocation. There are three times the room because each of the three cases attaches a
    // full load of fresh ones.
    std::vector<Platform::GameObject*> visuals;
    for (std::size_t i = 0; i < 3 * MeleeBasicUnit::AttachedVisualsRoom; ++i) {
        visuals.push_back(Platform::GameObject::Create("Visual" + std::to_string(i)));
        visuals.back()->SetActive(false);
    }
    // A place to attach to and whether attaching a full load there is expected to allocate.
    struct Case {
        const char* Name;
        Platform::Transform* Point;
        bool Grows;
    };
    const Case cases[] = {
        {"the copy's head", copysHead, false},
        {"the copy itself", copy->GetTransform(), false},
        {"the template's head", &head->GetTransform(), true},
    };
    // Runs on through all cases and is never set back, so no visual is attached twice. With a room
    // of 4, say, the cases would take visuals 0 to 3, 4 to 7 and 8 to 11.
    std::size_t next = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        std::size_t allocations = 0;
        {
            // The counter lives only for the attaching loop, and its count is read before the
            // block closes, so allocations made by the checks and by the trace text stay out of
            // the figure.
            TestSupport::AllocationCounter counter;
            for (std::size_t i = 0; i < MeleeBasicUnit::AttachedVisualsRoom; ++i) visuals[next++]->GetTransform().SetParent(c.Point, false);
            allocations = counter.Count();
        }
        // Confirms that the visuals really arrived by finding the last one as the last child.
        // Without this, a SetParent that did nothing would also give zero allocations.
        EXPECT_EQ(c.Point->GetChild(c.Point->ChildCount() - 1), &visuals[next - 1]->GetTransform());
        if (c.Grows) {
            // Serves as the counter-proof: the same work on a point without prepared room has to
            // allocate, so a zero in the other cases is not down to a counter that sees nothing.
            // The exact number depends on how the child list grows and is left open.
            EXPECT_GT(allocations, 0u);
        } else {
            EXPECT_EQ(allocations, 0u);
        }
    }
}

// Takes a healer from JSON text to a live unit and checks that nested values reach the right
// places: ids, a skill list with its animation events, the ticks of the heal and the starting
// health.
TEST_F(NpcArchetypeTest, AUnitTemplateInJsonCarriesItsSkillsAndTheirTimelines) {
    // The type names in the document can only be resolved once their types are known, so both
    // registrations come before Parse.
    NpcTemplateTypes::Register();
    Platform::AnimatorTemplateType::Register();
    const nlohmann::json document = nlohmann::json::parse(R"({"objects": [
        {"name": "Healer", "components": [
            {"type": "Animator"},
            {"type": "MeleeBasicHealerUnit", "fields": {
                "UniqueId": 4101, "Team": 1, "Health": 80, "Range": 4, "MinDistance": 0.3,
                "Attacks": [
                    {"SpecificComponentId": 0, "Cooldown": 2, "IsBasicAttack": true, "PositionChooserType": 3, "Damage": 9, "Radius": 1.5,
                     "Cast": {"Animation": "Attack", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.4}]}},
                    {"SpecificComponentId": 1, "Cooldown": 3, "IsBasicAttack": true, "Damage": 12,
                     "Cast": {"Animation": "Smash", "ClipDuration": 1.5, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.9}]}}],
                "Heal": {"Cooldown": 5, "DefaultPriority": 20, "Amount": 6, "Range": 5, "InitialDelay": 0.2, "Quantity": 3, "Interval": 0.5}}}]}]})");
    auto loaded = Platform::SceneTemplate::Parse(document, "HealerTemplate");
    // Must stop the test on failure, since the asset is dereferenced next; the loader's own
    // message is printed to tell why.
    ASSERT_TRUE(loaded) << loaded.Error;
    Platform::GameObject* object = loaded.Asset->Instantiate();
    auto* healer = object->GetComponent<MeleeBasicHealerUnit>();
    ASSERT_NE(healer, nullptr);
    EXPECT_EQ(healer->UniqueId(), 4101);
    ASSERT_EQ(healer->Attacks.size(), 2u);
    // The document gives the second attack the specific id 1, so its full id is 60 + 1 = 61.
    EXPECT_EQ(healer->Attacks[1].UniqueComponentTypeId(), 61);
    // Events is reached through a pointer, which is null for an animation that has no events, so
    // this relies on the template having authored some.
    const auto& events = *healer->Attacks[1].Definition.Cast.Animation.Events;
    ASSERT_EQ(events.size(), 2u) << "the start event, then the authored ones";
    EXPECT_EQ(events[1].EventName, "OnSkillApply");
    // The authored event sits at index 1 because a start event is put in front of it. Its time
    // stays in seconds as written: 0.9 in a clip of 1.5 seconds is kept as 0.9, not turned into
    // the fraction 0.6.
    EXPECT_FLOAT_EQ(events[1].AnimationTime, 0.9f);
    EXPECT_EQ(healer->Heal.Definition.Ticks.Quantity, 3);
    // Two attacks and one heal. A filled skill list also shows that instantiating the template ran
    // the unit's setup, not just the copying of fields.
    EXPECT_EQ(healer->BasicComponents.SkillCaster.Skills.size(), 3u);
    EXPECT_EQ(healer->BasicComponents.Alive.Health.DefaultValue, 80.0f);
}

// A walking unit's template says how it walks: its speed, how fast it turns to its waypoints and
// whether it slides or follows its clip's motion; an unknown way of walking fails the template.
TEST_F(NpcArchetypeTest, AUnitTemplateInJsonCarriesItsWalk) {
    NpcTemplateTypes::Register();
    Platform::AnimatorTemplateType::Register();
    // Movement is a whole key and value in JSON text, not just the value, so the table can hold a
    // name in quotes as well as a bare number. Behaviour is read only for rows that load; in the
    // two failing rows it is merely a filler.
    struct Case {
        const char* Movement;
        bool Loads;
        Corvane::Gameplay::Unit::Movement::MovementBehaviour Behaviour;
    };
    const Case cases[] = {
        {R"("MovementBehaviour": "Translate")", true, Corvane::Gameplay::Unit::Movement::MovementBehaviour::Translate},
        {R"("MovementBehaviour": "RootMotion")", true, Corvane::Gameplay::Unit::Movement::MovementBehaviour::RootMotion},
        {R"("MovementBehaviour": "Stationary")", true, Corvane::Gameplay::Unit::Movement::MovementBehaviour::Stationary},
        {R"("MovementBehaviour": "Ball")", false, Corvane::Gameplay::Unit::Movement::MovementBehaviour::RootMotion},
        {R"("MovementBehaviour": 1)", false, Corvane::Gameplay::Unit::Movement::MovementBehaviour::RootMotion},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Movement);
        // The document is put together from two raw strings with the fragment between them. The
        // first part ends in a comma and the second begins with one, so a fragment must bring no
        // comma of its own.
        const nlohmann::json document = nlohmann::json::parse(std::string(R"({"objects": [
            {"name": "Walker", "components": [
                {"type": "Animator"},
                {"type": "MeleeBasicUnit", "fields": {
                    "UniqueId": 4102, "Team": 4, "Health": 60, "Range": 2, "MinDistance": 0.3,
                    "Speed": 12, "SpeedMultiplier": 2.5, "TurningSpeed": 8, )") + c.Movement + R"(,
                    "Attacks": [{"Cooldown": 2, "IsBasicAttack": true, "Damage": 4, "Radius": 1.5,
                                 "Cast": {"Animation": "Attack", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.4}]}}]}}]}]})");
        auto loaded = Platform::SceneTemplate::Parse(document, "WalkerTemplate");
        // Checks failure as strictly as success: a row that should be rejected but loads stops the
        // test here, before its missing error text is searched.
        ASSERT_EQ(static_cast<bool>(loaded), c.Loads) << loaded.Error;
        if (!c.Loads) {
            // The message has to name the field, so that whoever wrote the template can find the
            // wrong value. There is no asset to look at in these rows, hence the continue.
            EXPECT_NE(loaded.Error.find("MovementBehaviour"), std::string::npos) << loaded.Error;
            continue;
        }
        Platform::GameObject* object = loaded.Asset->Instantiate();
        auto* walker = object->GetComponent<MeleeBasicUnit>();
        ASSERT_NE(walker, nullptr);
        const auto& movement = walker->BasicComponents.Movement;
        // The template's speed must fill both the current and the default value, so the unit
        // starts at 12 and 12 is also what its default says.
        EXPECT_FLOAT_EQ(movement.Speed.CurrentValue, 12.0f);
        EXPECT_FLOAT_EQ(movement.Speed.DefaultValue, 12.0f);
        EXPECT_FLOAT_EQ(movement.SpeedMultiplier, 2.5f);
        EXPECT_FLOAT_EQ(movement.TurningSpeed, 8.0f);
        EXPECT_EQ(movement.CurrentBehaviour, c.Behaviour);
        // Each row's walker is destroyed before the next document is loaded, so walkers do not
        // pile up through the loop.
        Platform::Object::Destroy(object);
    }
}

// Covers skills that have more than a cast to read: a channel with ticks, a leap timed by its clip
// events and a vehicle skill with a nearest and a farthest distance. The cart has no Animator, so
// a template without one must load too.
TEST_F(NpcArchetypeTest, MovingMeleeAndVehicleTemplatesInJsonCarryTheirChannelLeapAndBand) {
    NpcTemplateTypes::Register();
    Platform::AnimatorTemplateType::Register();
    const nlohmann::json document = nlohmann::json::parse(R"({"objects": [
        {"name": "Brawler", "components": [
            {"type": "Animator"},
            {"type": "MeleeMoveAoEJumpExplodeUnit", "fields": {
                "UniqueId": 4301, "Team": 4, "Health": 120, "Range": 6,
                "Attacks": [{"Cooldown": 1, "IsBasicAttack": true, "Damage": 7,
                             "Cast": {"Animation": "Attack", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.4}]}}],
                "MoveAoe": {"SpecificComponentId": 1, "Cooldown": 9, "DefaultPriority": 12, "Range": 2, "Radius": 3, "Damage": 5,
                            "InitialDelay": 0.1, "Quantity": 6, "Interval": 0.5, "Cast": {"Animation": "Spin"}},
                "JumpExplode": {"SpecificComponentId": 2, "Cooldown": 12, "Range": 8, "Radius": 2, "Damage": 25,
                                "Cast": {"Animation": "Leap", "ClipDuration": 1.2, "Events": [
                                    {"EventName": "OnStartApply", "AnimationTime": 0.25}, {"EventName": "OnEndApply", "AnimationTime": 0.85},
                                    {"EventName": "OnSkillApply", "AnimationTime": 0.9}]}}}}]}]})");
    const nlohmann::json second = nlohmann::json::parse(R"({"objects": [
        {"name": "Cart", "components": [
            {"type": "VehicleUnit", "fields": {"UniqueId": 4302, "Health": 300, "Range": 10,
                "VehicleSkill": {"Cooldown": 0, "DefaultPriority": 3, "PositionChooserType": 0, "MaxDistance": 7, "MinDistance": 4}}}]}]})");
    auto loaded = Platform::SceneTemplate::Parse(document, "Brawler");
    ASSERT_TRUE(loaded) << loaded.Error;
    auto loadedSecond = Platform::SceneTemplate::Parse(second, "Cart");
    ASSERT_TRUE(loadedSecond) << loadedSecond.Error;
    auto* brawler = loaded.Asset->Instantiate()->GetComponent<MeleeMoveAoEJumpExplodeUnit>();
    auto* cart = loadedSecond.Asset->Instantiate()->GetComponent<VehicleUnit>();
    ASSERT_NE(brawler, nullptr);
    ASSERT_NE(cart, nullptr);
    // The specific ids 1 and 2 from the document give 480 + 1 = 481 and 760 + 2 = 762.
    EXPECT_EQ(brawler->MoveAoe.UniqueComponentTypeId(), 481);
    EXPECT_EQ(brawler->JumpExplode.UniqueComponentTypeId(), 762);
    EXPECT_EQ(brawler->MoveAoe.Definition.Ticks.Quantity, 6);
    EXPECT_FLOAT_EQ(brawler->MoveAoe.Definition.Ticks.Interval, 0.5f);
    EXPECT_FLOAT_EQ(brawler->MoveAoe.Definition.Attack.Radius, 3.0f);
    // The flight time is not a field of the document. It is worked out from the events of the
    // clip: 0.85 for OnEndApply less 0.25 for OnStartApply gives 0.6; the strike at 0.9 has no
    // part in it.
    EXPECT_FLOAT_EQ(brawler->JumpExplode.FlightDuration(), 0.6f) << "from OnStartApply to OnEndApply";
    // One attack, the channel and the leap.
    EXPECT_EQ(brawler->BasicComponents.SkillCaster.Skills.size(), 3u);
    // The document gives no specific id, so the base of 820 stands alone.
    EXPECT_EQ(cart->VehicleSkill.UniqueComponentTypeId(), 820);
    // The two distances form a band in which the farthest, 7, lies above the nearest, 4. A
    // template with them the other way round is among the rejected ones in the last test.
    EXPECT_FLOAT_EQ(cart->VehicleSkill.Definition.MaxDistance, 7.0f);
    EXPECT_FLOAT_EQ(cart->VehicleSkill.Definition.MinDistance, 4.0f);
    EXPECT_EQ(cart->VehicleSkill.Definition.GetDefaultPriority(), 3);
}

// Checks the fields that belong to ranged kits: warm-up and limit of a bomb, count, delay and
// scaling of a summon, and the widths of a ray. The flat keys of the document end up in nested
// parts of the definitions, and that mapping is what the checks walk through.
TEST_F(NpcArchetypeTest, RangedTemplatesInJsonCarryTheirShotsBombsAndSummons) {
    NpcTemplateTypes::Register();
    Platform::AnimatorTemplateType::Register();
    const nlohmann::json document = nlohmann::json::parse(R"({"objects": [
        {"name": "Sapper", "components": [
            {"type": "Animator"},
            {"type": "RangedSeekerPlaceBombUnit", "fields": {
                "UniqueId": 4201, "Team": 4, "Health": 60, "Range": 7,
                "Attacks": [{"Cooldown": 1.5, "IsBasicAttack": true, "Range": 7, "Damage": 8, "Radius": 0.8,
                             "Cast": {"Animation": "Shoot", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.5}]}}],
                "Bomb": {"SpecificComponentId": 2, "Cooldown": 6, "Damage": 40, "Radius": 2.5, "DistanceToPlace": 1.5,
                         "BombWarmupTime": 0.75, "HasMaximumBombLimit": true, "MaxSimultaneousBombs": 2,
                         "Cast": {"Animation": "Plant", "ClipDuration": 1.2, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.6}]}}}}]}]})");
    const nlohmann::json second = nlohmann::json::parse(R"({"objects": [
        {"name": "Conjurer", "components": [
            {"type": "Animator"},
            {"type": "RangedInstantRaySelfBuffSummonUnit", "fields": {
                "UniqueId": 4202, "Team": 4, "Health": 70, "Range": 6,
                "Attacks": [{"Cooldown": 2, "Range": 6, "Damage": 11, "StartWidth": 0.5, "EndWidth": 0.2,
                             "Cast": {"Animation": "Zap", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.3}]}}],
                "Summons": [{"Cooldown": 12, "Lifetime": 8, "Range": 6, "SummonQuantity": 3, "Delay": 0.5, "SpawnRadius": 2,
                             "AttributesToScale": [{"AttributeType": 30, "Percentage": 0.5}],
                             "Cast": {"Animation": "Summon", "ClipDuration": 1.5, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 1}]}}],
                "Buff": {"HealthThreshold": 0.4, "Cast": {"Animation": "Roar", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.5}]}}}}]}]})");
    auto loaded = Platform::SceneTemplate::Parse(document, "Sapper");
    ASSERT_TRUE(loaded) << loaded.Error;
    auto loadedSecond = Platform::SceneTemplate::Parse(second, "Conjurer");
    ASSERT_TRUE(loadedSecond) << loadedSecond.Error;
    auto* sapper = loaded.Asset->Instantiate()->GetComponent<RangedSeekerPlaceBombUnit>();
    auto* conjurer = loadedSecond.Asset->Instantiate()->GetComponent<RangedInstantRaySelfBuffSummonUnit>();
    ASSERT_NE(sapper, nullptr);
    ASSERT_NE(conjurer, nullptr);
    // From the specific id 2 in the document: 390 + 2 = 392.
    EXPECT_EQ(sapper->Bomb.UniqueComponentTypeId(), 392);
    EXPECT_FLOAT_EQ(sapper->Bomb.Definition.BombWarmupTime, 0.75f);
    EXPECT_EQ(sapper->Bomb.Definition.MaxSimultaneousBombs, 2);
    EXPECT_FLOAT_EQ(sapper->Attacks[0].Definition.Attack.Radius, 0.8f);
    ASSERT_EQ(conjurer->Summons.size(), 1u);
    const auto& summon = conjurer->Summons[0].Definition;
    EXPECT_EQ(summon.SummonQuantity, 3);
    // Written simply as Delay in the document, but kept with the spawn point rather than on the
    // summon itself.
    EXPECT_FLOAT_EQ(summon.SpawnPoint.Delay, 0.5f);
    ASSERT_EQ(summon.AttributesToScale.size(), 1u);
    // The document names the attribute by number, and 30 must be read as Health. Renumbering that
    // enum value would change what existing templates scale.
    EXPECT_EQ(summon.AttributesToScale[0].Type, AttributeType::Health);
    EXPECT_FLOAT_EQ(conjurer->Attacks[0].Definition.Attack.Gfx.StartWidth, 0.5f);
    // One attack, one summon and the buff; the buff is counted although the document gives it
    // neither a cooldown nor an id.
    EXPECT_EQ(conjurer->BasicComponents.SkillCaster.Skills.size(), 3u);
}

// Covers skills that warm up before they strike. WarmUp and Cast are separate animation blocks in
// the document and must not be mixed up, so the checks read names and durations from each side.
TEST_F(NpcArchetypeTest, WarmUpTemplatesInJsonCarryTheirWarmUpsAndStrikes) {
    NpcTemplateTypes::Register();
    Platform::AnimatorTemplateType::Register();
    const nlohmann::json document = nlohmann::json::parse(R"({"objects": [
        {"name": "Necromancer", "components": [
            {"type": "Animator"},
            {"type": "NecromancerBoss", "fields": {
                "UniqueId": 4401, "Team": 4, "Health": 900, "Range": 9,
                "SeekerAttack": [{"Cooldown": 1, "IsBasicAttack": true, "Range": 9, "Damage": 10,
                                  "Cast": {"Animation": "Shoot", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.5}]}}],
                "WarmupInstantDamage": {"SpecificComponentId": 1, "Cooldown": 8, "Range": 7, "Radius": 2.5, "Damage": 60, "WarmupDuration": 2,
                                        "WarmUp": {"Animation": "Gather", "HasSfx": true, "Sfx": "Gathering"},
                                        "Cast": {"Animation": "Slam", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.4}]}},
                "SummonEntity": {"Cooldown": 20, "Lifetime": 10, "SummonQuantity": 2,
                                 "Cast": {"Animation": "Raise", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.5}]}},
                "WarmupLineProjectile": {"SpecificComponentId": 2, "Cooldown": 6, "Range": 12, "Radius": 1, "Damage": 35, "TimeCasting": 1.5,
                                         "WarmUp": {"Animation": "Aim"},
                                         "Cast": {"Animation": "Fire", "ClipDuration": 0.8, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.3}]}},
                "Drain": {"Cooldown": 9, "Range": 6, "Damage": 4, "DrainPercentage": 0.5, "Quantity": 4, "Interval": 0.5}}}]}]})");
    const nlohmann::json second = nlohmann::json::parse(R"({"objects": [
        {"name": "Ram", "components": [
            {"type": "Animator"},
            {"type": "MeleeMoveLineUnit", "fields": {
                "UniqueId": 4402, "Team": 4, "Health": 200, "Range": 8,
                "Attacks": [{"Cooldown": 1, "IsBasicAttack": true, "Damage": 7,
                             "Cast": {"Animation": "Attack", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.4}]}}],
                "WarmupMoveLine": {"Cooldown": 10, "Range": 8, "MinimumRange": 3, "Radius": 1.2, "Damage": 30, "DamageInterval": 0.1,
                                   "SpeedMultiplier": 1.5, "WarmupDuration": 1, "WarmUp": {"Animation": "Paw"},
                                   "Cast": {"Animation": "Charge", "ClipDuration": 2}}}},
            {"type": "RangedSeekerCastedAreaContinuousUnit", "fields": {
                "UniqueId": 4403, "Range": 8,
                "CastedArea": {"SpecificComponentId": 3, "Cooldown": 7, "Range": 8, "Radius": 2, "Damage": 6, "TimeCasting": 1.5,
                               "InitialDelay": 0, "Quantity": 4, "Interval": 0.5,
                               "Cast": {"Animation": "Cast", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.5}]}}}}]}]})");
    auto loaded = Platform::SceneTemplate::Parse(document, "Necromancer");
    ASSERT_TRUE(loaded) << loaded.Error;
    auto loadedSecond = Platform::SceneTemplate::Parse(second, "Ram");
    ASSERT_TRUE(loadedSecond) << loadedSecond.Error;
    auto* necromancer = loaded.Asset->Instantiate()->GetComponent<NecromancerBoss>();
    // The object is kept in a variable because two units of different archetypes sit on it, and
    // each is fetched by its type. Both must come through the one template with their own fields.
    Platform::GameObject* ramObject = loadedSecond.Asset->Instantiate();
    auto* ram = ramObject->GetComponent<MeleeMoveLineUnit>();
    auto* burner = ramObject->GetComponent<RangedSeekerCastedAreaContinuousUnit>();
    ASSERT_NE(necromancer, nullptr);
    ASSERT_NE(ram, nullptr);
    ASSERT_NE(burner, nullptr);
    const auto& circle = necromancer->WarmupInstantDamage.Definition;
    // 800 + 1 for the circle here, and 370 + 2 = 372 for the line shot further down.
    EXPECT_EQ(necromancer->WarmupInstantDamage.UniqueComponentTypeId(), 801);
    EXPECT_FLOAT_EQ(circle.WarmupDuration, 2.0f);
    EXPECT_FLOAT_EQ(circle.Attack.Radius, 2.5f);
    // Gather is the animation of the warm-up block; reading Slam here would mean that the cast
    // block had been taken instead.
    EXPECT_EQ(circle.WarmUp.Animation.AnimationName, "Gather");
    EXPECT_EQ(circle.WarmUp.Sfx, "Gathering");
    const auto& shot = necromancer->WarmupLineProjectile.Definition;
    EXPECT_EQ(necromancer->WarmupLineProjectile.UniqueComponentTypeId(), 372);
    EXPECT_FLOAT_EQ(shot.TimeCasting, 1.5f);
    // The skill keeps its own range: the boss as a whole is given 9 and this shot 12, so a value
    // copied down from the unit would fail.
    EXPECT_FLOAT_EQ(shot.Attack.Range, 12.0f);
    // Five, where the table of archetypes lists six, because this document authors one seeker
    // attack and SkillListOf makes two.
    EXPECT_EQ(necromancer->BasicComponents.SkillCaster.Skills.size(), 5u);
    const auto& charge = ram->WarmupMoveLine.Definition;
    EXPECT_EQ(ram->WarmupMoveLine.UniqueComponentTypeId(), 830);
    EXPECT_FLOAT_EQ(charge.SpeedMultiplier, 1.5f);
    EXPECT_FLOAT_EQ(charge.DamageInterval, 0.1f);
    EXPECT_FLOAT_EQ(charge.Attack.MinimumRange, 3.0f);
    // The charge's cast lists no events at all, and its clip duration must be read all the same.
    EXPECT_FLOAT_EQ(charge.Cast.Animation.ClipDuration, 2.0f);
    // 640 plus the specific id 3. The unit is the second one on the object, so this also shows
    // that its skill took its values from its own block.
    EXPECT_EQ(burner->CastedArea.UniqueComponentTypeId(), 643);
    EXPECT_EQ(burner->CastedArea.Definition.Ticks.Quantity, 4);
    EXPECT_FLOAT_EQ(burner->CastedArea.Definition.Ticks.Interval, 0.5f);
}

// Covers a volley of timed shots, a turret that fires on its own interval and a totem that heals
// around itself. The last two belong to units that stay where they are, so what they lack is
// checked along with what they carry.
TEST_F(NpcArchetypeTest, VolleyAndTurretTemplatesInJsonCarryTheirTicksAndShots) {
    NpcTemplateTypes::Register();
    Platform::AnimatorTemplateType::Register();
    const nlohmann::json document = nlohmann::json::parse(R"({"objects": [
        {"name": "Volleyer", "components": [
            {"type": "Animator"},
            {"type": "RangedSeekerMultipleSelfBuffPlaceBombUnit", "fields": {
                "UniqueId": 4501, "Team": 4, "Health": 90, "Range": 8,
                "Attacks": [{"Cooldown": 1, "IsBasicAttack": true, "Range": 8, "Damage": 6,
                             "Cast": {"Animation": "Shoot", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.5}]}}],
                "Multiple": {"SpecificComponentId": 2, "Cooldown": 9, "DefaultPriority": 15, "Range": 8, "Radius": 0.7, "Damage": 4,
                             "InitialDelay": 0.2, "Quantity": 5, "Interval": 0.25, "Cast": {"Animation": "Volley"}},
                "Buff": {"HealthThreshold": 0.3, "Cast": {"Animation": "Roar", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.5}]}},
                "Bomb": {"SpecificComponentId": 1, "Cooldown": 6, "Damage": 30, "Radius": 2,
                         "Cast": {"Animation": "Plant", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.6}]}}}}]}]})");
    const nlohmann::json second = nlohmann::json::parse(R"({"objects": [
        {"name": "Turret", "components": [
            {"type": "Animator"},
            {"type": "StationaryContinuousLineUnit", "fields": {
                "UniqueId": 4502, "Team": 4, "Health": 400, "Range": 10,
                "Attacks": [{"Cooldown": 0.5, "IsBasicAttack": true, "Range": 10, "Radius": 0.6, "Damage": 14,
                             "ShotInterval": 1.25, "LookAtSpeed": 3,
                             "Cast": {"Animation": "Fire", "ClipDuration": 0.8, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 0.3}]}}]}}]}]})");
    auto loaded = Platform::SceneTemplate::Parse(document, "Volleyer");
    ASSERT_TRUE(loaded) << loaded.Error;
    auto loadedSecond = Platform::SceneTemplate::Parse(second, "Turret");
    ASSERT_TRUE(loadedSecond) << loadedSecond.Error;
    auto* volleyer = loaded.Asset->Instantiate()->GetComponent<RangedSeekerMultipleSelfBuffPlaceBombUnit>();
    auto* turret = loadedSecond.Asset->Instantiate()->GetComponent<StationaryContinuousLineUnit>();
    ASSERT_NE(volleyer, nullptr);
    ASSERT_NE(turret, nullptr);
    const auto& volley = volleyer->Multiple.Definition;
    // 170 + 2 = 172, the specific id coming from the document.
    EXPECT_EQ(volleyer->Multiple.UniqueComponentTypeId(), 172);
    EXPECT_FLOAT_EQ(volley.Ticks.InitialDelay, 0.2f);
    EXPECT_EQ(volley.Ticks.Quantity, 5);
    EXPECT_FLOAT_EQ(volley.Ticks.Interval, 0.25f);
    EXPECT_FLOAT_EQ(volley.Attack.Radius, 0.7f);
    EXPECT_EQ(volley.GetDefaultPriority(), 15);
    // The attack, the volley, the buff and the bomb, one of each.
    EXPECT_EQ(volleyer->BasicComponents.SkillCaster.Skills.size(), 4u);
    ASSERT_EQ(turret->Attacks.size(), 1u);
    const auto& shot = turret->Attacks[0].Definition;
    EXPECT_EQ(turret->Attacks[0].UniqueComponentTypeId(), 430);
    EXPECT_FLOAT_EQ(shot.ShotInterval, 1.25f);
    EXPECT_FLOAT_EQ(shot.LookAtSpeed, 3.0f);
    EXPECT_FLOAT_EQ(shot.Attack.Range, 10.0f);
    EXPECT_FLOAT_EQ(shot.Attack.Damage, 14.0f);
    EXPECT_EQ(turret->BasicComponents.SkillCaster.Skills.size(), 1u);
    // A null from the lookup means that no movement was registered under that id. It ties in with
    // the rejected turret template in the next test, whose MinDistance would need a movement to
    // belong to.
    EXPECT_EQ(turret->FindEntityComponent(EntityComponentIds::MovementComponent), nullptr) << "a turret does not walk";
    const nlohmann::json third = nlohmann::json::parse(R"({"objects": [
        {"name": "Totem", "components": [
            {"type": "StationaryAreaHealUnit", "fields": {"UniqueId": 4503, "Team": 4, "Health": 150, "Range": 6,
                "Healing": {"SpecificComponentId": 1, "Cooldown": 12, "DefaultPriority": 8, "Amount": 5, "Radius": 4,
                            "InitialDelay": 0, "Quantity": 6, "Interval": 0.5, "Cast": {"Animation": "Chant", "HasSfx": true, "Sfx": "Hum"}}}}]}]})");
    // Loaded separately from the other two, with neither an Animator nor a list of attacks: the
    // healing skill is the only one the document gives.
    auto loadedThird = Platform::SceneTemplate::Parse(third, "Totem");
    ASSERT_TRUE(loadedThird) << loadedThird.Error;
    auto* totem = loadedThird.Asset->Instantiate()->GetComponent<StationaryAreaHealUnit>();
    ASSERT_NE(totem, nullptr);
    const auto& heal = totem->Healing.Definition;
    // 650 + 1 = 651, with the specific id again taken from the document.
    EXPECT_EQ(totem->Healing.UniqueComponentTypeId(), 651);
    EXPECT_FLOAT_EQ(heal.Healing.Amount, 5.0f);
    EXPECT_FLOAT_EQ(heal.Healing.Radius, 4.0f);
    EXPECT_EQ(heal.Ticks.Quantity, 6);
    EXPECT_EQ(heal.GetCooldown(), 12.0f);
    // The document sets no position chooser, so this value comes from the skill itself and not
    // from the template.
    EXPECT_EQ(heal.GetPositionChooserType(), Skills::SkillCastPositionChooserType::AnyPosition) << "a totem heals where it stands";
    EXPECT_EQ(heal.Cast.Sfx, "Hum");
}

// Feeds the loader templates that are valid JSON but hold a value a unit cannot take, and expects
// each to be refused with a message that names the template.
TEST_F(NpcArchetypeTest, ABadUnitTemplateFailsItsLoadNamingIt) {
    NpcTemplateTypes::Register();
    // The faults are of two sorts. Some values have the wrong shape, such as text for Health, an
    // object where the Attacks or Summons list belongs, or a list where a single skill belongs.
    // Others have the right shape but break a rule: negative counts and times, an event at 3
    // seconds in a clip of 1 second, or a farthest distance of 2 below a nearest of 5.
    const char* bad[] = {
        R"({"objects": [{"name": "U", "components": [{"type": "MeleeBasicUnit", "fields": {"Health": "lots"}}]}]})",
        R"({"objects": [{"name": "U", "components": [{"type": "MeleeBasicUnit", "fields": {"Attacks": {"Damage": 1}}}]}]})",
        R"({"objects": [{"name": "U", "components": [{"type": "MeleeBasicUnit", "fields": {"Attacks": [
            {"Cast": {"Animation": "A", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply", "AnimationTime": 3}]}}]}}]}]})",
        R"({"objects": [{"name": "U", "components": [{"type": "GuardMeleeBasicUnit", "fields": {"Meshes": "A"}}]}]})",
        R"({"objects": [{"name": "U", "components": [{"type": "MeleeMoveAoEJumpExplodeUnit", "fields": {"MoveAoe": {"Quantity": -2, "Cast": {}}}}]}]})",
        R"({"objects": [{"name": "U", "components": [{"type": "VehicleUnit", "fields": {"VehicleSkill": {"MaxDistance": 2, "MinDistance": 5}}}]}]})",
        R"({"objects": [{"name": "U", "components": [{"type": "RangedSeekerPlaceBombUnit", "fields": {"Bomb": {"MaxSimultaneousBombs": -1}}}]}]})",
        R"({"objects": [{"name": "U", "components": [{"type": "RangedInstantRaySelfBuffSummonUnit", "fields": {"Summons": {"SummonQuantity": 1}}}]}]})",
        R"({"objects": [{"name": "U", "components": [{"type": "RangedCastedLineUnit", "fields": {"CastedLine": {"TimeCasting": -1, "Cast": {}}}}]}]})",
        R"({"objects": [{"name": "U", "components": [{"type": "MeleeMoveLineUnit", "fields": {"WarmupMoveLine": [1]}}]}]})",
        R"({"objects": [{"name": "U", "components": [{"type": "RangedSeekerMultipleUnit", "fields": {"Multiple": {"Quantity": -1, "Cast": {}}}}]}]})",
        R"({"objects": [{"name": "U", "components": [{"type": "StationaryContinuousLineUnit", "fields": {"Attacks": [{"ShotInterval": -1, "Cast": {}}]}}]}]})",
        // A turret has no movement to keep a distance with.
        R"({"objects": [{"name": "U", "components": [{"type": "StationaryContinuousLineUnit", "fields": {"MinDistance": 0.3}}]}]})",
    };
    for (const char* text : bad) {
        // The text is parsed as JSON first, and that step throws on malformed text. A typing slip
        // in a row therefore fails the test with an exception and cannot pass for a template that
        // was rightly refused.
        auto loaded = Platform::SceneTemplate::Parse(nlohmann::json::parse(text), "BadUnit");
        EXPECT_FALSE(loaded) << text;
        // The name is the one handed to Parse, and it occurs in none of the texts, so finding it
        // shows that the loader put it into the message. EXPECT lets the remaining rows run after
        // a failure.
        EXPECT_NE(loaded.Error.find("BadUnit"), std::string::npos) << loaded.Error;
    }
}

}  // namespace
