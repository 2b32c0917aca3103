#pragma once

#include <string>

#include "level/presentation/effects/CvEffect.h"
#include "platform/tasks/Task.h"

namespace Corvane::Gameplay::Gfx {

// Sets an animator trigger on its object a delay after it is enabled; at a simulation speed the delay
// shrinks with it (a faster effect fires sooner) and the animator plays at that speed.
class CvAnimationEffect : public CvEffect {
public:
    float TriggerDelay = 0.0f;  // seconds.frames notation
    std::string TriggerName;

    void OnEnable() override;

    // Seconds from enabling to the trigger.
    float TriggerSeconds() const;

private:
    static Platform::Task RunTrigger(CvAnimationEffect* self, float seconds);
};

}  // namespace Corvane::Gameplay::Gfx
