#include "screens/map/entry/BossWindow.h"

#include <utility>

#include "platform/ui/WidgetTweens.h"

namespace Corvane::GUI::Entry {

void BossWindow::Hide() {
    _opening.Kill();
    _closing.Kill();
    if (Platform::GameObject* container = Container.Get()) container->SetActive(false);
}

void BossWindow::Open() {
    // The pending switch-off of a hide still under way would undo this opening.
    _closing.Kill();
    Platform::GameObject* container = Container.Get();
    if (container == nullptr) return;
    const bool wasShown = container->ActiveSelf();
    container->SetActive(true);
    if (wasShown && !_opening.IsActive()) {
        if (Platform::UI::Widget* black = Black.Get()) black->SetAlpha(0.0f);
        return;
    }
    _opening.Kill();
    _opening = Platform::UI::WidgetTweens::Alpha(Black.Get(), 0.0f, OpenSeconds);
}

void BossWindow::Close() {
    Platform::GameObject* container = Container.Get();
    if (container == nullptr || !container->ActiveSelf() || _closing.IsActive()) return;
    _opening.Kill();
    if (Black.Get() == nullptr) {
        container->SetActive(false);
        return;
    }
    const Platform::ObjectRef<Platform::GameObject> target(container);
    _closing = Platform::UI::WidgetTweens::Alpha(Black.Get(), 1.0f, CloseSeconds).OnComplete([target] {
        if (Platform::GameObject* shown = target.Get()) shown->SetActive(false);
    });
}

void BossWindow::Listen(const UI::GenericConfirmationPopup* owner,
                        std::function<bool(UI::GenericConfirmationPopup* onTop)> reopen) {
    StopListening();
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    if (handler == nullptr) return;
    _owner = owner;
    _reopen = std::move(reopen);
    handler->OnPopupOpened.Register({this, &BossWindow::OnPopupOpened});
    handler->OnPopupClosed.Register({this, &BossWindow::OnPopupClosed});
    _listened = Platform::ObjectRef<UI::PopupHandler>(handler);
}

void BossWindow::StopListening() {
    UI::PopupHandler* handler = _listened.Get();
    _listened.Reset();
    _reopen = nullptr;
    if (handler == nullptr) return;
    handler->OnPopupOpened.Unregister({this, &BossWindow::OnPopupOpened});
    handler->OnPopupClosed.Unregister({this, &BossWindow::OnPopupClosed});
}

void BossWindow::OnPopupOpened(UI::GenericConfirmationPopup* openedPopup) {
    if (openedPopup != _owner) Close();
}

void BossWindow::OnPopupClosed(UI::GenericConfirmationPopup*, UI::GenericConfirmationPopup* nextPopupInStack) {
    if (_reopen && _reopen(nextPopupInStack)) Open();
}

}  // namespace Corvane::GUI::Entry
