#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "core/registry/ScopedSlot.h"
#include "game/LevelCutsceneServices.h"
#include "items/FakeModelSource.h"
#include "items/bosses/BossInformation.h"
#include "items/equipment/IModelAssetSource.h"
#include "level/presentation/cutscenes/CutsceneController.h"
#include "level/presentation/cutscenes/ICutsceneServices.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/physics/LayerMask.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "support/GameFixture.h"
#include "support/TestBoss.h"
#include "platform/ui/Panel.h"
#include "ui/CVUIStateMachine.h"
#include "units/boss/controllers/BossController.h"

namespace {

using namespace Corvane;
using Gameplay::Cutscenes::CutsceneController;
using Gameplay::Cutscenes::ICutsceneServices;
using Gameplay::Unit::Controllers::BossController;
using Platform::GameObject;

// A cutscene's SpawnBoss in the level: the player's current boss dressed on the cutscene's
// placeholder (which carries the boss unit) and handed to the boss controller.
class LevelCutsceneServicesTest : public TestSupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        // Over whatever the game installed, which comes back when the test ends.
        modelSlot.emplace(Units::Items::IModelAssetSource::Current, &models);
        // A delivered model starts on another layer than the one it is dressed for.
        models.Decorate = [](GameObject* made) { made->SetLayer(5); };
        handler = GameObject::Create("PlayerHandler")->AddComponent<Players::PlayerHandler>();
        Players::PlayerHandler::SetInstance(handler);
        boss = std::make_shared<Units::Items::BossInformation>();
        boss->UnitType = Units::UnitType{Units::UnitController::Player, Units::UnitRace::Dragon, Units::UnitClassNew::Warrior,
                                         Units::UnitSpec::None, Units::UnitSpecial::None};
        boss->SetExperienceLevel(31);
        handler->Player->Bosses.push_back(boss);
        handler->Player->SetCurrentBoss(boss);
        BossController::Setup();
        cutscene = GameObject::Create("Cutscene")->AddComponent<CutsceneController>();
        unit = TestSupport::MakeTestBoss({.Controller = Gameplay::Unit::Bosses::BossController::Player, .SetUp = false}, {});
        cutscene->BossPlaceholder = unit->GetTransform();
    }
    std::optional<Corvane::Util::ScopedSlot<Corvane::Units::Items::IModelAssetSource*>> modelSlot;
    void TearDown() override {
        BossController::Release();
        Players::PlayerHandler::SetInstance(nullptr);
        modelSlot.reset();
        GameFixture::TearDown();
    }
    // The boss model asked for, delivered as a model of that name.
    void DeliverModel() {
        ASSERT_EQ(models.Open.size(), 1u);
        models.DeliverAll();
        Step(2);
    }

    ItemsTests::FakeModelSource models;
    Players::PlayerHandler* handler = nullptr;
    std::shared_ptr<Units::Items::BossInformation> boss;
    CutsceneController* cutscene = nullptr;
    TestSupport::TestBoss* unit = nullptr;
};

TEST_F(LevelCutsceneServicesTest, TheCurrentBossIsDressedOnThePlaceholderScaledAndHandedToTheBossController) {
    ASSERT_NE(dynamic_cast<Game::LevelCutsceneServices*>(&ICutsceneServices::Current()), nullptr) << "the game installs its own";
    cutscene->OnCue("SpawnBoss", nullptr);
    ASSERT_EQ(models.Loaded.size(), 1u);
    EXPECT_NE(models.Loaded[0].find(boss->UnitType.ToString()), std::string::npos) << "the current boss's own model";
    EXPECT_EQ(BossController::PlayerControlledBoss(), nullptr) << "nothing before the model arrives";

    DeliverModel();
    Platform::Transform& placeholder = *unit->GetTransform();
    ASSERT_EQ(placeholder.ChildCount(), 1u) << "the model is dressed on the placeholder";
    GameObject* model = placeholder.GetChild(0)->GetGameObject();
    EXPECT_FLOAT_EQ(model->GetTransform().LocalScale().x, 1.0f);
    EXPECT_EQ(model->Layer(), Platform::LayerMask::NameToLayer("Default"));
    // Level 31: 1 + 0.02 * 30.
    EXPECT_FLOAT_EQ(placeholder.LocalScale().x, 1.6f);
    EXPECT_FLOAT_EQ(placeholder.LocalScale().y, 1.6f);
    EXPECT_FLOAT_EQ(placeholder.LocalScale().z, 1.6f);
    EXPECT_EQ(BossController::PlayerControlledBoss(), unit) << "the boss unit there is the controller's";
}

