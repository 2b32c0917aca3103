#include "game/RankedScreens.h"

#include "meta/ranking/RankedMapPanel.h"
#include "meta/ranking/RankedPanel.h"
#include "meta/ranking/RankedScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/CVUIStateTransition.h"

namespace Corvane::Game {

namespace {

// A substate of the lair's root, inactive until entered, whose panel `build` lays out.
template <class Build>
void Substate(UI::CVUIState* lairRoot, UI::CVUIPanelType type, Build build) {
    Platform::GameObject* go = Platform::GameObject::Create(UI::ToString(type));
    go->SetActive(false);
    go->GetTransform().SetParent(&lairRoot->GetGameObject()->GetTransform());
    auto* state = go->AddComponent<UI::CVUIState>();
    state->Type = type;
    state->Panel = build(go);
    lairRoot->SubStateList.push_back(UI::CVUIStateTransition{state, 0.0f, false});
}

}  // namespace

void RankedScreens::BuildInLair(UI::CVUIState* lairRoot) {
    if (lairRoot == nullptr) return;
    Substate(lairRoot, UI::CVUIPanelType::LairGlobalRanking, [](Platform::GameObject* go) { return Ranking::RankedScreenLayout::Build(go); });
    Substate(lairRoot, UI::CVUIPanelType::LairGenericalMap, [](Platform::GameObject* go) { return Ranking::RankedScreenLayout::BuildMap(go); });
}

}  // namespace Corvane::Game
