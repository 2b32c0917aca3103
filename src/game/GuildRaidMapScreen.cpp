/*
 * Places the raid map's template under the lair's root, links its back button and adds its state
 * to the root's substates. The entry is added last, once state and panel have been found.
 */
#include "game/GuildRaidMapScreen.h"

#include "game/SceneTree.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "screens/map/worldmap/GuildRaidMapPanel.h"
#include "screens/map/worldmap/MapNodeOpenPanel.h"
#include "ui/CVUIStateTransition.h"
#include "ui/CVUISubStateButton.h"
#include "ui/LairScreenTemplate.h"

namespace Corvane::Game {

void GuildRaidMapScreen::BuildInLair(UI::CVUIState* lairRoot) {
    if (lairRoot == nullptr) return;
    Platform::GameObject* go = UI::LairScreenTemplate::Place(Template, &lairRoot->GetGameObject()->GetTransform());
    auto* state = go != nullptr ? go->GetComponent<UI::CVUIState>() : nullptr;
    auto* panel = go != nullptr ? go->GetComponent<GUI::WorldMap::GuildRaidMapPanel>() : nullptr;
    // Stopping here keeps a null state out of the root's substate list.
    if (state == nullptr || panel == nullptr) return;
    // A missing detail panel is only logged; the map is still linked and listed.
    if (panel->InformationPanel.Get() == nullptr) {
        Platform::Debug::LogError("GuildRaidMapScreen: the guild raid map has no level detail panel of its own");
    }
    // Its way back is to the social hub, a substate of the lair's root, which its template cannot name.
    if (Platform::GameObject* back = FindInTree(go, "GuildRaidMapBackButton")) {
        if (auto* opener = back->GetComponent<UI::CVUISubStateButton>()) opener->ParentState = lairRoot;
    }
    // Each call appends an entry, so building twice on one root would list two raid maps.
    lairRoot->SubStateList.push_back(UI::CVUIStateTransition{state, 0.0f, false});
}

}  // namespace Corvane::Game
