#include "platform/camera/CameraEffects.h"

namespace Platform {

namespace {
constexpr std::size_t MaxRecorded = 4096;  // a long run keeps its latest requests, not all of them
}

void CameraEffects::SetReceiver(ICameraEffectsReceiver* receiver) {
    // A level installs its receiver as it is set up: the record's room is made then, so that a request
    // in its steady frames (a footstep's shake) asks the heap for nothing.
    if (receiver != nullptr) _calls.reserve(MaxRecorded);
    _receiver = receiver;
}

void CameraEffects::DarkenScreen(float intensity, float fadeIn, float time, float fadeOut) {
    if (_calls.size() >= MaxRecorded) _calls.erase(_calls.begin());
    _calls.push_back({CameraEffectCall::Kind::Darken, intensity, time, fadeIn, fadeOut, 0, 0.0f, 0.0f});
    if (_receiver != nullptr) _receiver->DarkenScreen(intensity, fadeIn, time, fadeOut);
}

void CameraEffects::SlowTime(float intensity, float time) {
    if (_calls.size() >= MaxRecorded) _calls.erase(_calls.begin());
    _calls.push_back({CameraEffectCall::Kind::SlowTime, intensity, time, 0.0f, 0.0f, 0, 0.0f, 0.0f});
    if (_receiver != nullptr) _receiver->SlowTime(intensity, time);
}

void CameraEffects::ApproximateCamera(float intensity, float time) {
    if (_calls.size() >= MaxRecorded) _calls.erase(_calls.begin());
    _calls.push_back({CameraEffectCall::Kind::Approximate, intensity, time, 0.0f, 0.0f, 0, 0.0f, 0.0f});
    if (_receiver != nullptr) _receiver->ApproximateCamera(intensity, time);
}

void CameraEffects::ShakeCamera(float intensity, int iterations, float interval, float delay) {
    if (_calls.size() >= MaxRecorded) _calls.erase(_calls.begin());
    _calls.push_back({CameraEffectCall::Kind::Shake, intensity, 0.0f, 0.0f, 0.0f, iterations, interval, delay});
    if (_receiver != nullptr) _receiver->ShakeCamera(intensity, iterations, interval, delay);
}

}  // namespace Platform
