// Level nodes: which levels a node offers, its look and quest markers, its countdown, and its tap.

#include <gtest/gtest.h>

#include "level/flow/LocationAsset.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "support/MapScreenFixture.h"

namespace {

using Corvane::GUI::WorldMap::MapPanel;
using Corvane::GUI::WorldMap::Node;
using Corvane::Level::Level;

Level MakeLevel(int id, int playthrough, std::vector<int> dependencies, bool optional = false) {
    Level level;
    level.Id = id;
    level.PlayThroughIndex = playthrough;
    level.Dependencies = std::move(dependencies);
    level.IsOptional = optional;
    return level;
}

class NodeTest : public TestSupport::MapScreenFixture {
protected:
    Node* MakeNode(Corvane::Level::LocationAsset& location) {
        Platform::GameObject* object = Platform::GameObject::Create("Node");
        object->SetActive(false);
        auto* node = object->AddComponent<Node>();
        node->Location = &location;
        node->QuestMarker = Platform::GameObject::Create("Quest");
        node->QuestMarkerOptional = Platform::GameObject::Create("Optional");
        node->ActiveInfos = Platform::GameObject::Create("Open");
        node->InactiveInfos = Platform::GameObject::Create("Locked");
        object->SetActive(true);
        return node;
    }
    void TearDown() override {
        Corvane::Level::LevelManager::CurrentLocation = nullptr;
        MapPanel::ChangingPlaythrough = false;
        MapScreenFixture::TearDown();
    }
};

TEST_F(NodeTest, ANodeOffersTheLastOpenLevelOfThePlaythroughAndMarksItsQuest) {
    const struct {
        const char* name;
        std::vector<Level> levels;
        std::vector<int> progression;
        bool available;
        int index;
        bool quest;
        bool optional;
    } rows[] = {
        {"levels of another playthrough only", {MakeLevel(1, 1, {})}, {}, false, -1, false, false},
        {"three open, the last optional",
         {MakeLevel(1, 0, {}), MakeLevel(2, 0, {1}), MakeLevel(3, 0, {2}, true)},
         {1, 2},
         true,
         2,
         false,
         true},
        {"the story level ahead", {MakeLevel(1, 0, {}), MakeLevel(2, 0, {1})}, {1}, true, 1, true, false},
        {"last story level completed", {MakeLevel(1, 0, {})}, {1}, true, 0, false, false},
        {"a dependency not met", {MakeLevel(1, 0, {}), MakeLevel(2, 0, {9})}, {}, true, 0, true, false},
    };
    for (const auto& row : rows) {
        Corvane::Level::LocationAsset location;
        location.Levels = row.levels;
        handler->Player->Progression = row.progression;
        Node* node = MakeNode(location);
        EXPECT_EQ(node->IsAvailable(), row.available) << row.name;
        EXPECT_EQ(node->LastAvailableLevelIndex(), row.index) << row.name;
        EXPECT_EQ(node->HasActiveQuest(), row.quest) << row.name;
        EXPECT_EQ(node->HasOptionalQuest(), row.optional) << row.name;
        EXPECT_EQ(node->QuestMarker->ActiveSelf(), row.quest) << row.name;
        EXPECT_EQ(node->QuestMarkerOptional->ActiveSelf(), row.optional) << row.name;
        EXPECT_EQ(node->ColliderEnabled(), row.available) << row.name;
        EXPECT_EQ(node->TintColor(), row.available ? "(0.5, 0.5, 0.5, 0.5)" : "(0.25, 0.25, 0.25, 0.5)") << row.name;
        if (row.available) {
            EXPECT_EQ(node->LastAvailableLevel()->Id, location.Levels[static_cast<std::size_t>(row.index)].Id) << row.name;
        } else {
            EXPECT_EQ(node->LastAvailableLevel(), nullptr) << row.name;
        }
        Platform::Object::Destroy(node->GetGameObject());
        Step();
    }
}

TEST_F(NodeTest, ALockedNodeForgetsTheLevelOfAnEarlierRecomputation) {
    Corvane::Level::LocationAsset location;
    location.Levels = {MakeLevel(1, 0, {7})};
    handler->Player->Progression = {7};
    Node* node = MakeNode(location);
    ASSERT_NE(node->LastAvailableLevel(), nullptr);
    handler->Player->Progression = {};
    node->SetNode();
    EXPECT_EQ(node->LastAvailableLevel(), nullptr);
    EXPECT_EQ(node->LastAvailableLevelIndex(), -1);
}

TEST_F(NodeTest, ACountdownLocksTheNodeUntilTheNextInterval) {
    Corvane::Level::LocationAsset location;
    location.Levels = {MakeLevel(1, 0, {})};
    Node* node = MakeNode(location);
    node->CreateTimer(2.0f);
    EXPECT_FALSE(node->IsAvailable());
    EXPECT_FALSE(node->ColliderEnabled());
    Step(10, 0.1f);
    EXPECT_FALSE(node->IsAvailable());
    Step(12, 0.1f);
    EXPECT_TRUE(node->IsAvailable());
    EXPECT_TRUE(node->ColliderEnabled());
    // The countdown stops with its node.
    node->CreateTimer(1.0f);
    Platform::Object::Destroy(node->GetGameObject());
    Step(20, 0.1f);
}

TEST_F(NodeTest, ATapSelectsAnOpenNodeOrSaysWhyItIsClosed) {
    auto* map = Platform::GameObject::Create("Map")->AddComponent<MapPanel>();
    Corvane::Level::LocationAsset open;
    open.Levels = {MakeLevel(1, 0, {})};
    Corvane::Level::LocationAsset locked;
    locked.Levels = {MakeLevel(2, 0, {99})};
    Node* openNode = MakeNode(open);
    Node* lockedNode = MakeNode(locked);

    // Dropped during the playthrough change window.
    MapPanel::ChangingPlaythrough = true;
    openNode->OnTap();
    Step();
    EXPECT_FALSE(map->HasSelectedNode());
    MapPanel::ChangingPlaythrough = false;

    const struct {
        std::vector<int> progression;
        const char* warning;
    } refusals[] = {{{}, "<WarningPlayLockedLevel>"}, {{46}, "<WarningPlayNotAvailableLevel>"}};
    for (const auto& row : refusals) {
        handler->Player->Progression = row.progression;
        lockedNode->OnTap();
        EXPECT_EQ(Warning(), "");
        Step();
        EXPECT_EQ(Warning(), row.warning);
        warnings->Warning("", 3.0f);
    }
    handler->Player->Progression = {};

    openNode->OnTap();
    Step();
    EXPECT_EQ(map->SelectedNode(), openNode);
    EXPECT_EQ(Corvane::Level::LevelManager::CurrentLocation, &open);
    // A second selection while one is open is ignored.
    map->SelectNode(lockedNode);
    EXPECT_EQ(map->SelectedNode(), openNode);
    map->DeselectNode();
    EXPECT_FALSE(map->HasSelectedNode());

    // A node destroyed before its tap's frame, and a map destroyed before it, are never reached.
    openNode->OnTap();
    Platform::Object::Destroy(openNode->GetGameObject());
    Step(2);
    Node* again = MakeNode(open);
    again->OnTap();
    Platform::Object::Destroy(map->GetGameObject());
    Step(2);
    EXPECT_EQ(MapPanel::Instance(), nullptr);
}

}  // namespace
