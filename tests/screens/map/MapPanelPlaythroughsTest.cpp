// The world map's playthroughs: one map object per map index made from the playthroughs' map
// templates under the map holder, the shown map alone active, and the information panel of the
// playthrough whose index is the shown map index made under the panels' holder at each change.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlaythroughClientUtil.h"
#include "screens/map/worldmap/MapController.h"
#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/PlaythroughButton.h"
#include "support/EventCalendarFixture.h"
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
        panel->MapHolder = child("MapHolder");
        panel->CenterMap = child("CenterMap");
        panel->CenterNode = child("CenterNode");
        panel->WorldMapInfosPanel = child("WorldMapInfosPanel");
        panel->PlaythroughButtonTable = child("Table");
        Platform::GameObject* blueprint = child("Blueprint")->GetGameObject();
        blueprint->AddComponent<Corvane::UI::UIPassiveButtonEnhanced>();
        blueprint->AddComponent<PlaythroughButton>();
        panel->PlaythroughButtonBlueprint = blueprint;
    }
    void TearDown() override {
        MapPanel::InstantiateTemplate = nullptr;
        PlaythroughClientUtil::Release();
        PlaythroughClientUtil::PlaythroughTutorialPlayed = nullptr;
        EventCalendarFixture::TearDown();
    }
    static Corvane::Players::Playthrough Entry(int index, std::string map, std::string infoPanel) {
        Corvane::Players::Playthrough p;
        p.Index = index;
        p.NameKey = "Playthrough" + std::to_string(index);
        p.Map = std::move(map);
        p.InfoPanel = std::move(infoPanel);
        return p;
    }
    // The names of the panels under the holder that outlive this frame.
    std::vector<std::string> InfoPanels() const {
        std::vector<std::string> names;
        const Platform::Transform* infos = panel->WorldMapInfosPanel.Get();
        for (std::size_t i = 0; i < infos->ChildCount(); ++i) names.push_back(infos->GetChild(i)->GetGameObject()->Name());
        return names;
    }

    Corvane::Players::PlayerHandler* handler = nullptr;
    MapPanel* panel = nullptr;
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
        EXPECT_EQ(map->GetTransform()->Parent(), panel->MapHolder.Get());
        EXPECT_EQ(map->CenterMap.Get(), panel->CenterMap.Get());
        EXPECT_EQ(map->CenterNode.Get(), panel->CenterNode.Get());
    }
    // A template that holds no map makes none and leaves nothing behind; one that cannot be read
    // makes none either.
    EXPECT_EQ(panel->MapOf(5), nullptr);
    EXPECT_EQ(panel->MapOf(6), nullptr);
    Step(1);
    EXPECT_EQ(panel->MapHolder->ChildCount(), 2u);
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

}  // namespace
