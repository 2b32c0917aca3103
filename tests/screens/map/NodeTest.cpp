// Level nodes: which levels a node offers, its look and quest markers, its countdown, and its tap.

#include <gtest/gtest.h>

#include "core/registry/IServerClock.h"
#include "level/flow/LocationAsset.h"
#include "net/records/levels/PlayedLevel.h"
#include "level/flow/scene/LevelManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/TextMesh.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "ui/widgets/UISimplePosAnimator.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "support/MapScreenFixture.h"

namespace {

using Corvane::GUI::WorldMap::MapPanel;
using Corvane::GUI::WorldMap::Node;
using Corvane::Level::Level;

// Only the id and the interval are set, so the playthrough, dependencies and optional flag keep
// their defaults; the slot test relies on such a level being open in the shown playthrough. The
// interval is in minutes: 1440 is a day.
Level MakeTimedLevel(int id, int timeInterval) {
    Level level;
    level.Id = id;
    level.TimeInterval = timeInterval;
    return level;
}

// Leaves TimeInterval at its default, which the slot test uses as its level that is not timed.
// Dependencies are level ids that have to be in the player's Progression before this level opens.
Level MakeLevel(int id, int playthrough, std::vector<int> dependencies, bool optional = false) {
    Level level;
    level.Id = id;
    level.PlayThroughIndex = playthrough;
    level.Dependencies = std::move(dependencies);
    level.IsOptional = optional;
    return level;
}

// Wires nodes by hand on top of the map screen fixture, and adds a clock the tests set themselves
// and the material of the node under test.
class NodeTest : public TestSupport::MapScreenFixture {
protected:
    void SetUp() override {
        MapScreenFixture::SetUp();
        // The clock is registered as the server clock before any node exists, so a node started by
        // a test finds it. Tests place themselves in time by writing to its Now.
        clock = Platform::GameObject::Create("GameManager")->AddComponent<TestSupport::FixedServerClock>();
        Corvane::Util::Alias::Manager<Corvane::Util::IServerClock>().Set(clock);
    }
    // A countdown label under its holder, counting to the end of the slot.
    static void AttachTimerLabel(Node& node) {
        // The label sits on the holder object itself, so switching the holder off hides the label
        // too; the tests read the holder's active state to tell whether a countdown is shown.
        Platform::GameObject* holder = Platform::GameObject::Create("TimerHolder");
        node.TimerLabelConfig.References.LabelHolder = holder;
        node.TimerLabelConfig.References.Label = holder->AddComponent<Platform::UI::Label>();
        node.TimerLabelConfig.References.TimerHolderWhen = Corvane::Ranking::TimerHolderWhen::ENDS;
    }
    // The node's model, whose material declares the tint and wears the main texture.
    static Platform::Material* AttachModel(Node& node, const char* texture = "Node-Default") {
        auto* model = Platform::GameObject::Create("Model")->AddComponent<Platform::MeshRenderer>();
        model->SetSharedMaterial(std::make_shared<Platform::Material>("WorldMapNode", std::vector<std::string>{"_TintColor"}, texture));
        node.NodeRenderer = model;
        // Tests read the tint and the worn texture through this material, taken from the renderer,
        // after the node has started.
        return model->GetMaterial();
    }
    // Builds a node the way a laid-out scene would. The node keeps a pointer to the location, so
    // the caller's LocationAsset has to outlive it; the player's state has to be set beforehand,
    // because the node works out its levels when it is activated.
    Node* MakeNode(Corvane::Level::LocationAsset& location, bool withTimer = false,
                   std::vector<Corvane::GUI::WorldMap::TextureByPlaythough> textures = {}) {
        Platform::GameObject* object = Platform::GameObject::Create("Node");
        // The object stays inactive until every field is linked. Activated earlier, the node would
        // start without its location, markers and model.
        object->SetActive(false);
        auto* node = object->AddComponent<Node>();
        if (withTimer) AttachTimerLabel(*node);
        // Overwritten by each call, so the field belongs to the node made last; a test with two
        // nodes can't read the first one's material through it.
        model = AttachModel(*node);
        node->TextureByPlaythoughs = std::move(textures);
        node->Location = &location;
        node->QuestMarker = Platform::GameObject::Create("Quest");
        node->QuestMarkerOptional = Platform::GameObject::Create("Optional");
        node->ActiveInfos = Platform::GameObject::Create("Open");
        node->InactiveInfos = Platform::GameObject::Create("Locked");
        object->SetActive(true);
        return node;
    }
    // Both are static and would carry over into the next test. CurrentLocation may point at a
    // LocationAsset local to the test body, which no longer exists by the time this runs.
    void TearDown() override {
        Corvane::Level::LevelManager::CurrentLocation = nullptr;
        MapPanel::ChangingPlaythrough = false;
        MapScreenFixture::TearDown();
    }

