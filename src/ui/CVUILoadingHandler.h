#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/tween/TweenHandle.h"
#include "platform/ui/Widget.h"

namespace Corvane::UI {

// A screen's small loading overlay: shown and faded in while the screen waits for its data, faded
// out and hidden once the data is there. A start during the fade-out keeps it shown.
class CVUILoadingHandler : public Platform::Component {
public:
    static constexpr float FadeSeconds = 0.2f;

    Platform::ObjectRef<Platform::UI::Widget> Widget;

    // The overlay a screen built in code lays out: a hidden object with its widget fully transparent
    // until the first start fades it in.
    static CVUILoadingHandler* AddTo(Platform::GameObject& overlay);

    void StartLoading();
    // Fades out and hides the overlay FadeSeconds of unscaled time later; nothing while it is hidden.
    void FinishLoading();

    bool IsHiding() const { return _hide.IsRunning(); }

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    void Fade(float alpha);
    Platform::Task HideAfterFade();

    Platform::Tweening::TweenHandle _fade;
    Platform::TaskHandle _hide{};
};

}  // namespace Corvane::UI
