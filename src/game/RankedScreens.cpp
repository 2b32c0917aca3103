#include "game/RankedScreens.h"

#include "meta/ranking/RankedMapPanel.h"
#include "meta/ranking/RankedPanel.h"
#include "meta/ranking/RankedScreenLayout.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "ui/CVUIStateTransition.h"

namespace Corvane::Game {

namespace {

// A screen of the lair's content as a substate of the lair's root, inactive until entered.
void Substate(UI::CVUIState* lairRoot, UI::BasePanel* panel) {
    auto* state = panel != nullptr ? panel->GetGameObject()->GetComponent<UI::CVUIState>() : nullptr;
    if (state != nullptr) lairRoot->SubStateList.push_back(UI::CVUIStateTransition{state, 0.0f, false});
}

}  // namespace

void RankedScreens::BuildInLair(UI::CVUIState* lairRoot) {
    if (lairRoot == nullptr) return;
    Platform::Transform* lair = &lairRoot->GetGameObject()->GetTransform();
    Substate(lairRoot, Ranking::RankedScreenLayout::Build(lair));
    Substate(lairRoot, Ranking::RankedScreenLayout::BuildMap(lair));
}

}  // namespace Corvane::Game
