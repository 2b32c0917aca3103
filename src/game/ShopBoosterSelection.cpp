#include "game/ShopBoosterSelection.h"

#include "meta/shop/ShopBoostersPanel.h"
#include "meta/shop/ShopPanel.h"
#include "platform/log/LogSink.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace Corvane::Game {

void ShopBoosterSelection::Select(int boosterId) {
    GUI::Panels::ShopBoostersPanel::SetPreSelectBooster(boosterId);
    // The boosters tab is the shop's schematics tab.
    Shop::ShopPanel::InitialWindowType = UI::CVUIPanelType::ShopSchematics;
    // The nearest state above the current one that holds the shop opens it.
    const UI::CVUIState* current = UI::CVUIState::CurrentState();
    for (UI::CVUIState* state = current != nullptr ? current->ParentState() : nullptr; state != nullptr; state = state->ParentState()) {
        if (state->OpenSubstate(UI::CVUIPanelType::Shop)) return;
    }
    Platform::Debug::LogError("ShopBoosterSelection: no state above the current one opens the shop");
}

}  // namespace Corvane::Game
