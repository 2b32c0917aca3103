/*
 * Opens the ranking as a substate of the current state's parent, not of the current state itself;
 * if either is absent, a press only logs an error.
 */
#include "meta/news/NewsRankedItem.h"

#include "platform/log/LogSink.h"
#include "ui/CVUIState.h"

namespace Corvane::News {

void NewsRankedItem::OnClick() {
    UI::CVUIState* current = UI::CVUIState::CurrentState();
    UI::CVUIState* parent = current != nullptr ? current->ParentState() : nullptr;
    if (parent == nullptr) {
        Platform::Debug::LogError("NewsRankedItem: no parent of the current UI state to open the ranked screen from");
        return;
    }
    parent->OpenSubstate(UI::CVUIPanelType::LairGlobalRanking);
}

}  // namespace Corvane::News
