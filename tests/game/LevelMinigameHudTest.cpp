#include <gtest/gtest.h>

#include <string>

#include "core/registry/Alias.h"
#include "game/LevelPlayReport.h"
#include "game/LevelScene.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/assets/AssetBundle.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "screens/map/ingame/InGameCounterPanel.h"
#include "screens/map/ingame/InGameDefaultPanel.h"
#include "screens/map/ingame/InGameTimerPanel.h"
#include "support/GameFixture.h"
#include "support/LevelPlayFixture.h"
#include "game/LevelMinigameHud.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "units/npc/MinigamesConfigurationAsset.h"
#include "units/npc/encounters/hammertime/HammerTimeController.h"

namespace {

using namespace Corvane;
using GUI::Panels::InGameCounterPanel;
using GUI::Panels::InGameDefaultPanel;
using GUI::Panels::InGameTimerPanel;
using Gameplay::Unit::Encounters::HammerTimeController;

// The swamp's levels with the shipped minigame configuration, which the game reads from its bundle.
class LevelMinigameHudTest : public TestSupport::LevelPlayFixture {
protected:
    void SetUp() override {
        LevelPlayFixture::SetUp();
        if (HasFatalFailure()) return;
        auto misc = Platform::AssetBundle::Open("scriptableobjects/misc");
        ASSERT_NE(misc, nullptr);
        auto minigames = misc->LoadAsset<Units::MinigamesConfigurationAsset>("MinigamesConfiguration");
        ASSERT_TRUE(minigames) << minigames.Error;
        Util::Alias::Set<Units::MinigamesConfigurationAsset>(minigames.Asset);
    }
    void TearDown() override {
        LevelPlayFixture::TearDown();
        Util::Alias::Set<Units::MinigamesConfigurationAsset>(nullptr);
    }
};

constexpr int HammerTimeLevel = 1107;
constexpr const char* HudFolder = "scenes/game";

// Whether `child` hangs (at any depth) under `anchor`.
bool Under(const Platform::GameObject* child, const Platform::GameObject* anchor) {
    if (child == nullptr || anchor == nullptr) return false;
    for (const Platform::Transform* t = child->GetTransform().Parent(); t != nullptr; t = t->Parent()) {
        if (t->GetGameObject() == anchor) return true;
    }
    return false;
}

// The shipped Hammer Time level in the installed game: its display is up, the minigame's counter and
// timer are placed at the default panel's anchors and show the vouchers and the remaining minutes and
// seconds, the regions the game hides are transparent, and the next load takes the panels away.
TEST_F(LevelMinigameHudTest, HammerTimesCounterAndTimerShowOnTheLevelsDisplayAndGoWithTheLevel) {
    Level::Level* hammerTime = nullptr;
    for (auto& level : swamp.Levels) {
        if (level.Id == HammerTimeLevel) hammerTime = &level;
    }
    ASSERT_NE(hammerTime, nullptr) << "the swamp ships its Hammer Time level";
    Level::LevelManager::CurrentLevel = hammerTime;
    ASSERT_TRUE(Platform::SceneManager::LoadScene(Game::LevelScene::SceneName));
    // This fixture's level scene has no interface states, so the game's own roots of the level scene
    // are not built; the display comes from the template the game builds it from.
    auto hud = Platform::SceneTemplate::Load(HudFolder, "HUD");
    ASSERT_TRUE(hud) << hud.Error;
    hud.Asset->Instantiate();
    for (int i = 0; i < 600 && HammerTimeController::Instance() == nullptr; ++i) Step(1);
    ASSERT_NE(HammerTimeController::Instance(), nullptr) << "the minigame started";

    InGameDefaultPanel* display = InGameDefaultPanel::Instance();
    ASSERT_NE(display, nullptr) << "the level scene ships its default panel";
    InGameCounterPanel* counter = InGameCounterPanel::Instance();
    InGameTimerPanel* timer = InGameTimerPanel::Instance();
    ASSERT_NE(counter, nullptr);
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(counter->LabelGroup.Get(), nullptr);
    ASSERT_NE(timer->LabelGroup.Get(), nullptr);
    EXPECT_TRUE(Under(counter->GetGameObject(), display->AnchorOf(Platform::UI::Pivot::Right)));
    EXPECT_TRUE(Under(timer->GetGameObject(), display->AnchorOf(Platform::UI::Pivot::Top)));
    // No voucher yet; the shipped clock of 15 seconds as minutes and two-digit seconds.
    EXPECT_EQ(counter->LabelGroup.Get()->GetLabel(0)->Text(), "0");
    EXPECT_EQ(timer->LabelGroup.Get()->GetLabel(0)->Text(), "0:15");
    // Health bar, potion slot, objectives and auto-fight hidden; the skill bar keeps its hammer.
    ASSERT_NE(display->HealthBarWidget.Get(), nullptr);
    EXPECT_EQ(display->HealthBarWidget.Get()->Alpha(), 0.0f);
    EXPECT_EQ(display->ConsumableWidget.Get()->Alpha(), 0.0f);
    EXPECT_EQ(display->LevelConditionWidget.Get()->Alpha(), 0.0f);
    EXPECT_EQ(display->AutoFightWidget.Get()->Alpha(), 0.0f);
    EXPECT_EQ(display->SkillBarWidget.Get()->Alpha(), 1.0f);

    // The clock counts down on the timer every frame.
    Step(Platform::Mathf::FloatToInt(3.5f / DefaultDt));
    const int left = HammerTimeController::CountTimeRemaining();
    EXPECT_GT(left, 0);
    EXPECT_LT(left, 15);
    EXPECT_EQ(timer->LabelGroup.Get()->GetLabel(0)->Text(), std::string(left < 10 ? "0:0" : "0:") + std::to_string(left));

    ExpectTheNextLoadReleasesTheLevel();
    EXPECT_EQ(InGameDefaultPanel::Instance(), nullptr);
    EXPECT_EQ(InGameCounterPanel::Instance(), nullptr);
    EXPECT_EQ(InGameTimerPanel::Instance(), nullptr);
}

using LevelMinigameHudFaultTest = TestSupport::GameFixture;

// A minigame's panel that cannot be placed is not placed and says why: no display at all (nothing to
// say: a scene without one shows nothing), a pivot with no anchor, a template the game does not ship.
TEST_F(LevelMinigameHudFaultTest, APanelWithNoDisplayAnchorOrTemplateIsNotPlacedAndTheCountsGoNowhere) {
    using Gameplay::Unit::Encounters::InGameCounterTween;
    const Gameplay::AdditionalPanel timer{Platform::UI::Pivot::Top, {}, "TimerPanel"};
    Game::LevelMinigameHud::AddPanelElement(timer);
    Game::LevelMinigameHud::ShowTimer(30, InGameCounterTween::POP);
    EXPECT_EQ(InGameTimerPanel::Instance(), nullptr) << "no display, no timer";

    auto hud = Platform::SceneTemplate::Load(HudFolder, "HUD");
    ASSERT_TRUE(hud) << hud.Error;
    hud.Asset->Instantiate();
    ASSERT_NE(InGameDefaultPanel::Instance(), nullptr);
    Game::LevelMinigameHud::AddPanelElement({Platform::UI::Pivot::Center, {}, "TimerPanel"});
    EXPECT_EQ(InGameTimerPanel::Instance(), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Warning, "no anchor for the panel TimerPanel"));
    Game::LevelMinigameHud::AddPanelElement({Platform::UI::Pivot::Right, {}, "NoSuchPanel"});
    EXPECT_EQ(InGameCounterPanel::Instance(), nullptr);
    EXPECT_TRUE(Platform::LogSink::Contains(Platform::LogLevel::Error, "NoSuchPanel"));
    // The panel itself then lands and counts.
    Game::LevelMinigameHud::AddPanelElement(timer);
    ASSERT_NE(InGameTimerPanel::Instance(), nullptr);
    Game::LevelMinigameHud::ShowTimer(75, InGameCounterTween::NONE);
    EXPECT_EQ(InGameTimerPanel::Instance()->LabelGroup.Get()->GetLabel(0)->Text(), "1:15");
}

}  // namespace
