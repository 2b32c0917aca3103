/*
 * Shows and hides a loading overlay by fading its widget and switching its object on and off.
 * StartLoading cancels a pending hide before it fades in; FinishLoading fades out and leaves a
 * coroutine to deactivate the object once the fade is over.
 */
#include "ui/CVUILoadingHandler.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"

namespace Corvane::UI {

void CVUILoadingHandler::Fade(float alpha) {
    // Two fades at once would pull the alpha in opposite directions.
    _fade.Kill();
    // On unscaled time: a paused game (the pause panel's list) would otherwise never fade it.
    if (Platform::UI::Widget* widget = Widget.Get()) _fade = Platform::UI::WidgetTweens::Alpha(widget, alpha, FadeSeconds).SetUpdate(true);
}

CVUILoadingHandler* CVUILoadingHandler::AddTo(Platform::GameObject& overlay) {
    auto* widget = overlay.GetComponent<Platform::UI::Widget>();
    if (widget == nullptr) widget = overlay.AddComponent<Platform::UI::Sprite>();
    widget->SetAlpha(0.0f);
    auto* handler = overlay.AddComponent<CVUILoadingHandler>();
    handler->Widget = widget;
    overlay.SetActive(false);
    return handler;
}

void CVUILoadingHandler::StartLoading() {
    // A hide still pending from the last finish would hide the overlay of this wait.
    if (_hide.IsRunning()) StopCoroutine(_hide);
    _hide = {};
    // Activated before the fade, as a hidden overlay would show nothing of it.
    GetGameObject()->SetActive(true);
    Fade(1.0f);
}

void CVUILoadingHandler::FinishLoading() {
    if (!GetGameObject()->ActiveInHierarchy()) return;
    Fade(0.0f);
    // A repeated finish starts the wait anew, so a single hide is pending, timed to the latest
    // fade.
    if (_hide.IsRunning()) StopCoroutine(_hide);
    _hide = StartCoroutine(HideAfterFade());
}

Platform::Task CVUILoadingHandler::HideAfterFade() {
    co_yield Platform::WaitForSecondsRealtime{FadeSeconds};
    // Forgotten before the object goes inactive, so the next start finds no hide to stop.
    _hide = {};
    GetGameObject()->SetActive(false);
}

void CVUILoadingHandler::OnDestroy() {
    _fade.Kill();
    Platform::Component::OnDestroy();
}

void CVUILoadingHandler::RemapReferences(const Platform::CloneMap& map) {
    Platform::Component::RemapReferences(map);
    // Points a cloned overlay at the widget of its own copy.
    Widget = map.Map(Widget);
}

}  // namespace Corvane::UI
