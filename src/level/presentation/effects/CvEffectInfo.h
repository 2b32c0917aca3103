#pragma once

#include <vector>

#include "level/presentation/effects/CvBaseStage.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/tasks/Task.h"

namespace Corvane::Gameplay::Gfx {

class CvEffectHandler;

// The stage timeline shared by the staged animations on its object, and their stop.
class CvEffectInfo : public Platform::Component {
public:
    float StartDelay = 0.0f;
    float FadeDuration = 0.0f;
    bool WorldSimulation = false;
    std::vector<CvBaseStage> Stages;

    CvEffectInfo() = default;
    CvEffectInfo(const CvEffectInfo& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    void BakeEffects();
    // Stops every staged animation here, then deactivates the object after FadeDuration (immediate)
    // or the last stage's duration.
    void Stop(bool immediate);

    void AddStage() { Stages.emplace_back(); }
    void RemoveAllStages() { Stages.clear(); }
    void RemoveStage(int i);

private:
    static Platform::Task RunStop(CvEffectInfo* self, float wait);

    Platform::ObjectRef<Platform::Transform> _transformParent;
    std::vector<Platform::ObjectRef<CvEffectHandler>> _effects;
};

}  // namespace Corvane::Gameplay::Gfx
