/*
 * Turns a popup's button presses into one answer for its opener and keeps its panels in draw
 * order. Confirm and Cancel both go through Report, which hands the answer to Callback; the start
 * of closing drops that callback, and the end of closing calls the popup handler's
 * UnloadAssetToUnload.
 */
#include "ui/GenericConfirmationPopup.h"

#include "platform/engine/CloneMap.h"
#include "ui/CVUIState.h"
#include "ui/PopupHandler.h"
#include "ui/UIButtonEnhanced.h"

namespace Corvane::UI {

void GenericConfirmationPopup::Report(bool confirmed) {
    if (IsAnimating() || _reported || !Callback) return;
    // Set before the call, so a second press made while the callback runs reports nothing.
    _reported = true;
    // Copy: the callback usually closes the popup, which drops the stored one.
    PopupResult callback = Callback;
    callback(confirmed, this);
}

void GenericConfirmationPopup::Confirm() { Report(true); }

void GenericConfirmationPopup::Cancel() {
    // A reward still flying to its counter would be cut off by the cancel's close.
    if (CVUIState::CurrencyFlightsPlaying != nullptr && CVUIState::CurrencyFlightsPlaying()) return;
    Report(false);
}

void GenericConfirmationPopup::StartClosingPanel() {
    BasePanel::StartClosingPanel();
    Callback = nullptr;
}

void GenericConfirmationPopup::FinishClosingPanel() {
    BasePanel::FinishClosingPanel();
    if (PopupHandler* handler = PopupHandler::Instance()) handler->UnloadAssetToUnload();
}

void GenericConfirmationPopup::UpdatePanelDepths(int s) {
    Platform::UI::Panel* main = PopupPanel.Get();
    if (main == nullptr) return;
    // Inner panels move first, while the main panel still holds the old values they are measured
    // from. With main at depth 10, an inner panel at 12 and s = 30, the inner one goes to 30 + (12
    // - 10) = 32 and keeps its offset.
    for (auto& ref : InnerPanels) {
        Platform::UI::Panel* inner = ref.Get();
        if (inner == nullptr) continue;
        inner->StartingRenderQueue += s - main->StartingRenderQueue;
        inner->Depth = s + (inner->Depth - main->Depth);
    }
    main->StartingRenderQueue = s;
    main->Depth = s;
}

void GenericConfirmationPopup::RemapReferences(const Platform::CloneMap& map) {
    PopupPanel = map.Map(PopupPanel);
    for (auto& p : InnerPanels) p = map.Map(p);
    PopupTitle = map.Map(PopupTitle);
    PopupDescription = map.Map(PopupDescription);
    PopupOkButtonLabel = map.Map(PopupOkButtonLabel);
    PopupConfirmButtonLabel = map.Map(PopupConfirmButtonLabel);
    PopupCancelButtonLabel = map.Map(PopupCancelButtonLabel);
    PopupVideoCancelButtonLabel = map.Map(PopupVideoCancelButtonLabel);
    SingleButtonHolder = map.Map(SingleButtonHolder);
    MultipleButtonHolder = map.Map(MultipleButtonHolder);
    VideoButtonHolder = map.Map(VideoButtonHolder);
    OkButtonBehaviour = map.Map(OkButtonBehaviour);
    ConfirmButtonBehaviour = map.Map(ConfirmButtonBehaviour);
    CancelButtonBehaviour = map.Map(CancelButtonBehaviour);
    // A callback copied from the original would answer the original's opener, so the clone starts
    // without one.
    Callback = nullptr;
}

}  // namespace Corvane::UI
