// The play-again tutorial's references as the shipped lair places them: the lair's world map button,
// the level details' description table, the information panel and the play button from the lair's
// own template, and the Wailing Caverns' node, authored in the campaign map's template, taken as the
// world map, opened by a tap, makes its map.

#include <gtest/gtest.h>

#include <string>

#include "game/GameScenes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TouchDriver.h"
#include "screens/map/worldmap/MapPanel.h"
#include "support/ContentBundles.h"
#include "support/PlayedTutorialsOfTheGame.h"
#include "support/ShippedLairFixture.h"
#include "tutorial/lair/PlayAgainTutorialReferences.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace {

using Corvane::Tutorials::PlayAgainTutorialReferences;
using Corvane::UI::CVUIPanelType;
using Corvane::UI::CVUIState;

class PlayAgainTutorialInTheGameTest : public TestSupport::ShippedLairFixture {
protected:
    void SetUp() override {
        ShippedLairFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(TestSupport::ConfigureShippedPlaythroughs(*holder));
        TestSupport::PlayTheLairsTutorials();
    }
};

TEST_F(PlayAgainTutorialInTheGameTest, TheLairPlacesItsReferencesAndTheMapOpenedByATapGivesThemTheWailingCavernsNode) {
    ASSERT_TRUE(Corvane::Game::GameScenes::Build("lair"));
    Step(10);
    auto* references = Platform::Object::FindObjectOfType<PlayAgainTutorialReferences>();
    ASSERT_NE(references, nullptr) << "the lair's template places the references";
    // The lair's parts: inactive ones (the world map's, before it opens) are not found by name.
    const auto name = [](const Platform::GameObject* object) { return object != nullptr ? object->Name() : std::string("none"); };
    EXPECT_EQ(references->MapButton.Get(), Platform::GameObject::Find("WorldMapButton"));
    EXPECT_EQ(name(references->QuestDescriptionHolder.Get()), "DescriptionTable");
    ASSERT_NE(references->QuestDescriptionPanel.Get(), nullptr);
    EXPECT_EQ(name(references->QuestDescriptionPanel->GetGameObject()), "WorldMapInfosPanel");
    EXPECT_EQ(name(references->PlayButton.Get()), "PlayButton");
    EXPECT_EQ(references->WailingCavernsButton.Get(), nullptr) << "the campaign map is made only as the world map opens";

    ASSERT_NE(CVUIState::CurrentState(), nullptr);
    ASSERT_TRUE(Platform::UI::TouchDriver::Tap(Platform::GameObject::Find("WorldMapButton")).Reached);
    Step(60);
    ASSERT_EQ(CVUIState::CurrentState()->Type, CVUIPanelType::LairWorldMap);
    Platform::GameObject* node = Platform::GameObject::Find("Map-Node-WailingCaverns");
    ASSERT_NE(node, nullptr) << "the campaign map is made";
    EXPECT_EQ(references->WailingCavernsButton.Get(), node);
}

}  // namespace
