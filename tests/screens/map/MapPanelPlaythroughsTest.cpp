// The world map's playthroughs: one map object per map index made from the playthroughs' map
// templates under the map holder, the shown map alone active, and the information panel of the
// playthrough whose index is the shown map index made under the panels' holder at each change.

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/MapPanel.h"
#include "level/flow/LocationAsset.h"
#include "screens/map/worldmap/Node.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Table.h"
#include "platform/tween/Tweens.h"
#include "screens/map/worldmap/PlaythroughButton.h"
#include "support/EventCalendarFixture.h"
#include "platform/ui/TouchArea.h"
#include "ui/CVUIAnimation.h"
#include "ui/UIButtonEnhanced.h"
#include "ui/UIPassiveButtonEnhanced.h"

namespace {

using Corvane::GUI::WorldMap::MapController;
using Corvane::GUI::WorldMap::MapPanel;
using Corvane::GUI::WorldMap::PlaythroughButton;
using Corvane::Players::PlaythroughClientUtil;

// The templates the test's playthroughs name: "map/..." holds a map, "info/..." a bare panel,
// "plain/..." an object without a map; any other path cannot be read.
std::map<std::string, int, std::less<>> made;
Platform::GameObject* MakeTemplate(std::string_view path, Platform::Transform* parent) {
    const bool map = path.starts_with("map/");
    if (!map && !path.starts_with("info/") && !path.starts_with("plain/")) return nullptr;
    ++made[std::string(path)];
    Platform::GameObject* object = Platform::GameObject::Create(std::string(path));
    object->GetTransform().SetParent(parent);
    if (map) object->AddComponent<MapController>();
    return object;
}

class MapPanelPlaythroughsTest : public TestSupport::EventCalendarFixture {
protected:
    void SetUp() override {
        EventCalendarFixture::SetUp();
        // The shown playthrough is restored from the stored one: a fresh store, whatever an earlier
        // test left chosen.
        Platform::PlayerPrefs::SetStore(nullptr);
        made.clear();
        MapPanel::InstantiateTemplate = &MakeTemplate;
        handler = Platform::GameObject::Create("PlayerHandler")->AddComponent<Corvane::Players::PlayerHandler>();
        Corvane::Players::PlayerHandler::SetInstance(handler);
        handler->Player->FinishedPlaythroughTutorial = true;
        PlaythroughClientUtil::PlaythroughTutorialPlayed = [] { return true; };
        auto info = std::make_shared<POCO::Playthrough::PlaythroughInfo>();
        info->PlaythroughConfigs = std::vector<std::shared_ptr<POCO::Playthrough::PlaythroughConfig>>{};
        // Playthroughs 0 and 3 share map 0; 4 has a map of its own; 5's map template is not a map,
        // and 6 names one that cannot be read.
        for (const auto& [index, mapIndex] : {std::pair{0, 0}, {3, 0}, {4, 4}, {5, 5}, {6, 6}}) {
            auto config = std::make_shared<POCO::Playthrough::PlaythroughConfig>();
            config->Index = index;
            config->MapIndex = mapIndex;
            info->PlaythroughConfigs->push_back(config);
        }
        PlaythroughClientUtil::PlaythroughInfo = info;
        PlaythroughClientUtil::Playthroughs = {Entry(0, "map/campaign", "info/campaign"), Entry(3, "map/heroic", "info/heroic"),
                                               Entry(4, "map/frozen", "info/frozen"), Entry(5, "plain/desert", ""),
                                               Entry(6, "missing/swamp", "")};
        ASSERT_EQ(PlaythroughClientUtil::SetupAvailablePlaythroughs().size(), 5u);

        Platform::GameObject* object = Platform::GameObject::Create("WorldMap");
        panel = object->AddComponent<MapPanel>();
        const auto child = [object](const char* name) {
            Platform::GameObject* part = Platform::GameObject::Create(name);
            part->GetTransform().SetParent(&object->GetTransform());
            return &part->GetTransform();
        };
        holderPlace = child("MapHolder");
        panel->References.MapHolder = holderPlace->GetGameObject();
        panel->References.CenterMap = child("CenterMap");
        panel->References.CenterNode = child("CenterNode");
        infos = child("WorldMapInfosPanel")->GetGameObject()->AddComponent<Platform::UI::Panel>();
        panel->References.WorldMapInfosPanel = infos;
        table = child("Table")->GetGameObject()->AddComponent<Platform::UI::Table>();
        tablePlace = table->GetTransform();
        panel->References.PlaythroughButtonTable = table;
        Platform::GameObject* blueprint = child("Blueprint")->GetGameObject();
        blueprint->AddComponent<Corvane::UI::UIPassiveButtonEnhanced>();
        blueprint->AddComponent<PlaythroughButton>();
        panel->References.PlaythroughButtonBlueprint = blueprint;
    }
    void TearDown() override {
        MapPanel::InstantiateTemplate = nullptr;
        PlaythroughClientUtil::Release();
        PlaythroughClientUtil::PlaythroughTutorialPlayed = nullptr;
        EventCalendarFixture::TearDown();
        Platform::PlayerPrefs::Release();
    }
    static Corvane::Players::Playthrough Entry(int index, std::string map, std::string infoPanel) {
        Corvane::Players::Playthrough p;
        p.Index = index;
        p.NameKey = "Playthrough" + std::to_string(index);
        p.Map = std::move(map);
        p.InfoPanel = std::move(infoPanel);
        return p;
    }
    // The strip around the button table, the spacer after the buttons, the overlay and the information
    // panels' holder as a panel, as the lair scene lays them out.
    void AddStrip() {
        Platform::GameObject* strip = Platform::GameObject::Create("Strip");
        strip->GetTransform().SetParent(panel->GetTransform());
        tablePlace->SetParent(&strip->GetTransform());
        tablePlace->SetLocalPosition(Platform::Vector3{75.0f, 12.0f, 0.0f});
        Platform::GameObject* spacer = Platform::GameObject::Create("Spacer");
        spacer->GetTransform().SetParent(tablePlace);
        panel->References.PlaythroughButtonHolder = &strip->GetTransform();
        panel->References.LastButtonSpace = spacer;
        Platform::GameObject* cover = Platform::GameObject::Create("Overlay");
        cover->GetTransform().SetParent(panel->GetTransform());
        overlay = cover->AddComponent<Platform::UI::Sprite>();
        panel->References.MapOverlay = overlay;
    }
    // Offers only the first `count` playthroughs of the fixture's.
    static void Offer(std::size_t count) {
        auto all = PlaythroughClientUtil::Playthroughs;
        all.resize(count);
        PlaythroughClientUtil::Playthroughs = all;
        PlaythroughClientUtil::SetupAvailablePlaythroughs();
    }