// The model arrives after what it was for has gone: nothing is reached, nothing is handed over.
TEST_F(LevelCutsceneServicesTest, AModelArrivingAfterThePlaceholderOrTheCutsceneHasGoneHandsOverNothing) {
    struct Case {
        const char* Gone;
        bool Placeholder;
    };
    for (const Case c : {Case{"placeholder", true}, Case{"cutscene", false}}) {
        SCOPED_TRACE(c.Gone);
        cutscene->OnCue("SpawnBoss", nullptr);
        if (c.Placeholder) {
            Platform::Object::Destroy(unit->GetGameObject());
        } else {
            Platform::Object::Destroy(cutscene->GetGameObject());
        }
        Step(1);
        DeliverModel();
        EXPECT_EQ(BossController::PlayerControlledBoss(), nullptr);
        if (!c.Placeholder) {
            EXPECT_EQ(unit->GetTransform()->ChildCount(), 1u) << "the placeholder still wears its model";
        }
        // The next round: a fresh cutscene and placeholder.
        if (c.Placeholder) {
            unit = TestSupport::MakeTestBoss({.Controller = Gameplay::Unit::Bosses::BossController::Player, .SetUp = false}, {});
            cutscene->BossPlaceholder = unit->GetTransform();
        }
    }
}

TEST_F(LevelCutsceneServicesTest, WithoutACurrentBossNothingIsSpawned) {
    handler->Player->Bosses.clear();
    handler->Player->SetCurrentBoss(nullptr);
    cutscene->OnCue("SpawnBoss", nullptr);
    EXPECT_TRUE(models.Loaded.empty());
    Step(2);
    EXPECT_EQ(unit->GetTransform()->ChildCount(), 0u);
    EXPECT_EQ(BossController::PlayerControlledBoss(), nullptr);
}

// A cutscene's black fade-in runs on the interface state machine and answers when it ends; a machine
// destroyed while it fades never answers, and a level without a gameplay state refuses the empty
// substate at once (the cutscene then plays where the interface is).
TEST_F(LevelCutsceneServicesTest, TheFadeEndsThroughTheStateMachineAndAGoneMachineOrMissingStateAnswersNothing) {
    ICutsceneServices& services = ICutsceneServices::Current();
    int ended = 0;
    services.StartFadeBlackIn(0.3f, 0.2f, [&] { ++ended; });
    EXPECT_EQ(ended, 1) << "no state machine: over at once";

    auto* machineObject = GameObject::Create("UIStateMachine");
    auto* machine = machineObject->AddComponent<UI::CVUIStateMachine>();
    auto* fade = GameObject::Create("Fade");
    fade->GetTransform().SetParent(&machineObject->GetTransform(), false);
    machine->FadePanel = fade->AddComponent<Platform::UI::Panel>();
    ended = 0;
    services.StartFadeBlackIn(0.3f, 0.2f, [&] { ++ended; });
    Step(1);
    EXPECT_EQ(ended, 0) << "the fade takes its half second";
    for (int i = 0; i < 60 && ended == 0; ++i) Step(1);
    EXPECT_EQ(ended, 1);

    services.StartFadeBlackIn(0.3f, 0.2f, [&] { ended += 10; });
    Platform::Object::Destroy(machineObject);
    for (int i = 0; i < 60; ++i) Step(1);
    EXPECT_EQ(ended, 1) << "the machine went first";

    int switched = 0;
    EXPECT_FALSE(services.OpenEmptyGameplayState([&] { ++switched; })) << "no gameplay state";
    EXPECT_EQ(switched, 0);
    EXPECT_FALSE(services.IsInEmptyGameplayState());
}

}  // namespace
