#pragma once

#include <functional>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::GUI::Entry {

// The window of the pre-level popups that holds the boss's model: shown by fading its black cover
// out, hidden by fading the cover in and then switching the window off. The popups hide it while
// another popup lies over them. The window and its cover are the owner's own fields, handed over
// with each call; this keeps the fades under way and the popup handler it hears.
//
// An opening cancels a hiding still under way, so a popup that opens and closes again within the
// hide's 0.1 s does not leave the window switched off after it has been shown again.
class BossWindow {
public:
    static constexpr float OpenSeconds = 0.2f;
    static constexpr float CloseSeconds = 0.1f;

    // The owner's window (BossContainer) and its cover (BossContainerBlack, whose widget's alpha
    // fades).
    struct Parts {
        Platform::ObjectRef<Platform::GameObject>& Container;
        Platform::ObjectRef<Platform::GameObject>& Black;
    };

    BossWindow() = default;
    // A copy fades nothing and hears nobody.
    BossWindow(const BossWindow&) {}
    BossWindow& operator=(const BossWindow&) = delete;
    ~BossWindow();

    // Off at once (the popup's opening).
    void Hide(const Parts& parts);
    void Open(const Parts& parts);
    void Close(const Parts& parts);
    bool Closing() const { return _closing.IsActive(); }
    // Whether the window is on and not on its way off.
    bool Shown(const Parts& parts) const;

    // Hears the popup handler's events for `owner`: another popup opening closes the window; a popup
    // closing opens it when `reopen` says so of the popup then on top. `parts` gives the owner's
    // window each time. The owner stops listening when it starts closing and when it is destroyed.
    void Listen(const UI::GenericConfirmationPopup* owner, std::function<Parts()> parts,
                std::function<bool(UI::GenericConfirmationPopup* onTop)> reopen);
    void StopListening();

private:
    void OnPopupOpened(UI::GenericConfirmationPopup* openedPopup);
    void OnPopupClosed(UI::GenericConfirmationPopup* closedPopup, UI::GenericConfirmationPopup* nextPopupInStack);

    const UI::GenericConfirmationPopup* _owner = nullptr;
    std::function<Parts()> _parts;
    std::function<bool(UI::GenericConfirmationPopup*)> _reopen;
    Platform::ObjectRef<UI::PopupHandler> _listened;
    Platform::Tweening::TweenHandle _opening;
    Platform::Tweening::TweenHandle _closing;
};

}  // namespace Corvane::GUI::Entry
