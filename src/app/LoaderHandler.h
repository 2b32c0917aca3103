#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Panel.h"

namespace Corvane::App {

// The full-screen loading overlay shown by long requests and loads. It fades in and out over 0.2 s of
// real time (so it works while the game is paused); its object carries an input blocker. Shows nest: the
// overlay stays up until every Show has had its Hide, so one load that ends cannot uncover another that
// still runs. Without its overlay object the handler ignores every call.
class LoaderHandler : public Platform::Component {
public:
    Platform::ObjectRef<Platform::GameObject> LoadingPanelObject;

    static LoaderHandler* Instance();
    void Show();
    void Hide();
    bool IsShowingLoader() const { return _shows > 0 && _panel; }
    int Shows() const { return _shows; }
    // Drops every show at once (before an error popup, which must not sit under the overlay).
    void HideAll();

    // Shows the overlay until `finished` answers true (checked every frame on real time).
    static void ShowWhile(std::function<bool()> finished);
    static void HideNow();

    void Awake() override;
    void OnDestroy() override;

private:
    void FadeTo(float alpha, bool deactivateAtEnd);
    Platform::ObjectRef<Platform::UI::Panel> _panel;
    Platform::Tweening::TweenHandle _alphaTweener;
    int _shows = 0;
};

}  // namespace Corvane::App
