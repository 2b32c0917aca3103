// The world map's strip of playthrough buttons as the shipped lair lays it out: hidden while only the
// campaign is offered, shown, slid in and tappable once there is a choice.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "game/GameScenes.h"
#include "platform/assets/AssetLoader.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/TouchDriver.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "player/helpers/PlaythroughConfigurationAsset.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/PlaythroughButton.h"
#include "support/ContentBundles.h"
#include "support/GameFixture.h"
#include "support/MapScreenFixture.h"
#include "support/ShippedLairFixture.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::Game::GameScenes;
using Corvane::GUI::WorldMap::MapPanel;
using Corvane::GUI::WorldMap::PlaythroughButton;
using Corvane::Players::PlaythroughClientUtil;
using Corvane::Players::PlaythroughConfigurationAsset;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;

class PlaythroughStripInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    void SetUp() override {
        ShippedLairFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(TestSupport::ConfigureShippedPlaythroughs(*holder));
    }

    // The shipped playthroughs with `extra` more of the campaign's look (all on the campaign's map),
    // offered for good, as a player who has played the playthroughs' tutorial is offered them.
    void OfferMorePlaythroughs(int extra) {
        const auto shipped = Corvane::Util::Alias::Get<PlaythroughConfigurationAsset>();
        ASSERT_NE(shipped, nullptr);
        more = std::make_shared<PlaythroughConfigurationAsset>(*shipped);
        more->PlaythroughInfo = std::make_shared<POCO::Playthrough::PlaythroughInfo>(*shipped->PlaythroughInfo);
        ASSERT_TRUE(more->PlaythroughInfo->PlaythroughConfigs.has_value());
        ASSERT_FALSE(more->Playthroughs.empty());
        for (int i = 0; i < extra; ++i) {
            auto config = std::make_shared<POCO::Playthrough::PlaythroughConfig>();
            config->Index = 10 + i;
            config->MapIndex = 0;
            more->PlaythroughInfo->PlaythroughConfigs->push_back(config);
            Corvane::Players::Playthrough look = more->Playthroughs.front();
            look.Index = config->Index;
            more->Playthroughs.push_back(look);
        }
        handler->Player->FinishedPlaythroughTutorial = true;
        TestSupport::PlayTheLairsTutorials();
        PlaythroughClientUtil::Configure(more.get());
    }

    void OpenTheMap() {
        ASSERT_TRUE(GameScenes::Build("lair"));
        Step(10);
        ASSERT_NE(CVUIState::CurrentState(), nullptr);
        ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("WorldMapButton")).Reached);
    }

    static Platform::GameObject* Strip() {
        const MapPanel* map = MapPanel::Instance();
        Platform::Transform* strip = map != nullptr ? map->References.PlaythroughButtonHolder.Get() : nullptr;
        return strip != nullptr ? strip->GetGameObject() : nullptr;
    }
    static float StripX() { return Strip()->GetTransform().LocalPosition().x; }

    // The playthrough buttons the map made, in the table's order.
    static std::vector<PlaythroughButton*> Buttons() {
        std::vector<PlaythroughButton*> buttons;
        const MapPanel* map = MapPanel::Instance();
        const Platform::UI::Table* layout = map != nullptr ? map->References.PlaythroughButtonTable.Get() : nullptr;
        const Platform::Transform* table = layout != nullptr ? layout->GetTransform() : nullptr;
        for (std::size_t i = 0; table != nullptr && i < table->ChildCount(); ++i) {
            if (auto* button = table->GetChild(i)->GetGameObject()->GetComponent<PlaythroughButton>()) buttons.push_back(button);
        }
        return buttons;
    }

    std::shared_ptr<PlaythroughConfigurationAsset> more;
};

// The strip's table opens with two spacers before its buttons (the playthroughs' tutorial lifts its
// third and fourth children, the campaign's button and the next playthrough's) and ends with one, so
// that a player offered a choice of playthroughs sees the strip: outside the Dragon's Crawl's window
// the shipped playthroughs offered for good (the campaign, Freedom Bringer and Gladiator) make six
// children and show it, its buttons in the table's order after the spacers.
TEST_F(PlaythroughStripInTheGameTest, TheShippedPlaythroughsShowTheStripAfterItsTwoSpacers) {
    OfferMorePlaythroughs(0);
    const std::size_t offered = PlaythroughClientUtil::GetAvailablePlaythroughs().size();
    ASSERT_EQ(offered, 3u) << "the campaign, Freedom Bringer and Gladiator";
    OpenTheMap();
    Step(60);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairWorldMap);
    ASSERT_NE(Strip(), nullptr) << "the lair's world map places the strip";
    EXPECT_TRUE(Strip()->ActiveSelf());
    const Platform::UI::Table* layout = MapPanel::Instance()->References.PlaythroughButtonTable.Get();
    ASSERT_NE(layout, nullptr) << "the strip's table is a table";
    EXPECT_GT(layout->Repositions(), 0) << "the table lays its buttons out a frame after the strip is drawn";
    const Platform::Transform* table = layout->GetTransform();
    EXPECT_EQ(table->GetGameObject()->Name(), "Playthrough-Button-Table");
    ASSERT_EQ(table->ChildCount(), offered + 3);
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), offered);
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->GetTransform()->GetSiblingIndex(), static_cast<int>(i) + 2);
        EXPECT_TRUE(buttons[i]->GetGameObject()->ActiveInHierarchy());
    }
    ASSERT_TRUE(buttons[1]->Playthrough().has_value());
    EXPECT_EQ(buttons[1]->Playthrough()->Index, 3) << "the fourth child is Freedom Bringer's, the playthrough the tutorial teaches";
}