    TestSupport::FixedServerClock* clock = nullptr;
    Platform::Material* model = nullptr;
};

// A level is open when it belongs to the shown playthrough and its dependencies are in
// Progression. With progression 1 and 2, level 3 is open through 2, so the index is 2; being
// optional and not completed, it lights the optional marker. With only level 1, already completed,
// the index is 0 and no marker shows. An unmet dependency on 9 keeps level 2 shut, so the node
// falls back to level 1.
TEST_F(NodeTest, ANodeOffersTheLastOpenLevelOfThePlaythroughAndMarksItsQuest) {
    const struct {
        const char* name;
        std::vector<Level> levels;
        std::vector<int> progression;
        bool available;
        // Position in the location's Levels, not a level id; -1 when none is open.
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
        // Set before MakeNode, since the checks below read what the node computed on activation,
        // with no recomputation in between.
        handler->Player->Progression = row.progression;
        Node* node = MakeNode(location);
        EXPECT_EQ(node->IsAvailable(), row.available) << row.name;
        EXPECT_EQ(node->LastAvailableLevelIndex(), row.index) << row.name;
        EXPECT_EQ(node->HasActiveQuest(), row.quest) << row.name;
        EXPECT_EQ(node->HasOptionalQuest(), row.optional) << row.name;
        EXPECT_EQ(node->QuestMarker->ActiveSelf(), row.quest) << row.name;
        EXPECT_EQ(node->QuestMarkerOptional->ActiveSelf(), row.optional) << row.name;
        EXPECT_EQ(node->ColliderEnabled(), row.available) << row.name;
        // An open node is tinted at half brightness and a locked one at a quarter; alpha is 0.5 in
        // both.
        const Platform::Color tint = row.available ? Platform::Color(0.5f, 0.5f, 0.5f, 0.5f) : Platform::Color(0.25f, 0.25f, 0.25f, 0.5f);
        EXPECT_EQ(model->GetColor("_TintColor"), tint) << row.name;
        if (row.available) {
            // The index is used only in this branch: for a locked node it is -1, which the cast
            // would turn into a huge subscript.
            EXPECT_EQ(node->LastAvailableLevel()->Id, location.Levels[static_cast<std::size_t>(row.index)].Id) << row.name;
        } else {
            EXPECT_EQ(node->LastAvailableLevel(), nullptr) << row.name;
        }
        // The location is local to this pass of the loop, so the node is destroyed and a frame run
        // before the location goes away.
        Platform::Object::Destroy(node->GetGameObject());
        Step();
    }
}

// The model wears the texture of the first entry for the playthrough shown (the campaign, 0 here);
// without an entry for it the texture stays.
TEST_F(NodeTest, TheModelWearsTheFirstTextureEntryOfTheShownPlaythrough) {
    Corvane::Level::LocationAsset location;
    location.Levels = {MakeLevel(1, 0, {})};
    // In the first row the entry for playthrough 3 is passed over, and of the two for 0 the
    // earlier wins, so Node-Second is not worn.
    const struct {
        const char* name;
        std::vector<Corvane::GUI::WorldMap::TextureByPlaythough> textures;
        const char* worn;
    } rows[] = {
        {"an entry for it among others", {{3, "Node-Heroic"}, {0, "Node-Campaign"}, {0, "Node-Second"}}, "Node-Campaign"},
        {"no entry for it", {{3, "Node-Heroic"}}, "Node-Default"},
        {"no entries", {}, "Node-Default"},
    };
    for (const auto& row : rows) {
        Node* node = MakeNode(location, false, row.textures);
        EXPECT_EQ(model->MainTexture(), row.worn) << row.name;
        Platform::Object::Destroy(node->GetGameObject());
        Step();
    }
}

// The titles, texts drawn in the world, show the location's name in the node titles' font and its
// material at size 60, again at each change of language.
TEST_F(NodeTest, TheTitlesTakeTheLocationsNameInTheNodeTitleFontAtSixty) {
    texts->Data["MapHowlingWoods"] = "Howling Woods";
    // The font table is static and shared between tests; entry 3 is the one node titles read, and
    // it is erased again at the end.
    Corvane::Localization::LocalizationUtil::Fonts[3] = "NodeTitleFont";
    Corvane::Level::LocationAsset location;
    location.MapName = "MapHowlingWoods";
    // Built without MakeNode, which activates the node before returning: the titles have to be in
    // Labels by then to be filled at the start.
    Platform::GameObject* object = Platform::GameObject::Create("Node");
    object->SetActive(false);
    auto* node = object->AddComponent<Node>();
    Platform::GameObject* titleObject = Platform::GameObject::Create("Title");
    auto* title = titleObject->AddComponent<Platform::TextMesh>();
    auto* renderer = titleObject->AddComponent<Platform::MeshRenderer>();
    // Starts under another name, so the check on the material's name below proves that the node
    // replaced it.
    renderer->SetSharedMaterial(std::make_shared<Platform::Material>("Default-Material"));
    // A second title without a renderer of its own still takes the name and the font.
    auto* bare = Platform::GameObject::Create("BareTitle")->AddComponent<Platform::TextMesh>();
    node->Labels = {{title, renderer}, {bare, {}}};
    node->Location = &location;
    object->SetActive(true);
    for (const Platform::TextMesh* shown : {title, bare}) {
        EXPECT_EQ(shown->Text(), "Howling Woods");
        EXPECT_EQ(shown->Font, "NodeTitleFont");
        EXPECT_EQ(shown->FontSize, 60);
    }
    ASSERT_NE(renderer->SharedMaterial(), nullptr);
    EXPECT_EQ(renderer->SharedMaterial()->Name(), "NodeTitleFont");
    // The text key stays the same and only its value changes. Text and font are both changed
    // before the event is raised, because the node reads them again while handling it.
    texts->Data["MapHowlingWoods"] = "Bois Hurlants";
    Corvane::Localization::LocalizationUtil::Fonts[3] = "NodeTitleFontFr";
    Corvane::Localization::LocalizationUtil::OnLanguageChanged.Call();
    for (const Platform::TextMesh* shown : {title, bare}) {
        EXPECT_EQ(shown->Text(), "Bois Hurlants");
        EXPECT_EQ(shown->Font, "NodeTitleFontFr");
    }
    EXPECT_EQ(renderer->SharedMaterial()->Name(), "NodeTitleFontFr");
    Corvane::Localization::LocalizationUtil::Fonts.erase(3);
}

// A node laid out without its holder linked takes the deep child named "Infos-Holder", whose own
// position animator goes at once; that holder then bobs along local z by at most 0.025.
TEST_F(NodeTest, ANodeWithoutItsHolderTakesTheInfosHolderByNameAndItBobs) {
    Platform::GameObject* object = Platform::GameObject::Create("Node");
    object->SetActive(false);
    // The holder is placed two levels down, under the model, so a search of the node's direct
    // children alone would miss it.
    Platform::GameObject* body = Platform::GameObject::Create("Model");
    body->GetTransform().SetParent(&object->GetTransform());
    Platform::GameObject* holder = Platform::GameObject::Create("Infos-Holder");
    holder->GetTransform().SetParent(&body->GetTransform());
    // The height of 1 shows in the loop below that the bobbing leaves y as it was laid out.
    holder->GetTransform().SetLocalPosition(Platform::Vector3{0.0f, 1.0f, 0.0f});
    holder->AddComponent<Corvane::UI::UISimplePosAnimator>();
    auto* node = object->AddComponent<Node>();
    object->SetActive(true);
    EXPECT_EQ(node->InfosHolder.Get(), &holder->GetTransform());
    // No frame runs between the activation and this check, so an animator merely queued for
    // removal would still be found.
    EXPECT_EQ(holder->GetComponent<Corvane::UI::UISimplePosAnimator>(), nullptr);
    // Both start outside the range of the bob, on the wrong side, so the first frame replaces
    // them.
    float lowest = 1.0f;
    float highest = -1.0f;
    for (int frame = 0; frame < 400; ++frame) {
        Step();
        const Platform::Vector3 at = holder->GetTransform().LocalPosition();
        EXPECT_FLOAT_EQ(at.y, 1.0f);
        lowest = std::min(lowest, at.z);
        highest = std::max(highest, at.z);
    }
    // The 400 frames have to cover both ends of the movement. The tolerance allows for frames that
    // fall just beside a peak.
    EXPECT_NEAR(highest, 0.025f, 1e-3f);
    EXPECT_NEAR(lowest, -0.025f, 1e-3f);
}

// Level 1 opens through dependency 7, which is then taken away. The recomputation has to clear the
// stored level and index; kept, they would still offer a level that is now locked.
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
    // The node is open before this call, so the lock checked next comes from the countdown alone.
    // It ends two seconds from now.
    node->CreateTimer(clock->Now.AddMinutes(-5), clock->Now.AddSeconds(2));
    EXPECT_FALSE(node->IsAvailable());
    EXPECT_FALSE(node->ColliderEnabled());
    EXPECT_TRUE(node->TimerLabelConfig.References.LabelHolder->ActiveSelf());
    Step(10, 0.1f);
    EXPECT_FALSE(node->IsAvailable());
    EXPECT_FALSE(node->TimerLabelConfig.References.Label->Text().empty());
    // The first 10 steps of 0.1 s make one second, short of the end; these 12 bring it to 2.2 s,
    // past the two-second mark, and the node opens by itself.
    Step(12, 0.1f);
    EXPECT_TRUE(node->IsAvailable());
    EXPECT_TRUE(node->ColliderEnabled());
    EXPECT_FALSE(node->TimerRunning());
    EXPECT_FALSE(node->TimerLabelConfig.References.LabelHolder->ActiveSelf());
    // The countdown runs on the persistent host: it stops with its node, whose end step never runs.
    node->CreateTimer(clock->Now.AddMinutes(-5), clock->Now.AddSeconds(1));
    Platform::Object::Destroy(node->GetGameObject());
    // Two seconds of frames, past the one-second end, so a countdown still running would reach the
    // destroyed node here.
    Step(20, 0.1f);
}