    // The names of the panels under the holder that outlive this frame.
    std::vector<std::string> InfoPanels() const {
        std::vector<std::string> names;
        const Platform::Transform* place = infos->GetTransform();
        for (std::size_t i = 0; i < place->ChildCount(); ++i) names.push_back(place->GetChild(i)->GetGameObject()->Name());
        return names;
    }

    // A node under the map whose location offers the levels of these ids, in that order, in
    // playthrough 0.
    Corvane::GUI::WorldMap::Node* LocatedNode(MapController* map, const char* name, std::vector<int> levelIds) {
        auto location = std::make_unique<Corvane::Level::LocationAsset>();
        for (int id : levelIds) {
            Corvane::Level::Level level;
            level.Id = id;
            level.PlayThroughIndex = 0;
            location->Levels.push_back(level);
        }
        Platform::GameObject* go = Platform::GameObject::Create(name);
        go->SetActive(false);
        go->GetTransform().SetParent(map->GetTransform());
        auto* made = go->AddComponent<Corvane::GUI::WorldMap::Node>();
        made->Location = location.get();
        locations.push_back(std::move(location));
        go->SetActive(true);
        return made;
    }
    // The level another screen chose, as that screen hands it over.
    static void PreChoose(int id) { PlaythroughClientUtil::SetPrechoosenLevel(PlaythroughClientUtil::ChosenLevel{id, 0}); }
    static bool PreChosen() {
        PlaythroughClientUtil::ChosenLevel level;
        return PlaythroughClientUtil::TryGetPreChoosenLevel(level);
    }

