/*
 * Fades a window in and out through the alpha of its black cover, and closes it while another
 * popup lies on top. Open and Close share two tweens, and each kills the other's fade before
 * starting its own, so they do not pull the cover both ways. Between Listen and StopListening
 * popup events drive them: another popup opening closes the window, and a popup closing opens it
 * again if the owner's reopen test agrees.
 */
#include "screens/map/entry/BossWindow.h"

#include <utility>

#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"

namespace Corvane::GUI::Entry {

namespace {

Platform::UI::Widget* Cover(const BossWindow::Parts& parts) {
    Platform::GameObject* black = parts.Black.Get();
    return black != nullptr ? black->GetComponent<Platform::UI::Widget>() : nullptr;
}

}  // namespace

// The handler's registrations point at this object, so they must go before it does.
BossWindow::~BossWindow() { StopListening(); }

void BossWindow::Hide(const Parts& parts) {
    _opening.Kill();
    _closing.Kill();
    if (Platform::GameObject* container = parts.Container.Get()) container->SetActive(false);
}

void BossWindow::Open(const Parts& parts) {
    // The pending switch-off of a hide still under way would undo this opening.
    _closing.Kill();
    Platform::GameObject* container = parts.Container.Get();
    if (container == nullptr) return;
    const bool wasShown = container->ActiveSelf();
    container->SetActive(true);
    // After a fade-out cut short, the container is still active and its cover partly dark, so the
    // cover is cleared at once.
    if (wasShown && !_opening.IsActive()) {
        if (Platform::UI::Widget* black = Cover(parts)) black->SetAlpha(0.0f);
        return;
    }
    _opening.Kill();
    _opening = Platform::UI::WidgetTweens::Alpha(Cover(parts), 0.0f, OpenSeconds);
}

void BossWindow::Close(const Parts& parts) {
    Platform::GameObject* container = parts.Container.Get();
    // A repeated call during a fade-out ends here, so the fade is not restarted.
    if (container == nullptr || !container->ActiveSelf() || _closing.IsActive()) return;
    _opening.Kill();
    Platform::UI::Widget* black = Cover(parts);
    if (black == nullptr) {
        container->SetActive(false);
        return;
    }
    const Platform::ObjectRef<Platform::GameObject> target(container);
    // The container stays active until the cover has finished darkening; it is held weakly because
    // it may be destroyed meanwhile.
    _closing = Platform::UI::WidgetTweens::Alpha(black, 1.0f, CloseSeconds).OnComplete([target] {
        if (Platform::GameObject* shown = target.Get()) shown->SetActive(false);
    });
}

bool BossWindow::Shown(const Parts& parts) const {
    const Platform::GameObject* container = parts.Container.Get();
    // A window still fading out counts as not shown, although its container is active.
    return container != nullptr && container->ActiveSelf() && !Closing();
}

void BossWindow::Listen(const UI::GenericConfirmationPopup* owner, std::function<Parts()> parts,
                        std::function<bool(UI::GenericConfirmationPopup* onTop)> reopen) {
    StopListening();
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    if (handler == nullptr) return;
    _owner = owner;
    _parts = std::move(parts);
    _reopen = std::move(reopen);
    handler->OnPopupOpened.Register({this, &BossWindow::OnPopupOpened});
    handler->OnPopupClosed.Register({this, &BossWindow::OnPopupClosed});
    _listened = Platform::ObjectRef<UI::PopupHandler>(handler);
}

void BossWindow::StopListening() {
    // Unregisters from the handler that Listen used, even if Instance has changed since.
    UI::PopupHandler* handler = _listened.Get();
    _listened.Reset();
    _reopen = nullptr;
    _parts = nullptr;
    if (handler == nullptr) return;
    handler->OnPopupOpened.Unregister({this, &BossWindow::OnPopupOpened});
    handler->OnPopupClosed.Unregister({this, &BossWindow::OnPopupClosed});
}

void BossWindow::OnPopupOpened(UI::GenericConfirmationPopup* openedPopup) {
    if (openedPopup != _owner && _parts) Close(_parts());
}

void BossWindow::OnPopupClosed(UI::GenericConfirmationPopup*, UI::GenericConfirmationPopup* nextPopupInStack) {
    if (_parts && _reopen && _reopen(nextPopupInStack)) Open(_parts());
}

}  // namespace Corvane::GUI::Entry
