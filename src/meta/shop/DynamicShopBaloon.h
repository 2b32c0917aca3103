#pragma once

#include <vector>

#include "meta/shop/DynamicShopBaloonData.h"
#include "meta/shop/DynamicShopBaloonReferences.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Widget.h"

namespace Corvane::Shop {

// The lair's balloon of a running dynamic shop event: the event's decoration, a countdown to its end,
// a fade in and a fade out when the count runs out, and a release with a fade when the home screen
// closes. Its countdown and fades run on the job manager, so they go on while the balloon is hidden.
//
// Lifetime contract: every task it starts on the job manager is stopped when the balloon is
// destroyed, and none reaches a balloon that is gone. A FadeDuration of 0 or less fades at once.
class DynamicShopBaloon : public Platform::Component {
public:
    static constexpr float FadeInDelay = 0.5f;

    Platform::ObjectRef<Platform::UI::Widget> FadeWidget;
    float FadeDuration = 0.5f;

    void Initialize(const DynamicShopBaloonData& baloon);
    void Setup(const DynamicShopBaloonData& baloon);
    void FadeIn();
    void FadeOut();
    void FadeOutInstant();
    void EventEnded();
    void FadeOutAndRelease();
    void Release();

    DynamicShopBaloonReferences* References() const { return _references.Get(); }
    Platform::GameObject* Decoration() const { return _decorationObject.Get(); }
    bool IsCounting() const { return _descTask.IsRunning(); }
    bool IsFading() const { return _fadeTask.IsRunning(); }
    // The tasks it runs on the job manager: the countdown, the fade and the fade-out before a release.
    std::vector<Platform::TaskHandle> Tasks() const { return {_descTask, _fadeTask, _releaseTask}; }

    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    float Alpha() const;
    void SetAlpha(float alpha);
    Platform::Task Fade(float target, float delay);
    Platform::Task FadeOutThenRelease();
    static void Stop(Platform::TaskHandle& handle);

    Platform::TaskHandle _descTask{};
    Platform::TaskHandle _fadeTask{};
    Platform::TaskHandle _releaseTask{};
    Platform::ObjectRef<Platform::GameObject> _decorationObject;
    Platform::ObjectRef<DynamicShopBaloonReferences> _references;
};

}  // namespace Corvane::Shop