    std::vector<std::unique_ptr<Corvane::Level::LocationAsset>> locations;
    Corvane::Players::PlayerHandler* handler = nullptr;
    MapPanel* panel = nullptr;
    Platform::UI::Table* table = nullptr;
    Platform::Transform* tablePlace = nullptr;
    Platform::Transform* holderPlace = nullptr;
    Platform::UI::Sprite* overlay = nullptr;
    Platform::UI::Panel* infos = nullptr;
};

TEST_F(MapPanelPlaythroughsTest, PlaythroughsSharingAMapIndexGetTheirOwnButtonsAndOneMapObject) {
    panel->ReopenPlaythroughs();
    for (int index : {0, 3, 4, 5, 6}) EXPECT_NE(panel->PlaythroughButtonOf(index), nullptr) << index;
    EXPECT_EQ(made, (std::map<std::string, int, std::less<>>{{"map/campaign", 1}, {"map/frozen", 1}, {"plain/desert", 1}, {"info/campaign", 1}}));
    MapController* shared = panel->MapOf(0);
    MapController* frozen = panel->MapOf(4);
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(frozen, nullptr);
    for (MapController* map : {shared, frozen}) {
        EXPECT_EQ(map->GetTransform()->Parent(), holderPlace);
        EXPECT_EQ(map->CenterMap.Get(), panel->References.CenterMap.Get());
        EXPECT_EQ(map->CenterNode.Get(), panel->References.CenterNode.Get());
    }
    // A template that holds no map makes none and leaves nothing behind; one that cannot be read
    // makes none either.
    EXPECT_EQ(panel->MapOf(5), nullptr);
    EXPECT_EQ(panel->MapOf(6), nullptr);
    Step(1);
    EXPECT_EQ(holderPlace->ChildCount(), 2u);
    // Opening again makes no second map for an index that has one.
    panel->ReopenPlaythroughs();
    EXPECT_EQ(made["map/campaign"], 1);
    EXPECT_EQ(panel->MapOf(0), shared);
}

TEST_F(MapPanelPlaythroughsTest, EachChangeShowsOnlyTheMapOfItsIndexAndThePanelOfThePlaythroughNumberedAsThatMap) {
    panel->ReopenPlaythroughs();
    MapController* shared = panel->MapOf(0);
    MapController* frozen = panel->MapOf(4);
    ASSERT_NE(shared, nullptr);
    ASSERT_NE(frozen, nullptr);
    const struct {
        int playthrough;
        MapController* shown;
        MapController* hidden;
        std::vector<std::string> panels;
    } rows[] = {
        // Playthrough 3 shows map 0, so the panel is that of playthrough 0, not its own.
        {3, shared, frozen, {"info/campaign"}},
        {4, frozen, shared, {"info/frozen"}},
        {0, shared, frozen, {"info/campaign"}},
        // Without a map of its own the screen keeps the one shown, and no playthrough is numbered 5.
        {5, shared, frozen, {}},
    };
    for (const auto& row : rows) {
        panel->ChangePlaythrough(row.playthrough);
        Step(1);
        EXPECT_EQ(panel->CurrentPlaythroughIndex, row.playthrough);
        EXPECT_EQ(panel->CurrentMapController.Get(), row.shown) << row.playthrough;
        EXPECT_TRUE(row.shown->GetGameObject()->ActiveSelf()) << row.playthrough;
        EXPECT_TRUE(row.shown->IsActive) << row.playthrough;
        EXPECT_FALSE(row.hidden->GetGameObject()->ActiveSelf()) << row.playthrough;
        EXPECT_EQ(InfoPanels(), row.panels) << row.playthrough;
        EXPECT_EQ(panel->CurrentPlaythroughButton(), panel->PlaythroughButtonOf(row.playthrough)) << row.playthrough;
    }
}

TEST_F(MapPanelPlaythroughsTest, AMapDestroyedUnderTheScreenIsForgottenAndTheChangeGoesOn) {
    panel->ReopenPlaythroughs();
    MapController* frozen = panel->MapOf(4);
    ASSERT_NE(frozen, nullptr);
    Platform::Object::DestroyImmediate(panel->MapOf(0)->GetGameObject());
    EXPECT_EQ(panel->MapOf(0), nullptr);
    panel->ChangePlaythrough(4);
    panel->ChangePlaythrough(0);
    Step(1);
    // Nothing of map 0 is left to show: the map shown stays the one there is.
    EXPECT_EQ(panel->CurrentMapController.Get(), frozen);
    EXPECT_EQ(InfoPanels(), (std::vector<std::string>{"info/campaign"}));
}

// The strip is shown only while its table holds five children or more, the spacer counted and kept
// after the buttons; the table goes back to the strip's start and is laid out again a frame later.
TEST_F(MapPanelPlaythroughsTest, TheStripShowsOnlyWithFiveChildrenInItsTableAndTheSpacerLast) {
    AddStrip();
    const struct {
        std::size_t offered;
        bool shown;
    } rows[] = {{5, true}, {4, true}, {3, false}, {1, false}};
    for (const auto& row : rows) {
        Offer(row.offered);
        tablePlace->SetLocalPosition(Platform::Vector3{75.0f, 12.0f, 0.0f});
        const int layouts = table->Repositions();
        panel->ReopenPlaythroughs();
        Step(1);
        EXPECT_EQ(panel->References.PlaythroughButtonHolder->GetGameObject()->ActiveSelf(), row.shown) << row.offered << " offered";
        EXPECT_EQ(tablePlace->ChildCount(), row.offered + 1) << row.offered << " offered";
        EXPECT_EQ(tablePlace->GetChild(tablePlace->ChildCount() - 1), &panel->References.LastButtonSpace->GetTransform())
            << "the spacer stays last with " << row.offered;
        EXPECT_FLOAT_EQ(tablePlace->LocalPosition().x, 0.0f);
        EXPECT_FLOAT_EQ(tablePlace->LocalPosition().y, 12.0f);
        EXPECT_EQ(table->Repositions(), layouts + 1) << row.offered << " offered";
    }
}

// The screen made with its blueprint makes its playthroughs' buttons and maps at once, before any
// opening.
TEST_F(MapPanelPlaythroughsTest, AScreenMadeWithItsBlueprintSetsItsPlaythroughsUpAtOnce) {
    Platform::GameObject* object = Platform::GameObject::Create("SecondWorldMap");
    object->SetActive(false);
    auto* second = object->AddComponent<MapPanel>();
    second->References.MapHolder = panel->References.MapHolder;
    second->References.PlaythroughButtonTable = panel->References.PlaythroughButtonTable;
    second->References.PlaythroughButtonBlueprint = panel->References.PlaythroughButtonBlueprint;
    object->SetActive(true);
    for (int index : {0, 3, 4, 5, 6}) EXPECT_NE(second->PlaythroughButtonOf(index), nullptr) << index;
    EXPECT_NE(second->MapOf(0), nullptr);
    EXPECT_EQ(second->CurrentMapController.Get(), second->MapOf(0));
}

// Opening keeps the map under the opaque overlay until the opening has ended; then the map shows,
// the overlay fades out over 0.2 s and only then does the strip slide in from -540 over 0.3 s.
// Closing fades the overlay back in, then hides the map and the strip; the shown playthrough's
// panel goes at once.
TEST_F(MapPanelPlaythroughsTest, TheOverlayHidesTheMapWhileTheScreenOpensAndCloses) {
    AddStrip();
    panel->StartOpeningPanel();
    EXPECT_FALSE(panel->References.MapHolder->ActiveSelf());
    EXPECT_FALSE(panel->References.WorldMapInfosPanel->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(panel->References.PlaythroughButtonHolder->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(overlay->Alpha(), 1.0f);
    panel->FinishOpeningPanel();
    EXPECT_TRUE(panel->References.MapHolder->ActiveSelf());
    EXPECT_TRUE(panel->References.WorldMapInfosPanel->GetGameObject()->ActiveSelf());
    ASSERT_TRUE(panel->References.PlaythroughButtonHolder->GetGameObject()->ActiveSelf()) << "five playthroughs and the spacer";
    Step(6);  // 0.1 s
    EXPECT_GT(overlay->Alpha(), 0.2f);
    EXPECT_LT(overlay->Alpha(), 0.8f);
    Step(7);
    EXPECT_FLOAT_EQ(overlay->Alpha(), 0.0f);
    EXPECT_LT(panel->References.PlaythroughButtonHolder->LocalPosition().x, 0.0f) << "sliding in";
    Step(20);
    EXPECT_FLOAT_EQ(panel->References.PlaythroughButtonHolder->LocalPosition().x, 0.0f);

    panel->StartClosingPanel();
    Step(1);
    EXPECT_TRUE(InfoPanels().empty());
    EXPECT_FALSE(panel->CurrentMapController->IsActive);
    EXPECT_TRUE(panel->References.MapHolder->ActiveSelf()) << "still fading";
    Step(13);
    EXPECT_FLOAT_EQ(overlay->Alpha(), 1.0f);
    EXPECT_FALSE(panel->References.MapHolder->ActiveSelf());
    EXPECT_FALSE(panel->References.PlaythroughButtonHolder->GetGameObject()->ActiveSelf());
}

// A screen destroyed while its overlay fades reaches nothing when the fade would have ended.
TEST_F(MapPanelPlaythroughsTest, AScreenGoneWhileItsOverlayFadesIsNotReached) {
    AddStrip();
    panel->StartOpeningPanel();
    panel->FinishOpeningPanel();
    Step(3);
    Platform::Object::Destroy(panel->GetGameObject());
    Step(30);
    EXPECT_EQ(MapPanel::Instance(), nullptr);
    EXPECT_EQ(Platform::Tweening::Tweens::ActiveCount(), 0u);
}

// The back button leaves 0.1 s after the screen is first shown and comes back only when the
// details have slid in: a screen destroyed mid-slide never brings it back.
TEST_F(MapPanelPlaythroughsTest, TheBackButtonLeavesShortlyAfterTheFirstShowingAndAScreenGoneMidSlideNeverBringsItBack) {
    Platform::GameObject* back = Platform::GameObject::Create("Back");
    back->AddComponent<Platform::UI::TouchArea>();
    auto* button = back->AddComponent<Corvane::UI::UIButtonEnhanced>();
    panel->References.MapBackButton = button;
    Platform::GameObject* details = Platform::GameObject::Create("Details");
    details->GetTransform().SetParent(panel->GetTransform());
    panel->References.InformationTransform = &details->GetTransform();
    // Linked after the panel's creation, which would have put it off screen.
    details->GetTransform().SetLocalPosition(Platform::Vector3{1320.0f, 0.0f, 0.0f});
    panel->ReopenPlaythroughs();
    MapController* map = panel->MapOf(0);
    ASSERT_NE(map, nullptr);
    Platform::GameObject* go = Platform::GameObject::Create("Node");
    go->GetTransform().SetParent(map->GetTransform());
    auto* node = go->AddComponent<Corvane::GUI::WorldMap::Node>();
    Step(3);
    EXPECT_TRUE(button->IsActive());
    Step(6);
    EXPECT_FALSE(button->IsActive());

    panel->SelectNode(node);
    Step(3);
    ASSERT_GT(details->GetTransform().LocalPosition().x, 0.0f);
    Platform::Object::Destroy(panel->GetGameObject());
    Step(30);
    EXPECT_EQ(MapPanel::Instance(), nullptr);
    EXPECT_FALSE(button->IsActive());
}

// A selected node fades the information panels out over 0.1 s, slides the strip out and hides the
// nodes' looks; its release brings them back. The node list holds the shown map's nodes, inactive ones too, in hierarchy order.
TEST_F(MapPanelPlaythroughsTest, ASelectedNodeFadesTheInformationOutAndTheNodeListIsTheShownMaps) {
    AddStrip();
    panel->ReopenPlaythroughs();
    MapController* map = panel->MapOf(0);
    ASSERT_NE(map, nullptr);
    const auto node = [](Platform::Transform* parent, const char* name, bool active) {
        Platform::GameObject* go = Platform::GameObject::Create(name);
        go->GetTransform().SetParent(parent);
        go->SetActive(active);
        return go->AddComponent<Corvane::GUI::WorldMap::Node>();
    };
    Corvane::GUI::WorldMap::Node* first = node(map->GetTransform(), "First", true);
    Platform::GameObject* region = Platform::GameObject::Create("Region");
    region->GetTransform().SetParent(map->GetTransform());
    Corvane::GUI::WorldMap::Node* hidden = node(&region->GetTransform(), "Hidden", false);
    Corvane::GUI::WorldMap::Node* last = node(map->GetTransform(), "Last", true);
    node(panel->MapOf(4)->GetTransform(), "Elsewhere", true);
    panel->ChangePlaythrough(0);
    std::vector<Corvane::GUI::WorldMap::Node*> listed;
    for (const auto& ref : panel->NodeList()) listed.push_back(ref.Get());
    EXPECT_EQ(listed, (std::vector<Corvane::GUI::WorldMap::Node*>{first, hidden, last}));

    // A locked node shows its locked look; it hides while a node is open.
    Platform::GameObject* locked = Platform::GameObject::Create("LockedLook");
    locked->GetTransform().SetParent(last->GetTransform());
    last->InactiveInfos = locked;

    Step(4);
    panel->SelectNode(first);
    EXPECT_FALSE(locked->ActiveSelf());
    Step(3);
    EXPECT_GT(infos->Alpha, 0.0f);
    EXPECT_LT(infos->Alpha, 1.0f);
    Step(20);
    EXPECT_FLOAT_EQ(infos->Alpha, 0.0f);
    EXPECT_FLOAT_EQ(panel->References.PlaythroughButtonHolder->LocalPosition().x, -540.0f);
    panel->DeselectNode();
    EXPECT_TRUE(locked->ActiveSelf());
    Step(20);
    EXPECT_FLOAT_EQ(infos->Alpha, 1.0f);
    EXPECT_FLOAT_EQ(panel->References.PlaythroughButtonHolder->LocalPosition().x, 0.0f);
}

// The map opens centred at once on the first node with an active quest, an optional quest's node
// before it notwithstanding; with no story quest left, on the optional quest's node of the highest
// last open level past the first node's.
TEST_F(MapPanelPlaythroughsTest, TheMapOpensCentredOnItsFirstNodeWithAnActiveQuest) {
    panel->ReopenPlaythroughs();
    MapController* map = panel->MapOf(0);
    ASSERT_NE(map, nullptr);
    panel->References.CenterMap->SetPosition(Platform::Vector3{1.0f, 2.0f, 0.0f});
    std::vector<std::unique_ptr<Corvane::Level::LocationAsset>> locations;
    const auto node = [map, &locations](const char* name, float x, int levelId, bool optional) {
        auto location = std::make_unique<Corvane::Level::LocationAsset>();
        Corvane::Level::Level level;
        level.Id = levelId;
        level.PlayThroughIndex = 0;
        level.IsOptional = optional;
        location->Levels = {level};
        Platform::GameObject* go = Platform::GameObject::Create(name);
        go->SetActive(false);
        go->GetTransform().SetParent(map->GetTransform());
        go->GetTransform().SetLocalPosition(Platform::Vector3{x, -1.0f, 0.0f});
        auto* made = go->AddComponent<Corvane::GUI::WorldMap::Node>();
        made->Location = location.get();
        locations.push_back(std::move(location));
        go->SetActive(true);
        return made;
    };
    // Level 1 is done, so its node has no quest; 2 is optional, 3 a story level ahead.
    handler->Player->Progression = {1};
    Corvane::GUI::WorldMap::Node* done = node("Done", 3.0f, 1, false);
    Corvane::GUI::WorldMap::Node* optional = node("Optional", 4.0f, 2, true);
    Corvane::GUI::WorldMap::Node* quest = node("Quest", 5.0f, 3, false);
    panel->ChangePlaythrough(0);
    ASSERT_TRUE(quest->HasActiveQuest());
    const auto centredOn = [this](const Corvane::GUI::WorldMap::Node* target) {
        const Platform::Vector3 at = target->GetTransform()->Position();
        const Platform::Vector3 centre = panel->References.CenterMap->Position();
        return std::abs(at.x - centre.x) < 1e-4f && std::abs(at.y - centre.y) < 1e-4f;
    };
    panel->StartOpeningPanel();
    panel->FinishOpeningPanel();
    EXPECT_TRUE(centredOn(quest));
    EXPECT_FALSE(map->Centering());
    panel->StartClosingPanel();
    Step(20);

    // Every level done: no story quest is left, and the optional quest's node, whose last open level
    // (2) is past the first node's (1), takes the centre.
    handler->Player->Progression = {1, 2, 3};
    for (auto* listed : {done, optional, quest}) listed->SetNode();
    ASSERT_FALSE(quest->HasActiveQuest());
    ASSERT_TRUE(optional->HasOptionalQuest()) << "an optional level stays a quest";
    map->GetTransform()->Translate(Platform::Vector3{4.0f, 0.0f, 0.0f});
    panel->StartOpeningPanel();
    panel->FinishOpeningPanel();
    EXPECT_TRUE(centredOn(optional));
}

// While the screen is open the watcher's report of an ended playthrough switches the screen from
// it to the first one still offered; once closed, an ending changes nothing on the screen. A screen
// gone while open is not reached by the next report.
TEST_F(MapPanelPlaythroughsTest, AnEndedPlaythroughSwitchesTheOpenScreenOnlyWhileItIsOpen) {
    panel->ReopenPlaythroughs();
    panel->ChangePlaythrough(4);
    panel->StartOpeningPanel();
    panel->FinishOpeningPanel();
    Step(40);
    Offer(2);  // 4 is no longer offered
    Step(40);  // the watcher looks every 0.5 s
    EXPECT_EQ(panel->CurrentPlaythroughIndex, 0);
    EXPECT_EQ(panel->CurrentMapController.Get(), panel->MapOf(0));

    panel->StartClosingPanel();
    panel->FinishClosingPanel();
    Step(20);
    panel->ChangePlaythrough(3);
    Offer(1);  // 3 ends while the screen is closed
    Step(40);
    EXPECT_EQ(panel->CurrentPlaythroughIndex, 3);

    panel->StartOpeningPanel();
    panel->FinishOpeningPanel();
    Step(40);
    Platform::Object::Destroy(panel->GetGameObject());
    Step(1);
    Offer(0);
    Step(40);
    EXPECT_EQ(MapPanel::Instance(), nullptr);
}

// The pre-chosen level's position is taken in the first listed node that offers it; none chosen or
// none offered gives -1.
TEST_F(MapPanelPlaythroughsTest, ThePreChosenIndexIsThePositionInTheFirstNodeOfferingTheLevel) {
    panel->ReopenPlaythroughs();
    MapController* map = panel->MapOf(0);
    ASSERT_NE(map, nullptr);
    handler->Player->Progression = {};
    LocatedNode(map, "Swamp", {11, 12});
    LocatedNode(map, "Chapel", {21, 22, 23});
    LocatedNode(map, "Echo", {23});
    panel->ChangePlaythrough(0);
    const struct {
        int chosen;  // 0: none chosen
        int index;
    } rows[] = {{0, -1}, {11, 0}, {12, 1}, {23, 2}, {99, -1}};
    for (const auto& row : rows) {
        if (row.chosen == 0) {
            PlaythroughClientUtil::SetPrechoosenLevel(std::nullopt);
        } else {
            PreChoose(row.chosen);
        }
        EXPECT_EQ(panel->GetPreChosenIndex(), row.index) << "level " << row.chosen;
    }
}

// An opening with a pre-chosen level centres at once on the node offering it and, once the overlay
// has faded, selects that node and forgets the level; a level no node offers selects nothing, stays
// until a node is tapped, and that selection forgets it.
TEST_F(MapPanelPlaythroughsTest, AnOpeningWithAPreChosenLevelSelectsItsNodeOnceAndForgetsIt) {
    AddStrip();
    panel->ReopenPlaythroughs();
    MapController* map = panel->MapOf(0);
    ASSERT_NE(map, nullptr);
    handler->Player->Progression = {};
    Corvane::GUI::WorldMap::Node* first = LocatedNode(map, "First", {31});
    Corvane::GUI::WorldMap::Node* chapel = LocatedNode(map, "Chapel", {41, 42});
    chapel->GetTransform()->SetLocalPosition(Platform::Vector3{6.0f, 3.0f, 0.0f});
    panel->ChangePlaythrough(0);
    PreChoose(42);
    panel->StartOpeningPanel();
    EXPECT_EQ(panel->InitialNode(), chapel);
    panel->FinishOpeningPanel();
    const Platform::Vector3 at = chapel->GetTransform()->Position();
    const Platform::Vector3 centre = panel->References.CenterMap->Position();
    EXPECT_NEAR(at.x, centre.x, 1e-4f);
    EXPECT_NEAR(at.y, centre.y, 1e-4f);
    EXPECT_FALSE(panel->HasSelectedNode()) << "not before the overlay has faded";
    Step(14);
    EXPECT_EQ(panel->SelectedNode(), chapel);
    EXPECT_FALSE(PreChosen());
    EXPECT_EQ(panel->InitialNode(), nullptr);
    panel->DeselectNode();
    panel->StartClosingPanel();
    Step(20);

    PreChoose(77);
    panel->StartOpeningPanel();
    panel->FinishOpeningPanel();
    Step(14);
    EXPECT_FALSE(panel->HasSelectedNode());
    EXPECT_TRUE(PreChosen());
    Step(4);
    panel->SelectNode(first);
    EXPECT_EQ(panel->SelectedNode(), first);
    EXPECT_FALSE(PreChosen());
}

// With an opening animation, the map shows when the animation's position part ends, not when the
// opening ends; a screen destroyed while that animation runs leaves its list and is not reached.
TEST_F(MapPanelPlaythroughsTest, TheOpeningAnimationsEndShowsTheMapAndAScreenGoneBeforeItIsNotReached) {
    AddStrip();
    const auto animation = [] {
        Platform::GameObject* go = Platform::GameObject::Create("PanelSlide");
        auto* made = go->AddComponent<Corvane::UI::CVUIAnimation>();
        made->AnimatePosition = true;
        made->FinalPosition = Platform::Vector2(0.0f, 0.0f);
        made->Duration = 0.2f;
        return made;
    };
    Corvane::UI::CVUIAnimation* slide = animation();
    panel->References.CallbackToUpdateCamera = slide;
    Step(1);
    panel->StartOpeningPanel();
    slide->StartAnimation(false);
    panel->FinishOpeningPanel();
    EXPECT_FALSE(panel->References.MapHolder->ActiveSelf()) << "the animation is still running";
    Step(30);  // 0.1 s before it starts, 0.2 s of slide
    EXPECT_TRUE(panel->References.MapHolder->ActiveSelf());
    EXPECT_TRUE(panel->References.WorldMapInfosPanel->GetGameObject()->ActiveSelf());

    panel->StartClosingPanel();
    Step(20);
    panel->StartOpeningPanel();
    slide->StartAnimation(false);
    Step(9);
    Platform::Object::Destroy(panel->GetGameObject());
    Step(30);
    EXPECT_EQ(MapPanel::Instance(), nullptr);
    EXPECT_EQ(slide->OnCompletePositionAnimation.Count(), 0);
    EXPECT_FALSE(MapPanel::ChangingPlaythrough);
}

// A screen hidden or destroyed within the three frames after a playthrough change (its window's task
// stops with it) leaves the next screen's nodes able to take taps.
TEST_F(MapPanelPlaythroughsTest, AScreenHiddenOrGoneWithinItsChangeWindowLeavesNoChangeRunning) {
    panel->ReopenPlaythroughs();
    panel->ChangePlaythrough(4);
    ASSERT_TRUE(MapPanel::ChangingPlaythrough);
    panel->GetGameObject()->SetActive(false);
    EXPECT_FALSE(MapPanel::ChangingPlaythrough);
    panel->GetGameObject()->SetActive(true);
    panel->ChangePlaythrough(0);
    ASSERT_TRUE(MapPanel::ChangingPlaythrough);
    Platform::Object::Destroy(panel->GetGameObject());
    Step(1);
    EXPECT_FALSE(MapPanel::ChangingPlaythrough);
}

}  // namespace
