/*
 * Plays three minigames to their end and checks that each one finishes the level as won, with the
 * right number of vouchers. A test fills in the shared configuration first, then sets up the
 * controllers, then acts as the player by moving the boss, hitting rings or hitting moles. The end
 * passes through the installed level services to the condition manager, and the result substate
 * opens once. One further test checks the gizmo speeds that Genius sets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "level/flow/scene/MinigameLevelServices.h"
#include "level/presentation/effects/GizmoManager.h"
#include "platform/engine/Time.h"
#include "support/ConditionLevelFixture.h"
#include "support/MeleeUnitSettings.h"
#include "support/RecordingMinigameServices.h"
#include "support/TestMeleeUnit.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/npc/MinigamesConfigurationAsset.h"
#include "units/npc/encounters/explosionbarrels/Collectable.h"
#include "units/npc/encounters/explosionbarrels/ExplosionBarrelsController.h"
#include "units/npc/encounters/genius/GeniusController.h"
#include "units/npc/encounters/genius/GeniusRingController.h"
#include "units/npc/encounters/genius/GeniusRingUnit.h"
#include "units/npc/encounters/hammertime/HammerTimeController.h"
#include "units/npc/encounters/hammertime/HammerTimeHoleUnit.h"
#include "units/npc/encounters/hammertime/HammerTimeHolesController.h"

namespace {

using namespace Corvane::Gameplay::Unit;
using namespace Corvane::Gameplay::Unit::Encounters;
using Corvane::Level::LevelManager;
using Corvane::Level::MinigameLevelServices;

// A level whose only objective is the plain one, played as a minigame: the minigame's end goes
// through the real level services to the condition manager and the result substate.
class MinigameLevelEndToEndTest : public TestSupport::ConditionLevelFixture {
protected:
    void SetUp() override {
        ConditionLevelFixture::SetUp();
        config = std::make_shared<Corvane::Units::MinigamesConfigurationAsset>();
        // The alias and the fixture share one configuration object, so what a test writes into
        // `config` is what the controllers find, provided it is written before their Setup.
        Corvane::Util::Alias::Set<Corvane::Units::MinigamesConfigurationAsset>(config);
        MinigameLevelServices::Install();
        // The voucher count is static and would otherwise carry over from the test before.
        LevelManager::Vouchers() = 0;
        auto* boss = TestSupport::MakeMeleeUnit({.Name = "Boss", .Team = Teams::PlayerTeam, .Position = {30, 0, 30}, .Health = 300.0f});
        bossUnit = boss;
        bossSource.Unit = &boss->Components.Unit;
        Start({R"({"$type":"LevelCondition","Id":1})"});
    }
    void TearDown() override {
        // Every controller is released, although a test sets up those of a single minigame, so
        // Release has to accept one that was not set up. The services and the configuration go
        // after the controllers that use them.
        ExplosionBarrelsController::Release();
        GeniusController::Release();
        GeniusRingController::Release();
        HammerTimeController::Release();
        HammerTimeHolesController::Release();
        MinigameLevelServices::Uninstall();
        Corvane::Util::Alias::Set<Corvane::Units::MinigamesConfigurationAsset>(nullptr);
        ConditionLevelFixture::TearDown();
    }
    // Starts inactive so that components can be added and filled in before the object is switched
    // on.
    static Platform::GameObject* Inactive(const std::string& name) {
        auto* go = Platform::GameObject::Create(name);
        go->SetActive(false);
        return go;
    }
    void RunFor(float seconds) {
        const double end = Platform::Time::TimeAsDouble() + seconds;
        while (Platform::Time::TimeAsDouble() < end) Step(1, 0.05f);
    }
    void ExpectWonWith(int vouchers) {
        // The end is not visible at once; two steps let it travel to the condition manager and the
        // result screen. Comparing the whole list also catches a screen opened twice.
        Step(2);
        EXPECT_TRUE(manager().LevelFinished());
        EXPECT_TRUE(manager().LevelResult());
        EXPECT_EQ(LevelManager::Vouchers(), vouchers);
        EXPECT_EQ(results.Opened, (std::vector<std::string>{"victory"}));
    }

    std::shared_ptr<Corvane::Units::MinigamesConfigurationAsset> config;
    TestSupport::FakePlayerBossSource bossSource;
    TestSupport::TestMeleeUnit* bossUnit = nullptr;
};

TEST_F(MinigameLevelEndToEndTest, ExplosionBarrelsEndsWonWithTheVouchersPickedBeforeTheBossDied) {
    auto& data = config->ExplosionBarrelsData;
    data.LevelRadius = 8.0f;
    // Above the three vouchers picked up here, so the run stays below the power-up threshold.
    data.VouchersToSpawnPowerUp = 10;
    Platform::GameObject* coin = Inactive("Coin");
    auto* collectable = coin->AddComponent<Collectable>();
    collectable->DelayToSpawn = 1.0f;
    collectable->TriggerRadius = 1.0f;
    collectable->TriggerCheckIntervalFrame = 2;
    data.CoinTemplate = Platform::ObjectRef<Platform::GameObject>(coin);
    ExplosionBarrelsController::Setup();
    for (int i = 0; i < 3; ++i) {
        Collectable* voucher = ExplosionBarrelsController::GetCollectable(CollectableType::VOUCHER);
        ASSERT_NE(voucher, nullptr);
        // The 1 s delay is about 20 steps of 0.05 s; the bound of 100 ends the wait if the voucher
        // stays disabled.
        for (int wait = 0; wait < 100 && voucher->Disabled; ++wait) Step(1, 0.05f);
        bossUnit->GetTransform()->SetPosition(voucher->GetTransform()->Position());
        // The trigger is checked every 2 frames, so three steps are sure to include a check. The
        // boss then moves away again, so that it is not already standing where the next voucher
        // may appear.
        Step(3);
        bossUnit->GetTransform()->SetPosition({30, 0, 30});
    }
    ASSERT_EQ(ExplosionBarrelsController::Vouchers(), 3);
    // The death is announced through its event alone; the boss unit itself is not harmed.
    Controllers::BossController::OnPlayerControlledDie().Call();
    ExpectWonWith(3);
}

TEST_F(MinigameLevelEndToEndTest, GeniusEndsWonAtTheVoucherCap) {
    // Each round played correctly earns one voucher, so the two rounds below reach the cap and end
    // the game.
    config->GeniusData.VoucherCap = 2;
    config->GeniusData.InitialDelay = 0.5f;
    config->GeniusData.DifficultyCurve = Platform::AnimationCurve::Constant(0.0f, 100.0f, 0.2f);
    GeniusRingController::Setup();
    for (int type = 0; type < 4; ++type) {
        auto* go = Inactive("Ring" + std::to_string(type));
        auto* ring = go->AddComponent<GeniusRingUnit>();
        ring->Type = static_cast<GeniusRingType>(type);
        go->SetActive(true);
        GeniusRingController::Instance()->AddEntity(*ring);
    }
    GeniusController::Setup();
    for (int round = 0; round < 2; ++round) {
        // Hits are meant for the player's turn, once the sequence has finished showing. The wait
        // is bounded at 400 steps, about 20 s.
        for (int i = 0; i < 400 && !(GeniusController::PlayerTurn() && !GeniusController::RunningSequence()); ++i) Step(1, 0.05f);
        // A copy, because a correct last hit may change the controller's sequence while this loop
        // is still walking it.
        const std::vector<GeniusRingType> sequence = GeniusController::Sequence();
        for (GeniusRingType type : sequence) GeniusController::Instance()->OnHitRing(type);
    }
    ExpectWonWith(2);
}

// Genius slows the ground gizmos from the level's 15 to 4 for its aimed shots, through the level's
// own services.
TEST_F(MinigameLevelEndToEndTest, GeniusSetsTheGizmosShrinkAndExpandSpeedsToFour) {
    Corvane::Gameplay::Gizmos::GizmoManager::ShrinkSpeed() = 15.0f;
    Corvane::Gameplay::Gizmos::GizmoManager::ExpandSpeed() = 15.0f;
    GeniusController::Setup();
    EXPECT_EQ(Corvane::Gameplay::Gizmos::GizmoManager::ShrinkSpeed(), 4.0f);
    EXPECT_EQ(Corvane::Gameplay::Gizmos::GizmoManager::ExpandSpeed(), 4.0f);
}

TEST_F(MinigameLevelEndToEndTest, HammerTimeEndsWonWhenTheClockRunsOut) {
    auto& data = config->HammerTimeData;
    data.Time = 5;
    data.InitialDelay = 100.0f;  // no mole of its own: the test lets them out
    // Two hits on a mole configured with 3 give the 2 x 3 = 6 vouchers expected at the end.
    data.MolesConfig = {{HammerTimeMoleType::VOUCHER, 1.0f, 2.0f, 3}};
    HammerTimeHolesController::Setup();
    auto* go = Inactive("Hole");
    auto* hole = go->AddComponent<HammerTimeHoleUnit>();
    HammerTimeMoleReferences references;
    references.Type = HammerTimeMoleType::VOUCHER;
    hole->MoleReferences.push_back(references);
    go->SetActive(true);
    HammerTimeHolesController::Instance()->AddEntity(*hole);
    HammerTimeController::Setup();
    for (int hit = 0; hit < 2; ++hit) {
        // The mole has to be out before it can be hit, and since none appears by itself here, each
        // hit gets its own appearance first.
        HammerTimeHolesController::OnAppear(*hole, HammerTimeMoleType::VOUCHER, Platform::Time::time());
        HammerTimeController::OnTakeHit(*hole);
    }
    // 4.5 s is short of the 5 s clock and 5.5 s is past it, so the two checks show that time
    // running out ends the game and the hits do not.
    RunFor(4.5f);
    EXPECT_FALSE(manager().LevelFinished());
    RunFor(1.0f);
    ExpectWonWith(6);
}

}  // namespace
