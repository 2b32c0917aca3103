#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"

namespace Corvane::Gameplay::Gfx {

class CvEffectInfo;
struct CvBaseStage;

// Base of the staged animations: steps through the stages of the CvEffectInfo timeline on the same
// object, timing each pass on scaled game time and handing the elapsed rate to UpdateAnimation every
// late frame. Enabling starts again from the first stage.
class CvEffectHandler : public Platform::Component {
public:
    CvEffectHandler() = default;
    CvEffectHandler(const CvEffectHandler& other) : Platform::Component(other), _effectInfos(other._effectInfos) {}
    void RemapReferences(const Platform::CloneMap& map) override;

    void OnEnable() override;
    void LateUpdate() override;

    virtual void ClearAnimation() {}
    virtual void InitAnimationBake();
    virtual void UpdateAnimation(float elapsedRate) { (void)elapsedRate; }
    virtual Platform::Task NextStage();
    virtual void Stop(bool immediate);

    int CurrentStage() const { return _currentStage; }
    bool ChangingStage() const { return _changingStage; }
    bool StageBlocked() const { return _stageBlocked; }
    float ElapsedRate() const { return _elapsedRate; }

protected:
    // The timeline's stage at the index, or null.
    const CvBaseStage* Stage(int index) const;
    int StageCount() const;
    // The stage-change part every kind runs first.
    Platform::Task BaseNextStage();

    int _currentStage = -1;
    float _startTime = 0.0f;
    float _elapsedRate = 0.0f;
    bool _changingStage = false;
    bool _stageBlocked = false;
    Platform::ObjectRef<CvEffectInfo> _effectInfos;
};

}  // namespace Corvane::Gameplay::Gfx
