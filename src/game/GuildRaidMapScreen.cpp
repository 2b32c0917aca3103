#include "game/GuildRaidMapScreen.h"

#include <string_view>

#include "game/SceneTree.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "screens/map/worldmap/GuildRaidMapPanel.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "screens/map/worldmap/MapPanel.h"
#include "ui/CVUIStateTransition.h"
#include "ui/CVUISubStateButton.h"
#include "ui/LairScreenTemplate.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Game {

namespace {

using Platform::GameObject;


// The world map's level detail panel, laid out again under the raid map: the same rows, objectives and
// rewards for the raid's level. The raid map raids nothing, so its copy has no raid button.
GUI::WorldMap::MapNodeOpenPanel* LevelDetailsFromTheWorldMap(GameObject* lair, GameObject* raidMap) {
    GameObject* worldMap = FindInTree(lair, UI::ToString(UI::CVUIPanelType::LairWorldMap));
    auto* map = worldMap != nullptr ? worldMap->GetComponent<GUI::WorldMap::MapPanel>() : nullptr;
    GUI::WorldMap::MapNodeOpenPanel* details = map != nullptr ? map->InformationPanel.Get() : nullptr;
    if (details == nullptr) {
        Platform::Debug::LogError("GuildRaidMapScreen: the lair's world map has no level detail panel to lay out again");
        return nullptr;
    }
    GameObject* copy = Platform::Object::Instantiate(details->GetGameObject(), &raidMap->GetTransform());
    copy->SetName("GuildRaidLevelDetails");
    // The world map may have put its panel away by now; the copy shows whenever the raid map does.
    copy->SetActive(true);
    auto* panel = copy->GetComponent<GUI::WorldMap::MapNodeOpenPanel>();
    if (UI::UIButtonEnhanced* raid = panel->RaidButton.Get()) raid->GetGameObject()->SetActive(false);
    panel->RaidButton.Reset();
    return panel;
}

}  // namespace

void GuildRaidMapScreen::BuildInLair(UI::CVUIState* lairRoot) {
    if (lairRoot == nullptr) return;
    GameObject* go = UI::LairScreenTemplate::Place(Template, &lairRoot->GetGameObject()->GetTransform());
    auto* state = go != nullptr ? go->GetComponent<UI::CVUIState>() : nullptr;
    auto* panel = go != nullptr ? go->GetComponent<GUI::WorldMap::GuildRaidMapPanel>() : nullptr;
    if (state == nullptr || panel == nullptr) return;
    panel->InformationPanel = LevelDetailsFromTheWorldMap(lairRoot->GetGameObject(), go);
    // Its way back is to the social hub, a substate of the lair's root, which its template cannot name.
    if (GameObject* back = FindInTree(go, "GuildRaidMapBackButton")) {
        if (auto* opener = back->GetComponent<UI::CVUISubStateButton>()) opener->ParentState = lairRoot;
    }
    lairRoot->SubStateList.push_back(UI::CVUIStateTransition{state, 0.0f, false});
}

}  // namespace Corvane::Game