// Counted from Tuesday 06:00, Thursday 10:00 is 52 hours on: two whole slots of 24 hours and four
// hours into the third, which therefore opened on Thursday at 06:00. A play at 07:00 falls inside
// it and makes the node wait; one at 05:00 belongs to the slot before and leaves it open.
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
        // Matches the id of the first level in each row, so the untimed row and the two-level row
        // stay open despite having a play on record.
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
        // In the waiting row the countdown is still running; destroying the node ends it before
        // the next row starts.
        Platform::Object::Destroy(node->GetGameObject());
        Step();
    }
}

// Asks the helper directly, without a node or a clock. An interval of 1 is the smallest that
// counts, while 0 and -5 do not; a second level rules the location out even when both have an
// interval.
TEST_F(NodeTest, ALocationIsTimedOnlyWithExactlyOneLevelOfAnIntervalAboveZero) {
    const struct {
        const char* name;
        std::vector<Level> levels;
        bool timed;
    } rows[] = {
        {"one level of a day's interval", {MakeTimedLevel(1, 1440)}, true},
        {"one level of a minute's interval", {MakeTimedLevel(1, 1)}, true},
        {"one level without an interval", {MakeTimedLevel(1, 0)}, false},
        {"one level of a negative interval", {MakeTimedLevel(1, -5)}, false},
        {"two timed levels", {MakeTimedLevel(1, 1440), MakeTimedLevel(2, 1440)}, false},
        {"no level", {}, false},
    };
    for (const auto& row : rows) {
        Corvane::Level::LocationAsset location;
        location.Levels = row.levels;
        EXPECT_EQ(Corvane::Players::PlaythroughClientUtil::IsTimedLocation(location), row.timed) << row.name;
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
    // Gives the timed level a dependency, so the test can lock it later while the play at 07:00
    // still falls in the current slot.
    location.Levels.front().Dependencies = {5};
    handler->Player->Progression = {5};
    Node* node = MakeNode(location, /*withTimer=*/true);
    ASSERT_TRUE(node->TimerRunning());
    // The level's dependency is gone: the node is locked, and no countdown may open it later.
    handler->Player->Progression = {};
    // Played in its slot, the level would start a countdown again if only time were considered;
    // being locked has to come first.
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

    // Level 99 is missing in both rows, so the node stays locked; what the player has completed
    // only decides which warning is given.
    const struct {
        std::vector<int> progression;
        const char* warning;
    } refusals[] = {{{}, "<WarningPlayLockedLevel>"}, {{46}, "<WarningPlayNotAvailableLevel>"}};
    for (const auto& row : refusals) {
        handler->Player->Progression = row.progression;
        lockedNode->OnTap();
        // The tap does its work on a later frame, so nothing is shown until the Step.
        EXPECT_EQ(Warning(), "");
        Step();
        EXPECT_EQ(Warning(), row.warning);
        // Clears the message, or the next row's check for an empty warning would fail.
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
    // With a selection still open the tap below would be ignored in any case, and would prove
    // nothing about destroyed nodes.
    map->DeselectNode();
    EXPECT_FALSE(map->HasSelectedNode());

    // A node destroyed before its tap's frame, and a map destroyed before it, are never reached.
    openNode->OnTap();
    Platform::Object::Destroy(openNode->GetGameObject());
    Step(2);
    // The first node is gone, so a new one on the same location does the tapping; this time the
    // node survives and the map does not.
    Node* again = MakeNode(open);
    again->OnTap();
    Platform::Object::Destroy(map->GetGameObject());
    Step(2);
    EXPECT_EQ(MapPanel::Instance(), nullptr);
}

}  // namespace
