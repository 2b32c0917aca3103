#pragma once

#include <functional>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "ui/BasePanel.h"

namespace Corvane::UI {

class UIButtonEnhanced;

// The base of every popup: a title, a text, three alternative button rows and a result callback.
// Confirm and cancel only report the choice; the opener closes the popup through the popup handler.
// A popup reports once per opening: presses after the first answer are ignored, so an opener that
// closes in its callback never sees a second answer for the same popup.
class GenericConfirmationPopup : public BasePanel {
public:
    using PopupResult = std::function<void(bool isConfirmed, GenericConfirmationPopup* popup)>;

    Platform::ObjectRef<Platform::UI::Panel> PopupPanel;
    std::vector<Platform::ObjectRef<Platform::UI::Panel>> InnerPanels;
    Platform::ObjectRef<Platform::UI::Label> PopupTitle;
    Platform::ObjectRef<Platform::UI::Label> PopupDescription;
    Platform::ObjectRef<Platform::UI::Label> PopupOkButtonLabel;
    Platform::ObjectRef<Platform::UI::Label> PopupConfirmButtonLabel;
    Platform::ObjectRef<Platform::UI::Label> PopupCancelButtonLabel;
    Platform::ObjectRef<Platform::UI::Label> PopupVideoCancelButtonLabel;
    Platform::ObjectRef<Platform::GameObject> SingleButtonHolder;
    Platform::ObjectRef<Platform::GameObject> MultipleButtonHolder;
    Platform::ObjectRef<Platform::GameObject> VideoButtonHolder;
    Platform::ObjectRef<UIButtonEnhanced> OkButtonBehaviour;
    Platform::ObjectRef<UIButtonEnhanced> ConfirmButtonBehaviour;
    Platform::ObjectRef<UIButtonEnhanced> CancelButtonBehaviour;

    PopupResult Callback;

    virtual void Confirm();
    virtual void Cancel();
    void StartClosingPanel() override;
    void FinishClosingPanel() override;

    // Moves the popup to a stack level: the main panel's depth and render queue become `startingRenderQueue`
    // and the inner panels keep their offsets to it.
    void UpdatePanelDepths(int startingRenderQueue);

    // A new opening: the popup may report again.
    void ResetReport() { _reported = false; }
    bool HasReported() const { return _reported; }

    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Report(bool confirmed);
    bool _reported = false;
};

}  // namespace Corvane::UI
