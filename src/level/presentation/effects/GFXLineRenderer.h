/*
 * Stores where a line effect starts and ends, then hands over to the inherited play logic, so the
 * ends are already in place when the run begins. A target is either a transform or a fixed
 * position, and setting one clears the other. The widths are plain stored values that playing
 * leaves unchanged.
 */
#pragma once

#include "level/presentation/effects/GFXHandler.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

namespace Corvane::Gameplay::Gfx {

// The effect object of line effects: it keeps the ends and widths it was given.
class GFXLineRenderer : public GFXHandler {
public:
    Platform::ObjectRef<Platform::Transform> SourceTransform;
    Platform::ObjectRef<Platform::Transform> TargetTransform;
    Platform::Vector3 TargetPosition;
    float StartWidth = 1.0f;
    float EndWidth = 1.0f;

    // A copy keeps the ends inside its own copy, not the template's.
    void RemapReferences(const Platform::CloneMap& map) override {
        GFXHandler::RemapReferences(map);
        SourceTransform = map.Map(SourceTransform);
        TargetTransform = map.Map(TargetTransform);
    }

    using GFXHandler::Play;
    // The using-declaration above keeps the inherited Play() callable, which these overloads would
    // otherwise hide. Both transforms are cleared so that no end from an earlier run outlives the
    // switch to a fixed position.
    void Play(const Platform::Vector3& targetPos) {
        SourceTransform = nullptr;
        TargetTransform = nullptr;
        TargetPosition = targetPos;
        GFXHandler::Play();
    }
    void Play(Platform::Transform* transformToFollow) {
        TargetTransform = transformToFollow;
        TargetPosition = Platform::Vector3();
        GFXHandler::Play();
    }
    void Play(Platform::Transform* sourceTransform, Platform::Transform* targetTransform) {
        SourceTransform = sourceTransform;
        TargetTransform = targetTransform;
        TargetPosition = Platform::Vector3();
        GFXHandler::Play();
    }
    void SetWidth(float start, float end) {
        StartWidth = start;
        EndWidth = end;
    }
    void Stop(bool immediate) override {
        FadeOutChildren();
        GFXHandler::Stop(immediate);
    }
};

}  // namespace Corvane::Gameplay::Gfx
