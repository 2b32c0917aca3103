#pragma once

#include <vector>

#include "level/presentation/effects/CvEffectHandler.h"
#include "level/presentation/effects/CvPositionStage.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Gfx {

// What the three staged transform animations share: per stage, curves drive the named axes from the
// value the object has when the stage begins toward the target fixed at bake time; unnamed axes hold.
// A kind says how it reads, writes, restores and aims its property. A stage list shorter than the
// timeline leaves the missing stages still.
class CvStagedTransformAnimation : public CvEffectHandler {
public:
    std::vector<CvPositionStage> Stages;

    void Awake() override;
    void InitAnimationBake() override;
    void UpdateAnimation(float rate) override;
    Platform::Task NextStage() override;

    void AddStage() { Stages.emplace_back(); }
    void RemoveAllStages() { Stages.clear(); }
    void RemoveStage(int i) {
        if (i >= 0 && i < static_cast<int>(Stages.size())) Stages.erase(Stages.begin() + i);
    }

    Platform::Vector3 CurrentTarget() const { return _currentTarget; }

protected:
    virtual Platform::Vector3 Read() const = 0;
    virtual void Write(const Platform::Vector3& value) = 0;
    // Remembered at creation, restored by ClearAnimation.
    virtual Platform::Vector3 CreationValue() const = 0;
    // The stage target of an axis the stage does not animate.
    virtual float HeldTarget(float startValue) const { return startValue; }
    // Where a named axis heads, from its start value and the stage target.
    virtual float Goal(float startValue, float target) const { (void)startValue; return target; }

    CvPositionStage* CurrentStageRecord();

    Platform::Vector3 _original;        // at creation
    Platform::Vector3 _currentOriginal; // when the current stage began
    Platform::Vector3 _currentTarget;   // applied each frame
};

}  // namespace Corvane::Gameplay::Gfx