// A player offered the campaign alone has nothing to choose: four children keep the strip hidden and
// its button out of reach.
TEST_F(PlaythroughStripInTheGameTest, TheCampaignAloneKeepsTheStripHidden) {
    const auto shipped = Corvane::Util::Alias::Get<PlaythroughConfigurationAsset>();
    ASSERT_NE(shipped, nullptr);
    more = std::make_shared<PlaythroughConfigurationAsset>(*shipped);
    more->PlaythroughInfo = std::make_shared<POCO::Playthrough::PlaythroughInfo>(*shipped->PlaythroughInfo);
    ASSERT_TRUE(more->PlaythroughInfo->PlaythroughConfigs.has_value());
    more->PlaythroughInfo->PlaythroughConfigs->resize(1);
    more->Playthroughs.resize(1);
    PlaythroughClientUtil::Configure(more.get());
    ASSERT_EQ(PlaythroughClientUtil::GetAvailablePlaythroughs().size(), 1u);
    OpenTheMap();
    Step(60);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairWorldMap);
    ASSERT_NE(Strip(), nullptr);
    EXPECT_FALSE(Strip()->ActiveSelf());
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_FALSE(buttons[0]->GetGameObject()->ActiveInHierarchy());
    EXPECT_FALSE(Platform::UI::TouchDriver::Tap(buttons[0]->GetGameObject()).Reached);
}

// With more playthroughs offered the strip shows once the map has faded in, slides in from -540 to 0, slides out while a node is open and back when it is released,
// and a tap on another playthrough's button shows that playthrough.
TEST_F(PlaythroughStripInTheGameTest, EnoughPlaythroughsShowTheStripWhichSlidesInAndTakesTaps) {
    OfferMorePlaythroughs(4);
    const std::size_t offered = PlaythroughClientUtil::GetAvailablePlaythroughs().size();
    ASSERT_GE(offered, 4u) << "the playthroughs' tutorial played";
    OpenTheMap();
    // Frame by frame until it settles: the strip is seen away from its place, then at it.
    bool sliding = false;
    for (int frame = 0; frame < 120; ++frame) {
        Step(1);
        const Platform::GameObject* strip = Strip();
        ASSERT_NE(strip, nullptr);
        if (strip->ActiveSelf() && StripX() < 0.0f && StripX() >= -540.0f) sliding = true;
    }
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairWorldMap);
    ASSERT_TRUE(Strip()->ActiveSelf());
    EXPECT_TRUE(sliding) << "the strip slid in rather than jumped";
    EXPECT_FLOAT_EQ(StripX(), 0.0f);
    const auto buttons = Buttons();
    ASSERT_EQ(buttons.size(), offered);
    for (PlaythroughButton* button : buttons) EXPECT_TRUE(button->GetGameObject()->ActiveInHierarchy());

    MapPanel* map = MapPanel::Instance();
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("Node0Marker")).Reached);
    Step(30);
    ASSERT_TRUE(map->HasSelectedNode());
    EXPECT_FLOAT_EQ(StripX(), -540.0f);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("Map-Node-Back-Button")).Reached);
    Step(30);
    ASSERT_FALSE(map->HasSelectedNode());
    EXPECT_FLOAT_EQ(StripX(), 0.0f);

    PlaythroughButton* last = buttons.back();
    ASSERT_TRUE(last->Playthrough().has_value());
    const int index = last->Playthrough()->Index;
    ASSERT_NE(map->CurrentPlaythroughIndex, index);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(last->GetGameObject()).Reached);
    Step(10);
    EXPECT_EQ(map->CurrentPlaythroughIndex, index);
    EXPECT_EQ(PlaythroughClientUtil::GetCurrentPlaythroughIndex(), index);
    EXPECT_EQ(map->CurrentPlaythroughButton(), last);
}

}  // namespace
