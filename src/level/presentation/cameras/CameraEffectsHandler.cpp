/*
 * Plays four timed camera effects: shake, slow motion, darkening and forced zoom. PlayEffects
 * picks them from a pack, and each runs as a coroutine under its own handle, so different effects
 * overlap while a repeated one replaces its earlier run. They act on shared state: CameraFollow's
 * offset and zoom, the global time scale and the scene's ambient light. Awake makes this object
 * the receiver of the platform's camera effects, and OnDestroy withdraws it.
 */
#include "level/presentation/cameras/CameraEffectsHandler.h"

#include <cmath>

#include "core/util/CVRandom.h"
#include "level/presentation/cameras/CameraFollow.h"
#include "platform/engine/Time.h"
#include "platform/math/Color.h"
#include "platform/math/Mathf.h"
#include "platform/render/RenderSettings.h"

namespace Corvane::Gameplay::Cameras {

using Platform::Color;

namespace {

// 1 / seconds, or none (0) for a time that is not above 0: such a phase completes at once.
float RateOf(float seconds) { return seconds > 0.0f && std::isfinite(seconds) ? 1.0f / seconds : 0.0f; }

}  // namespace

void CameraEffectsHandler::Awake() {
    Wrappers::Singleton<CameraEffectsHandler>::Awake();
    Platform::CameraEffects::SetReceiver(this);
}

void CameraEffectsHandler::OnDestroy() {
    // A slow motion cut short by the end of the scene must not leave the game slowed.
    if (_slowMotionActive) Platform::Time::timeScale = 1.0f;
    _slowMotionActive = false;
    // Cleared only while it still points here, so a receiver set since then stays in place.
    if (Platform::CameraEffects::Receiver() == this) Platform::CameraEffects::SetReceiver(nullptr);
    Wrappers::Singleton<CameraEffectsHandler>::OnDestroy();
}

// Stopping the old run first keeps two coroutines from writing the same state; the stopped one
// never reaches its closing steps.
void CameraEffectsHandler::Restart(Platform::TaskHandle& handle, Platform::Task task) {
    if (handle.IsRunning()) StopCoroutine(handle);
    handle = StartCoroutine(std::move(task));
}

void CameraEffectsHandler::ShakeCamera(float intensity, int quantity, float iterationsCooldown, float delay) {
    (void)delay;
    Restart(_shake, Shake(intensity, quantity, iterationsCooldown));
}

Platform::Task CameraEffectsHandler::Shake(float intensity, int quantity, float cooldown) {
    // The wait also comes before the first jolt: quantity 3 with cooldown 0.1 jolts at about 0.1,
    // 0.2 and 0.3 real seconds.
    co_yield Platform::WaitForSecondsRealtime{cooldown};
    while (quantity >= 1) {
        auto& random = Wrappers::CVRandom::GlobalRandom();
        // Each axis gets a sign of its own, so intensity 2 moves every axis by +2 or -2, never by
        // less.
        for (float& axis : randomIntensity) axis = random.RangeF(0.0f, 1.0f) > 0.5f ? 1.0f : -1.0f;
        multiplier = intensity;
        randomVector = Platform::Vector3(intensity * randomIntensity[0], intensity * randomIntensity[1], intensity * randomIntensity[2]);
        if (CameraFollow* camera = CameraFollow::Instance()) camera->SetShakeOffset(camera->ShakeOffset() + randomVector);
        --quantity;
        co_yield Platform::WaitForSecondsRealtime{cooldown};
    }
}

void CameraEffectsHandler::SlowTime(float slowIntensity, float timeToRecover) {
    _slowMotionIntensity = slowIntensity;
    // Read before SlowMotion overwrites the time scale: at scale 1, a timeToRecover of 2 gives a
    // rate of 0.5. A paused game (scale 0) gives 0 and takes the branch below.
    _slowMotionRecoveryRate = Platform::Time::timeScale * RateOf(timeToRecover);
    if (!(_slowMotionRecoveryRate > 0.0f)) {
        // Paused, or nothing to recover over: the slow motion is over at once and the time scale
        // stays as it was (a paused game is not unpaused, nor left slowed for good).
        if (_slowMotion.IsRunning()) StopCoroutine(_slowMotion);
        _slowMotion = Platform::TaskHandle();
        _slowMotionActive = false;
        return;
    }
    Restart(_slowMotion, SlowMotion());
}

Platform::Task CameraEffectsHandler::SlowMotion() {
    _slowMotionActive = true;
    Platform::Time::timeScale = _slowMotionIntensity;
    while (true) {
        // Tested before the step, so the scale can pass 1 for one frame (0.98 + 0.03 = 1.01) until
        // the next resume sets it to exactly 1.
        if (Platform::Time::timeScale > 1.0f) {
            Platform::Time::timeScale = 1.0f;
            _slowMotionActive = false;
            co_return;
        }
        Platform::Time::timeScale += Platform::Time::deltaTime() * _slowMotionRecoveryRate;
        co_yield nullptr;
    }
}

void CameraEffectsHandler::DarkenScreen(float darkenIntensity, float timeToDarken, float timeToStayDark, float timeToRecover) {
    _darkenIntensity = darkenIntensity;
    _darkenTweenTime = RateOf(timeToDarken);
    _darkenDuration = timeToStayDark;
    _darkenRecoveryRate = RateOf(timeToRecover);
    Restart(_darken, Darken());
}

Platform::Task CameraEffectsHandler::Darken() {
    const float level = 1.0f - _darkenIntensity;
    Color goal(level, level, level, 1.0f);
    // Starting from the current light lets a restart in mid-fade go on without a jump.
    Color start = Platform::RenderSettings::ambientLight;
    float t = 0.0f;
    Color working = Color(1.0f, 1.0f, 1.0f, 1.0f);
    while (!(working == goal)) {
        // Unscaled time keeps the fade at its real length during slow motion. A rate of 0 sets t
        // to 1, which finishes the fade in this pass.
        t = _darkenTweenTime > 0.0f ? t + Platform::Time::unscaledDeltaTime() * _darkenTweenTime : 1.0f;
        working = Color::Lerp(start, goal, Platform::Mathf::Clamp01(t));
        Platform::RenderSettings::ambientLight = working;
        if (working == goal) break;
        co_yield nullptr;
    }
    Platform::RenderSettings::ambientLight = goal;
    co_yield Platform::WaitForSecondsRealtime{_darkenDuration};
    // Recovery ends at full white, whatever the ambient light was before the darkening.
    goal = Color(1.0f, 1.0f, 1.0f, 1.0f);
    start = Platform::RenderSettings::ambientLight;
    t = 0.0f;
    working = start;
    while (!(working == goal)) {
        t = _darkenRecoveryRate > 0.0f ? t + Platform::Time::unscaledDeltaTime() * _darkenRecoveryRate : 1.0f;
        working = Color::Lerp(start, goal, Platform::Mathf::Clamp01(t));
        Platform::RenderSettings::ambientLight = working;
        if (working == goal) break;
        co_yield nullptr;
    }
    Platform::RenderSettings::ambientLight = goal;
}

void CameraEffectsHandler::ApproximateCamera(float approximateIntensity, float approximateDuration) {
    _approximateIntensity = approximateIntensity;
    // Both values are stored before the restart because Approximate reads them from the members.
    _approximateDuration = approximateDuration;
    Restart(_approximate, Approximate());
}

Platform::Task CameraEffectsHandler::Approximate() {
    if (CameraFollow* camera = CameraFollow::Instance()) camera->SetForcedZoom(_approximateIntensity);
    co_yield Platform::WaitForSecondsRealtime{_approximateDuration};
    // The instance is fetched again because the camera may have gone during the wait.
    if (CameraFollow* camera = CameraFollow::Instance()) camera->SetForcedZoom(-1.0f);
}

void CameraEffectsHandler::PlayEffects(const CameraEffectsPack* effects) {
    if (effects == nullptr) return;
    // Fades to half grey in 0.25 s, holds for DarkTime and recovers in 0.5 s, so a DarkTime of 2
    // lasts about 2.75 real seconds. The effects are tested independently, and one whose values
    // are not positive is skipped.
    if (effects->DarkTime > 0.0f) DarkenScreen(0.5f, 0.25f, effects->DarkTime, 0.5f);
    if (effects->SlowIntensity > 0.0f && effects->SlowTime > 0.0f) SlowTime(effects->SlowIntensity, effects->SlowTime);
    if (effects->ZoomIntensity > 0.0f && effects->ZoomTime > 0.0f) ApproximateCamera(effects->ZoomIntensity, effects->ZoomTime);
    if (effects->ShakeIntensity >= 1 && effects->ShakeIterations >= 1 && effects->ShakeIterationsCooldown > 0.0f) {
        ShakeCamera(static_cast<float>(effects->ShakeIntensity), effects->ShakeIterations, effects->ShakeIterationsCooldown, 0.0f);
    }
}

}  // namespace Corvane::Gameplay::Cameras
