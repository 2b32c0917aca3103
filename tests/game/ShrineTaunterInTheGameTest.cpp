// The Sunken Shrine's vanguard (1203) as the world map offers it, played by a finger with the
// auto-fight off: its waves fought as they come, its Taunter, in the last, comes at the boss that
// strikes its side, taunts it (the boss's target forced onto the Taunter), and falls to the bar's
// casts and the boss's blows; the taunt it put on the boss ends as it dies.

#include <gtest/gtest.h>

#include "core/util/CVRandom.h"
#include "platform/engine/Object.h"
#include "platform/math/Mathf.h"
#include "platform/math/Random.h"
#include "platform/storage/PlayerPrefs.h"
#include "support/ShippedFirstLevelFixture.h"
#include "units/boss/controllers/BossSetup.h"
#include "units/core/combat/CombatUtil.h"
#include "units/core/effects/TauntEffectInstance.h"
#include "units/core/entities/ApplicableEffectComponent.h"
#include "units/core/rules/EntityUtil.h"
#include "units/npc/archetypes/MeleeBasicSelfBuffMoveAoEUnit.h"
#include "units/core/entities/UnitRegister.h"

namespace {

using namespace Corvane;
using Gameplay::UI::Ingame::BossSkillBarHandler;
using Gameplay::UI::Ingame::BossSkillInstance;
using Gameplay::Unit::AliveUtil;
using Gameplay::Unit::CombatUtil;
using Gameplay::Unit::EntityUtil;
using Gameplay::Unit::Controllers::BossController;
using Gameplay::Unit::Npc::MeleeBasicSelfBuffMoveAoEUnit;

class ShrineTaunterInTheGameTest : public TestSupport::ShippedFirstLevelFixture {
protected:
    void TearDown() override {
        Platform::PlayerPrefs::DeleteKey(Gameplay::Unit::Bosses::BossSetup::AutoFightKey);
        ShippedFirstLevelFixture::TearDown();
    }
    // The level's Taunter once it has come in, none before.
    static MeleeBasicSelfBuffMoveAoEUnit* Taunter() {
        for (auto* unit : Platform::Object::FindObjectsOfType<MeleeBasicSelfBuffMoveAoEUnit>()) {
            if (unit->GetGameObject()->ActiveInHierarchy()) return unit;
        }
        return nullptr;
    }
    // The nearest living enemy of the boss other than that one, where it stands.
    static bool NearestHeroBut(const Gameplay::Unit::IEntity* but, Platform::Vector3& at) {
        using namespace Gameplay::Unit;
        auto* boss = BossController::PlayerControlledBoss();
        if (boss == nullptr || !UnitRegister::IsSetup()) return false;
        const Platform::Vector3 from = boss->GetTransform()->Position();
        float best = -1.0f;
        UnitRegister::Entities().ExecuteOnAll([&](Components::IUnitComponent* unit) {
            auto* entity = unit != nullptr ? unit->Entity() : nullptr;
            if (entity == nullptr || entity == but || unit->GetTeam() == boss->UnitComponent.GetTeam() || AliveUtil::IsDead(*entity)) return;
            auto* world = entity->GetEntityComponent<Components::WorldEntityComponent>(EntityComponentIds::WorldEntityComponent);
            if (world == nullptr || world->Transform == nullptr) return;
            const Platform::Vector3 position = world->Transform->Position();
            const float distance = (position - from).sqrMagnitude();
            if (best >= 0.0f && distance >= best) return;
            best = distance;
            at = position;
        });
        return best >= 0.0f;
    }
    // The boss's running taunt, none when it is not taunted.
    static const Gameplay::Unit::TauntEffectInstance* TauntOnTheBoss() {
        auto* boss = BossController::PlayerControlledBoss();
        auto* effects = boss != nullptr ? EntityUtil::GetApplicableEffect(*boss) : nullptr;
        return effects != nullptr ? effects->CurrentTaunt : nullptr;
    }
};

TEST_F(ShrineTaunterInTheGameTest, TheTaunterTauntsTheBossThatStrikesItsSideFallsToTheBarsCastsAndItsTauntEndsWithIt) {
    Pick(1203);
    Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(1203);
    Platform::Random::Engine().SetSeed(1203);
    Platform::PlayerPrefs::SetInt(Gameplay::Unit::Bosses::BossSetup::AutoFightKey, 0);
    Game::LevelPlayReport::Reset();
    StoredBoss(POCO::UnitClassNew::Warrior, POCO::UnitRace::Dragon);
    Enter();
    ASSERT_TRUE(UntilTheBarIsBuilt());
    auto* boss = BossController::PlayerControlledBoss();
    ASSERT_NE(boss, nullptr);
    ASSERT_FALSE(BossController::GetIsInAutoAttack(*boss)) << "the boss waits for the player";

    Platform::ObjectRef<MeleeBasicSelfBuffMoveAoEUnit> taunter;
    bool taunted = false;
    bool felled = false;
    int casts = 0;
    const int budget = Platform::Mathf::FloatToInt(240.0f / Dt);
    for (int frame = 0; frame < budget && !felled; ++frame) {
        Step(1, Dt);
        boss = BossController::PlayerControlledBoss();
        ASSERT_NE(boss, nullptr) << "the boss stands while the Taunter does";
        if (taunter.Get() == nullptr) taunter = Platform::ObjectRef<MeleeBasicSelfBuffMoveAoEUnit>(Taunter());
        if (taunter.Get() != nullptr && AliveUtil::IsDead(*taunter.Get())) {
            felled = true;
            EXPECT_EQ(TauntOnTheBoss(), nullptr) << "the taunt ends as its Taunter dies";
            break;
        }
        const Gameplay::Unit::IEntity* target = CombatUtil::GetCurrentTarget(boss->CombatantComponent);
        if (taunter.Get() != nullptr && TauntOnTheBoss() != nullptr) {
            EXPECT_EQ(target, taunter.Get()) << "a taunted boss turns on its Taunter";
            EXPECT_TRUE(CombatUtil::HasForcedTarget(boss->CombatantComponent));
            taunted = true;
        }
        // The waves before the Taunter's are fought as they come; then the Taunter, struck by the boss's
        // blows until it taunts, then by whatever is ready on the bar.
        Platform::Vector3 aim;
        const bool atTheTaunter = taunter.Get() != nullptr;
        if (atTheTaunter) {
            aim = taunter->GetTransform()->Position();
        } else if (!NearestHeroBut(nullptr, aim)) {
            continue;
        }
        const auto* skills = BossSkillBarHandler::Skills();
        bool tapped = false;
        // The bar is held back from the Taunter until it has taunted: the boss's blows alone hurt it.
        for (int i = 0; skills != nullptr && i < skills->Count && !tapped && (!atTheTaunter || taunted); ++i) {
            const BossSkillInstance& skill = (*skills)[i];
            auto* item = skill.UI.Get();
            if (item == nullptr || item->Sprite.Get() == nullptr || item->Sprite->FillAmount < 1.0f) continue;
            if (skill.Component == nullptr || skill.Component->CurrentCooldown() > 0.0f) continue;
            if (!Platform::UI::TouchDriver::Tap(item->GetGameObject()).Reached) continue;
            tapped = true;
            Step(1, Dt);
            const bool aimed = Gameplay::Unit::BossSkillGizmoUtil::RangeGizmo() != 0 || Gameplay::Unit::BossSkillGizmoUtil::DirectionGizmo() != 0;
            if (aimed) {
                ASSERT_NO_FATAL_FAILURE(TapFloor(aim));
            }
            for (int wait = 0; wait < Platform::Mathf::FloatToInt(2.0f / Dt) && skill.Component->CurrentCooldown() <= 0.0f; ++wait) Step(1, Dt);
            if (atTheTaunter && skill.Component->CurrentCooldown() > 0.0f) ++casts;
        }
        if (!tapped && frame % 30 == 0 && TauntOnTheBoss() == nullptr && target != (atTheTaunter ? taunter.Get() : nullptr)) {
            ASSERT_NO_FATAL_FAILURE(TapFloor(aim));
        }
    }
    ASSERT_NE(taunter.Get(), nullptr) << "the vanguard's Taunter came in";
    EXPECT_TRUE(taunted) << "the Taunter taunted the boss";
    EXPECT_TRUE(felled) << "the Taunter fell";
    EXPECT_GE(casts, 1) << "the bar's skills were cast at it";
    ASSERT_TRUE(Platform::SceneManager::LoadScene("Empty"));
    Step(2);
    Game::LevelPlayReport::Reset();
}

}  // namespace
