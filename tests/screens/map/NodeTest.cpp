// Level nodes: which levels a node offers, its look and quest markers, its countdown, and its tap.

#include <gtest/gtest.h>

#include "core/registry/IServerClock.h"
#include "level/flow/LocationAsset.h"
#include "net/records/levels/PlayedLevel.h"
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

Level MakeTimedLevel(int id, int timeInterval) {
    Level level;
    level.Id = id;
    level.TimeInterval = timeInterval;
    return level;
}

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
    void SetUp() override {
        MapScreenFixture::SetUp();
        clock = Platform::GameObject::Create("GameManager")->AddComponent<TestSupport::FixedServerClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
    }
    // A countdown label under its holder, counting to the end of the slot.
    static void AttachTimerLabel(Node& node) {
        Platform::GameObject* holder = Platform::GameObject::Create("TimerHolder");
        node.TimerLabelConfig.References.LabelHolder = holder;
        node.TimerLabelConfig.References.Label = holder->AddComponent<Platform::UI::Label>();
        node.TimerLabelConfig.References.TimerHolderWhen = Corvane::Ranking::TimerHolderWhen::ENDS;
    }
    Node* MakeNode(Corvane::Level::LocationAsset& location, bool withTimer = false) {
        Platform::GameObject* object = Platform::GameObject::Create("Node");
        object->SetActive(false);
        auto* node = object->AddComponent<Node>();
        if (withTimer) AttachTimerLabel(*node);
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

    TestSupport::FixedServerClock* clock = nullptr;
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
    AttachTimerLabel(*node);
    node->CreateTimer(clock->Now.AddMinutes(-5), clock->Now.AddSeconds(2));
    EXPECT_FALSE(node->IsAvailable());
    EXPECT_FALSE(node->ColliderEnabled());
    EXPECT_TRUE(node->TimerLabelConfig.References.LabelHolder->ActiveSelf());
    Step(10, 0.1f);
    EXPECT_FALSE(node->IsAvailable());
    EXPECT_FALSE(node->TimerLabelConfig.References.Label->Text().empty());
    Step(12, 0.1f);
    EXPECT_TRUE(node->IsAvailable());
    EXPECT_TRUE(node->ColliderEnabled());
    EXPECT_FALSE(node->TimerRunning());
    EXPECT_FALSE(node->TimerLabelConfig.References.LabelHolder->ActiveSelf());
    // The countdown runs on the persistent host: it stops with its node, whose end step never runs.
    node->CreateTimer(clock->Now.AddMinutes(-5), clock->Now.AddSeconds(1));
    Platform::Object::Destroy(node->GetGameObject());
    Step(20, 0.1f);
}

TEST_F(NodeTest, ATimedLocationPlayedInItsSlotWaitsForTheNextSlot) {
    // Weekly maintenance Tuesday 06:00, slots of a day: on Thursday 10:00 the slot runs from
    // Thursday 06:00 to Friday 06:00.
    env.Config().MaintenanceDay = Platform::DayOfWeek::Tuesday;
    env.Config().HourOfMaintenance = 6;
    clock->Now = Platform::DateTime(2026, 12, 24, 10, 0, 0);
    ASSERT_EQ(clock->Now.DayOfWeek(), Platform::DayOfWeek::Thursday);
    const struct {
        const char* name;
        std::vector<Level> levels;
        Platform::DateTime lastPlayed;
        bool waiting;
    } rows[] = {
        {"played after the slot opened", {MakeTimedLevel(1, 1440)}, Platform::DateTime(2026, 12, 24, 7, 0, 0), true},
        {"played before the slot opened", {MakeTimedLevel(1, 1440)}, Platform::DateTime(2026, 12, 24, 5, 0, 0), false},
        {"not timed", {MakeLevel(1, 0, {})}, Platform::DateTime(2026, 12, 24, 7, 0, 0), false},
        {"two levels", {MakeTimedLevel(1, 1440), MakeTimedLevel(2, 1440)}, Platform::DateTime(2026, 12, 24, 7, 0, 0), false},
    };
    for (const auto& row : rows) {
        auto played = std::make_shared<POCO::Player::PlayedLevel>();
        played->LevelId = 1;
        played->LastTimePlayed = row.lastPlayed;
        handler->Player->PlayedLevels = {played};
        Corvane::Level::LocationAsset location;
        location.Levels = row.levels;
        Node* node = MakeNode(location, /*withTimer=*/true);
        EXPECT_EQ(node->IsAvailable(), !row.waiting) << row.name;
        EXPECT_EQ(node->ColliderEnabled(), !row.waiting) << row.name;
        EXPECT_EQ(node->TimerRunning(), row.waiting) << row.name;
        EXPECT_EQ(node->TimerLabelConfig.References.LabelHolder->ActiveSelf(), row.waiting) << row.name;
        if (row.waiting) {
            EXPECT_EQ(node->TimerLabelConfig.Start, Platform::DateTime(2026, 12, 24, 6, 0, 0)) << row.name;
            EXPECT_EQ(node->TimerLabelConfig.End, Platform::DateTime(2026, 12, 25, 6, 0, 0)) << row.name;
        }
        Platform::Object::Destroy(node->GetGameObject());
        Step();
    }
}

TEST_F(NodeTest, ARecomputationThatFindsTheNodeLockedDropsItsCountdown) {
    env.Config().MaintenanceDay = Platform::DayOfWeek::Tuesday;
    env.Config().HourOfMaintenance = 6;
    clock->Now = Platform::DateTime(2026, 12, 24, 10, 0, 0);
    auto played = std::make_shared<POCO::Player::PlayedLevel>();
    played->LevelId = 1;
    played->LastTimePlayed = Platform::DateTime(2026, 12, 24, 7, 0, 0);
    handler->Player->PlayedLevels = {played};
    Corvane::Level::LocationAsset location;
    location.Levels = {MakeTimedLevel(1, 1440)};
    location.Levels.front().Dependencies = {5};
    handler->Player->Progression = {5};
    Node* node = MakeNode(location, /*withTimer=*/true);
    ASSERT_TRUE(node->TimerRunning());
    // The level's dependency is gone: the node is locked, and no countdown may open it later.
    handler->Player->Progression = {};
    node->SetNode();
    EXPECT_FALSE(node->TimerRunning());
    EXPECT_FALSE(node->TimerLabelConfig.References.LabelHolder->ActiveSelf());
    EXPECT_FALSE(node->IsAvailable());
    EXPECT_FALSE(node->ColliderEnabled());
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
