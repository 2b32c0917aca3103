// The lair's ranked screens as the game adds them: the ranked screen asks the first ranked level's
// ranking, and its play button opens the ranked level panel, whose play button reaches the world
// map's power-up popup through the game's installed view.

#include <gtest/gtest.h>

#include "app/localization/LabelGroup.h"

#include <memory>
#include <string>

#include "app/config/RankedConfigurationAsset.h"
#include "core/registry/Alias.h"
#include "core/registry/ScopedSlot.h"
#include "game/RankedScreens.h"
#include "level/flow/conditions/HighScoreCondition.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/ranking/IRankedLevelView.h"
#include "net/service/RequestHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/net/FakeHttpTransport.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchDriver.h"
#include "screens/map/ingame/InGameRankedPanel.h"
#include "player/handler/PlayerHandler.h"
#include "screens/map/entry/ILevelEntryPopups.h"
#include "support/RankedConfigs.h"
#include "support/ScriptedGameFixture.h"
#include "support/RecordingLevelEntryPopups.h"
#include "support/UiStateTree.h"
#include "platform/engine/Transform.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;
using Platform::GameObject;

// Every test starts with the lair entered over a tree built by hand: one player "me" whose current
// boss has id 3, and one ranked level, 100001. That id is the one the tests later expect to find
// chosen, so the configuration and the expectation must change together.
class RankedScreensTest : public TestSupport::ScriptedGameFixture {
protected:
    void SetUp() override {
        ScriptedGameFixture::SetUp();
        players = GameObject::Create("Players")->AddComponent<Corvane::Players::PlayerHandler>();
        // The handler is named as the instance before the screens are built, so whatever they look
        // up through it finds this player and boss.
        Corvane::Players::PlayerHandler::SetInstance(players);
        players->Player->Id = "me";
        auto boss = std::make_shared<Corvane::Players::Player::Boss>();
        boss->Id = 3;
        players->Player->Bosses = {boss};
        // The same shared pointer is in the boss list and is the current boss, so both refer to
        // one object.
        players->Player->SetCurrentBoss(boss);
        auto config = std::make_shared<Corvane::Configuration::RankedConfigurationAsset>();
        config->LevelsConfig.push_back(TestSupport::RankedConfigs::Level(100001));
        TestSupport::RankedConfigs::Use(config);
        lair = TestSupport::UiStateTree::State(CVUIPanelType::Lair, nullptr);
        TestSupport::UiStateTree::State(CVUIPanelType::LairHub, lair);
        // The configuration is in use and the hub hangs under the lair before the ranked screens
        // are added, and the lair is entered only once its tree is complete.
        Corvane::Game::RankedScreens::BuildInLair(lair);
        lair->EnterState(nullptr);
        Step(2);
    }
    void TearDown() override {
        Platform::Engine::Reset();
        Platform::Tweening::Tweens::Release();
        CVUIState::ResetStatics();
        // The chosen level and location are static. Opening the ranked screen sets the level,
        // which would otherwise still be chosen when the next test starts.
        Corvane::Level::LevelManager::CurrentLevel = nullptr;
        Corvane::Level::LevelManager::CurrentLocation = nullptr;
        TestSupport::RankedConfigs::Forget();
        ScriptedGameFixture::TearDown();
    }

    Corvane::Players::PlayerHandler* players = nullptr;
    CVUIState* lair = nullptr;
};

TEST_F(RankedScreensTest, TheRankedScreensPlayButtonOpensTheRankedLevelWhosePlayAsksForPowerUps) {
    ASSERT_TRUE(lair->OpenSubstate(CVUIPanelType::LairGlobalRanking));
    Step(10);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairGlobalRanking);
    // Exactly one request since the fixture began means that entering the lair sent nothing of its
    // own, and that index 0 below is the ranking request.
    ASSERT_EQ(transport->SentCount(), 1u);
    EXPECT_EQ(transport->SentAt(0).Data().Url, "http://game.test/api/player/retrieve_ranking");
    ASSERT_NE(Corvane::Level::LevelManager::CurrentLevel, nullptr);
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLevel->Id, 100001);
    // Chosen, not running: a kill outside a level finds no level counters to drop loot into.
    EXPECT_EQ(Corvane::Gameplay::Level::ILevelManager::Current, nullptr);

    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(GameObject::Find("PlayButton")).Reached);
    Step(10);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairGenericalMap);

    // The recorder is declared before the slot, so the slot is destroyed first and the recorder is
    // still alive for as long as the slot refers to it.
    TestSupport::RecordingLevelEntryPopups entry;
    Corvane::Util::ScopedSlot entrySlot(Corvane::GUI::Entry::ILevelEntryPopups::Current, &entry);
    ASSERT_NE(Corvane::Ranking::IRankedLevelView::Current, nullptr);
    // The ranked level panel's own play button.
    Platform::Transform& map = CVUIState::CurrentState()->GetGameObject()->GetTransform();
    GameObject* play = nullptr;
    // Both screens have a button named "PlayButton", so a search by name alone could return the
    // ranked screen's. Looking only at the direct children of the current state's object finds the
    // level panel's own.
    for (std::size_t i = 0; i < map.ChildCount(); ++i) {
        if (map.GetChild(i)->GetGameObject()->Name() == "PlayButton") play = map.GetChild(i)->GetGameObject();
    }
    ASSERT_NE(play, nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(play).Reached);
    Step(2);
    EXPECT_EQ(entry.PowerUps.size(), 1u);
}

// A ranked level's points, as the high-score condition adds them, reach the in-level score counter,
// which counts up to the level's score; with no counter on screen they reach nothing.
TEST_F(RankedScreensTest, TheHighScoreConditionsPointsReachTheInLevelScoreCounter) {
    using Corvane::Gameplay::Level::HighScoreCondition;
    // The hook is a static callback that can be null, so it is checked before the first call.
    ASSERT_NE(HighScoreCondition::UpdateScore, nullptr);
    Corvane::Level::LevelManager::Score() = 40;
    // No panel exists yet, and nothing is expected of this call except that it returns.
    HighScoreCondition::UpdateScore(40);

    auto* object = Platform::GameObject::Create("RankedScore");
    auto* label = Platform::GameObject::Create("RankedScoreLabel")->AddComponent<Platform::UI::Label>();
    label->GetGameObject()->GetTransform().SetParent(&object->GetTransform());
    auto* group = label->GetGameObject()->AddComponent<Corvane::Localization::LabelGroup>();
    group->Labels = {Platform::ObjectRef<Platform::UI::Label>(label)};
    auto* panel = object->AddComponent<Corvane::GUI::Panels::InGameRankedPanel>();
    // The label group is linked before the first step, so the panel has its labels by the time the
    // engine first runs it.
    panel->ScoreLabelGroup = Platform::ObjectRef<Corvane::Localization::LabelGroup>(group);
    Step();
    Corvane::Level::LevelManager::Score() = 1234;
    HighScoreCondition::UpdateScore(1234);
    // The counter needs frames to climb to the score. Its text is padded with zeros to six digits,
    // so 1234 shows as "001234".
    Step(40);
    EXPECT_EQ(panel->CurrentScore(), 1234);
    EXPECT_EQ(label->Text(), "001234");
    // The score is static and this fixture's TearDown leaves it alone, so it is put back to 0
    // here. The checks above that follow the first score change do not stop the test on failure,
    // so this line is still reached.
    Corvane::Level::LevelManager::Score() = 0;
    Platform::Tweening::Tweens::Release();
}

}  // namespace
