// The shipped lair's level details list a campaign level's chest minion as the mode's prize, made
// from the prize template the lair's layout ships: greyed until the player has taken the mode's free
// chest, in its own colours after.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/registry/Alias.h"
#include "game/GameScenes.h"
#include "net/records/pvp/MultiplayerData.h"
#include "net/records/pvp/Tutorial.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"
#include "player/model/Player.h"
#include "screens/map/rewards/MultiplayerRewardGui.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "support/ContentBundles.h"
#include "support/GameFixture.h"
#include "support/MapScreenFixture.h"
#include "support/ShippedLairFixture.h"
#include "support/TapByName.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::GUI::Rewards::MultiplayerRewardGui;
using Corvane::GUI::WorldMap::MapNodeOpenPanel;
using TestSupport::Tap;

class LevelDetailsPrizeInTheGameTest : public TestSupport::ShippedScenesOn<TestSupport::GameFixture> {
protected:
    void SetUp() override {
        ShippedScenesOn::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(holder->LoadAuthored());
        ASSERT_TRUE(TestSupport::OpenContentBundles(*holder));
        ASSERT_TRUE(TestSupport::ConfigureShippedPlaythroughs(*holder));
        // A player past the first level: the location's row of open levels shows its second.
        handler->Player->Progression.assign({1101});
    }

    // The prizes the level details of the world map's node show, after the lair and its map opened.
    std::vector<MultiplayerRewardGui*> PrizesOf(const char* node) {
        if (!Corvane::Game::GameScenes::Build("lair")) return {};
        Step(10);
        Tap("WorldMapButton");
        Step(30);
        Tap(node);
        Step(60);
        // The location's second level, the Stronger Waves (1102), whose chest may hold a minion: its
        // button in the row of the location's open levels.
        for (int group = 0; group < 9; ++group) {
            const std::string button = "LevelGroup" + std::to_string(group) + "Button1";
            if (Platform::GameObject::Find(button) == nullptr) continue;
            Tap(button.c_str());
            break;
        }
        Step(30);
        std::vector<MultiplayerRewardGui*> prizes;
        const Corvane::Level::Level* level = Corvane::Level::LevelManager::CurrentLevel.Get();
        EXPECT_TRUE(level != nullptr && level->Id == 1102) << "the details show the Stronger Waves";
        const MapNodeOpenPanel* details = MapNodeOpenPanel::Instance();
        if (details == nullptr || details->RewardsGrid.Get() == nullptr) return prizes;
        Platform::Transform& grid = details->RewardsGrid->GetGameObject()->GetTransform();
        for (std::size_t i = 0; i < grid.ChildCount(); ++i) {
            if (auto* prize = grid.GetChild(i)->GetGameObject()->GetComponent<MultiplayerRewardGui>()) prizes.push_back(prize);
        }
        return prizes;
    }
};

TEST_F(LevelDetailsPrizeInTheGameTest, TheSecondLevelsChestMinionShowsGreyedUntilTheFreeChestIsTakenThenInItsColours) {
    struct Case {
        bool freeChestTaken;
        Platform::Color colour;
    };
    // The prize template's tint, as the lair's layout gives it, and plain white once enabled.
    for (const Case& c : {Case{false, Platform::Color(0.3f, 0.3f, 0.3f, 1.0f)}, Case{true, Platform::Color::white}}) {
        SCOPED_TRACE(c.freeChestTaken ? "free chest taken" : "free chest not taken");
        handler->Player->MultiplayerData = std::make_shared<POCO::Multiplayer::MultiplayerData>();
        if (c.freeChestTaken) handler->Player->MultiplayerData->Tutorials.emplace(std::vector{POCO::Multiplayer::Tutorial::FreeChest});
        const auto prizes = PrizesOf("Node0Marker");
        ASSERT_EQ(prizes.size(), 1u) << "the Stronger Waves' chest holds one minion";
        const MultiplayerRewardGui& prize = *prizes[0];
        EXPECT_NE(prize.GetGameObject()->Name().find("LevelMinionReward"), std::string::npos) << "a copy of the shipped prize template";
        EXPECT_TRUE(prize.GetGameObject()->ActiveInHierarchy());
        EXPECT_EQ(prize.Enabled(), c.freeChestTaken);
        ASSERT_NE(prize.IconSprite.Get(), nullptr);
        ASSERT_NE(prize.RaritySprite.Get(), nullptr);
        EXPECT_NE(prize.IconSprite->GetGameObject(), prize.RaritySprite->GetGameObject()) << "its icon on its own object, the copy's own";
        EXPECT_EQ(prize.IconSprite->SpriteName, "icon_minion_goblin_archer");
        EXPECT_EQ(prize.IconSprite->GetColor(), c.colour);
        EXPECT_EQ(prize.RaritySprite->GetColor(), c.colour);
        EXPECT_FALSE(Platform::LogSink::Contains(Platform::LogLevel::Error, "reward"));
        Platform::SceneManager::LoadScene("Empty");
        Step(2);
    }
}

}  // namespace
