#include "game/GuildRaidMapScreen.h"

#include <string_view>

#include "game/ChildObject.h"
#include "game/SceneTree.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Label.h"
#include "platform/ui/TouchArea.h"
#include "screens/map/worldmap/GuildRaidMapPanel.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "screens/map/worldmap/MapPanel.h"
#include "ui/CVUIStateTransition.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::Game {

namespace {

using Platform::GameObject;


UI::UIButtonEnhanced* Button(GameObject* parent, const char* name, const char* text) {
    GameObject* go = ChildObject(parent, name);
    go->AddComponent<Platform::UI::TouchArea>();
    auto* button = go->AddComponent<UI::UIButtonEnhanced>();
    go->AddComponent<Platform::UI::Label>()->SetText(text);
    return button;
}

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
    GameObject* go = GameObject::Create(UI::ToString(UI::CVUIPanelType::LairGuildRaidWorldMap));
    go->SetActive(false);
    go->GetTransform().SetParent(&lairRoot->GetGameObject()->GetTransform());
    auto* state = go->AddComponent<UI::CVUIState>();
    state->Type = UI::CVUIPanelType::LairGuildRaidWorldMap;
    auto* panel = go->AddComponent<GUI::WorldMap::GuildRaidMapPanel>();
    panel->InformationPanel = LevelDetailsFromTheWorldMap(lairRoot->GetGameObject(), go);
    panel->PlayButtonEnhanced = Button(go, "GuildRaidPlayButton", "PlayButton");
    UI::UIButtonEnhanced* back = Button(go, "GuildRaidMapBackButton", "MapBackButton");
    const Platform::ObjectRef<UI::CVUIState> weak(lairRoot);
    back->onClick.Subscribe([weak] {
        if (UI::CVUIState* root = weak.Get()) root->OpenSubstate(UI::CVUIPanelType::LairSocial);
    });
    state->Panel = panel;
    lairRoot->SubStateList.push_back(UI::CVUIStateTransition{state, 0.0f, false});
}

}  // namespace Corvane::Game
