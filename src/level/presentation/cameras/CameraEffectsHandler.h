#pragma once

#include "core/registry/wrappers/Singleton.h"
#include "level/presentation/cameras/CameraEffectsPack.h"
#include "platform/camera/CameraEffects.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "platform/tasks/TaskHandle.h"

namespace Corvane::Gameplay::Cameras {

// The level's short full-screen effects: a shake of random kicks on the level camera, a slow motion
// that recovers on its own, a darkening of the ambient light that holds and recovers, and an approach
// (a forced zoom for a while). One task per kind; asking again replaces the running one, which leaves
// its effect where it was. While it lives it plays what the skills ask of the camera effects.
class CameraEffectsHandler final : public Wrappers::Singleton<CameraEffectsHandler>, public Platform::ICameraEffectsReceiver {
public:
    float randomIntensity[3] = {0.0f, 0.0f, 0.0f};
    float multiplier = 0.0f;
    Platform::Vector3 randomVector;

    // The delay is accepted and not used: the first kick comes after one cooldown.
    void ShakeCamera(float intensity, int quantity, float iterationsCooldown, float delay) override;
    void SlowTime(float slowIntensity, float timeToRecover) override;
    void DarkenScreen(float darkenIntensity, float timeToDarken, float timeToStayDark, float timeToRecover) override;
    void ApproximateCamera(float approximateIntensity, float approximateDuration) override;
    void PlayEffects(const CameraEffectsPack* effects);

    bool SlowMotionRunning() const { return _slowMotionActive; }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    Platform::Task Shake(float intensity, int quantity, float cooldown);
    Platform::Task SlowMotion();
    Platform::Task Darken();
    Platform::Task Approximate();
    void Restart(Platform::TaskHandle& handle, Platform::Task task);

    float _slowMotionIntensity = 0.0f;
    float _slowMotionRecoveryRate = 0.0f;
    bool _slowMotionActive = false;
    float _darkenIntensity = 0.0f;
    float _darkenTweenTime = 0.0f;
    float _darkenDuration = 0.0f;
    float _darkenRecoveryRate = 0.0f;
    float _approximateIntensity = 0.0f;
    float _approximateDuration = 0.0f;
    Platform::TaskHandle _shake;
    Platform::TaskHandle _slowMotion;
    Platform::TaskHandle _darken;
    Platform::TaskHandle _approximate;
};

}  // namespace Corvane::Gameplay::Cameras
