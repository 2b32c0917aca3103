#include "screens/map/entry/BossWindow.h"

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

}  // namespace Corvane::GUI::Entry
