/*
 * Signals entry to and exit from gameplay at the two ends of the panel's open and close cycle,
 * each time after the base panel's own step has run.
 */
#include "screens/map/ingame/InGamePanel.h"

#include "platform/engine/Object.h"

namespace Corvane::GUI::Panels {

InGamePanel* InGamePanel::Instance() {
    if (instance.Get() == nullptr) instance = Platform::ObjectRef<InGamePanel>(Platform::Object::FindObjectOfType<InGamePanel>());
    return instance.Get();
}

void InGamePanel::StartOpeningPanel() {
    BasePanel::StartOpeningPanel();
    OnEnterGameplay.Call();
}

void InGamePanel::FinishClosingPanel() {
    BasePanel::FinishClosingPanel();
    OnLeavingGameplay.Call();
}

}  // namespace Corvane::GUI::Panels
