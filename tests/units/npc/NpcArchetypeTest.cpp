#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/render/MeshRenderer.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "units/npc/archetypes/GuardLook.h"
#include "units/npc/archetypes/GuardMeleeBasicUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicHealerUnit.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffUnit.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"
#include "units/npc/archetypes/MinionBombUnit.h"
#include "units/npc/skills/MeleeBasicAttackComponent.h"
#include "units/npc/skills/RangedRayHealComponent.h"
#include "units/npc/skills/SelfBuffAttackComponent.h"

namespace {

using namespace Corvane::Gameplay;
using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Npc;

class NpcArchetypeTest : public TestSupport::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        level = std::make_unique<TestSupport::NpcLevel>();
    }
    void TearDown() override {
        Platform::Engine::Reset();
        level.reset();
        EngineFixture::TearDown();
    }
    std::unique_ptr<TestSupport::NpcLevel> level;
};

std::string KindOf(Skills::IUnitSkillComponent* skill) {
    if (dynamic_cast<MeleeBasicAttackComponent*>(skill) != nullptr) return "MeleeBasicAttackComponent";
    if (dynamic_cast<RangedRayHealComponent*>(skill) != nullptr) return "RangedRayHealComponent";
    if (dynamic_cast<SelfBuffAttackComponent*>(skill) != nullptr) return "SelfBuffAttackComponent";
    return "?";
}

// Makes the archetype with two melee attacks (specific ids 0 and 1) and reads its skill list.
template <class T>
std::vector<std::string> SkillListOf() {
    auto* go = Platform::GameObject::Create("Unit");
    go->SetActive(false);
    auto* unit = go->AddComponent<T>();
    if constexpr (requires { unit->Attacks; }) {
        unit->Attacks.resize(2);
        unit->Attacks[1].SpecificComponentId = 1;
    }
    go->SetActive(true);
    std::vector<std::string> kinds;
    for (auto* skill : unit->BasicComponents.SkillCaster.Skills) kinds.push_back(KindOf(skill));
    Platform::Object::Destroy(go);
    return kinds;
}

TEST_F(NpcArchetypeTest, EachArchetypeListsItsSkillsInTheOrderItAddsThem) {
    const std::string melee = "MeleeBasicAttackComponent";
    const std::string heal = "RangedRayHealComponent";
    const std::string buff = "SelfBuffAttackComponent";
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
    };
    for (const Row& row : rows) EXPECT_EQ(row.Actual, row.Skills) << row.Archetype;
}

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
}

TEST_F(NpcArchetypeTest, AGuardShowsOneLookTheEndsHalfAsOftenAsTheMiddle) {
    auto* go = Platform::GameObject::Create("Guard");
    std::vector<Platform::MeshRenderer*> renderers;
    std::vector<std::string> names{"Look0", "Look1", "Look2"};
    for (const auto& name : names) {
        auto* child = Platform::GameObject::Create(name);
        child->GetTransform().SetParent(&go->GetTransform());
        renderers.push_back(child->AddComponent<Platform::MeshRenderer>());
    }
    Wrappers::CVRandom::GlobalRandom().SetSeed(17);
    int shown[3] = {0, 0, 0};
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
        const int index = GuardLook::ShowOne(go->GetTransform(), names);
        ASSERT_GE(index, 0);
        ++shown[index];
        for (int r = 0; r < 3; ++r) ASSERT_EQ(renderers[static_cast<std::size_t>(r)]->Enabled(), r == index);
    }
    EXPECT_NEAR(shown[0] / static_cast<float>(draws), 0.25f, 0.03f);
    EXPECT_NEAR(shown[1] / static_cast<float>(draws), 0.5f, 0.03f);
    EXPECT_NEAR(shown[2] / static_cast<float>(draws), 0.25f, 0.03f);
    EXPECT_EQ(GuardLook::ShowOne(go->GetTransform(), {"Look1"}), 0) << "one look is always shown";
    EXPECT_TRUE(renderers[1]->Enabled());
    // A guard without looks keeps the look it has and draws nothing.
    const int before = Wrappers::CVRandom(5).Next();
    Wrappers::CVRandom::GlobalRandom().SetSeed(5);
    EXPECT_EQ(GuardLook::ShowOne(go->GetTransform(), {}), -1);
    EXPECT_TRUE(renderers[1]->Enabled());
    EXPECT_EQ(Wrappers::CVRandom::GlobalRandom().Next(), before);
}

TEST_F(NpcArchetypeTest, ABombMinionIsReleasedWhenDestroyed) {
    auto* go = Platform::GameObject::Create("Bomb");
    auto* bomb = go->AddComponent<MinionBombUnit>();
    ASSERT_TRUE(bomb->IsSetUp());
    ASSERT_NE(bomb->FindEntityComponent(EntityComponentIds::UnitComponent), nullptr);
    bomb->OnDestroy();
    EXPECT_FALSE(bomb->IsSetUp());
    EXPECT_EQ(bomb->FindEntityComponent(EntityComponentIds::UnitComponent), nullptr) << "its components are released";
    Platform::Object::Destroy(go);
    Step();
}

}  // namespace
