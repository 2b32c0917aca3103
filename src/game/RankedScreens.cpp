#include "game/RankedScreens.h"

#include "meta/ranking/RankedPanel.h"
#include "meta/ranking/RankedScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/CVUIStateTransition.h"

namespace Corvane::Game {

void RankedScreens::BuildInLair(UI::CVUIState* lairRoot) {
    if (lairRoot == nullptr) return;
    Platform::GameObject* go = Platform::GameObject::Create(UI::ToString(UI::CVUIPanelType::LairGlobalRanking));
    go->SetActive(false);
    go->GetTransform().SetParent(&lairRoot->GetGameObject()->GetTransform());
    auto* state = go->AddComponent<UI::CVUIState>();
    state->Type = UI::CVUIPanelType::LairGlobalRanking;
    state->Panel = Ranking::RankedScreenLayout::Build(go);
    lairRoot->SubStateList.push_back(UI::CVUIStateTransition{state, 0.0f, false});
}

}  // namespace Corvane::Game
