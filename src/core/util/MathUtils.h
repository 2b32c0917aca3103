#pragma once

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/tasks/TaskHandle.h"

#include <functional>

namespace Platform {
class Transform;
}

namespace Corvane::Utils {

// The arc flight of RunArcAnimation: one step per frame along a quadratic Bezier curve, handing every
// position to the setter. The engine's task runner steps it with the frame's game-time and unscaled
// delta; the step that reaches the duration evaluates the curve at a share of 1 or more.
class ArcAnimationTask {
public:
    using Setter = std::function<void(Platform::Vector3)>;
    using Curve = std::function<float(float)>;

    ArcAnimationTask(Setter setter, Platform::Vector3 initialPosition, Platform::Vector3 midPosition,
                     Platform::Vector3 endPosition, float duration, Curve curve, bool ignoreTimeScale);

    // Runs to the next frame wait; false once the flight has ended.
    bool MoveNext(float deltaTime, float unscaledDeltaTime);
    // Not supported: throws std::logic_error.
    [[noreturn]] void Reset();

private:
    Setter _setter;
    Curve _curve;
    Platform::Vector3 _initialPosition;
    Platform::Vector3 _midPosition;
    Platform::Vector3 _endPosition;
    float _duration;
    bool _ignoreTimeScale;
    float _elapsed = 0.0f;
};

// Static maths helpers of the game, all in single precision.
class MathUtils {
public:
    // Drops the height of a vector when multiplied per component.
    static const Platform::Vector3 Flat;

    // The point of the quadratic Bezier curve through midPos as control point; percent is not clamped.
    static Platform::Vector3 GetQuadraticCoordinates(float percent, Platform::Vector3 iniPos, Platform::Vector3 midPos,
                                                     Platform::Vector3 endPos);
    // The middle control point is raised by arcHeight, so a level flight peaks at half of it.
    static ArcAnimationTask RunArcAnimation(ArcAnimationTask::Setter setter, Platform::Vector3 initialPosition,
                                            Platform::Vector3 midPosition, Platform::Vector3 endPosition,
                                            float duration, ArcAnimationTask::Curve curve, bool ignoreTimeScale);
    static Platform::Vector3 ArcMidPosition(Platform::Vector3 start, Platform::Vector3 targetPosition, float arcHeight);
    // Flies from the transform's current position to the target on the shared task host; the setter
    // receives every position (the transform itself is never moved). No transform starts nothing.
    static Platform::TaskHandle ArcAnimation(const Platform::Transform* transformToMove, float arcHeight,
                                             Platform::Vector3 targetPosition, float duration,
                                             ArcAnimationTask::Curve curve, ArcAnimationTask::Setter setter,
                                             bool ignoreTimeScale);

    // The position moved onto the nearest walkable node of the graph; the position itself when
    // that graph has no walkable node (or there is no path finder).
    static Platform::Vector3 GetClampedPosition(Platform::Vector3 position, int navigationGraphIndex);
    // Whether the nearest walkable nodes of the two positions on the graph are connected.
    static bool IsReachable(Platform::Vector3 initialPosition, Platform::Vector3 targetPosition,
                            int navigationGraphIndex);

    // The screen size in pixels.
    static Platform::Vector2 GetCurrentResolution();
    // 0 on a 16:9 screen, 1 on 4:3, negative when wider than 16:9; computed once and kept for the run.
    static float ResolutionMultiplier();
    static float ResolutionMultiplierFor(Platform::Vector2 resolution);
    // Forgets the cached screen factor; for tests.
    static void Release();

    static float Lerp(float from, float to, float value);
    static float LerpUnclamped(float from, float to, float value);
    // Clamped to [0, 1]; equal ends give 0.
    static float InverseLerp(float from, float to, float value);
    static float InverseLerpUnclamped(float from, float to, float value);
    static float SmoothStep(float from, float to, float value);
    static float SmoothStepUnclamped(float from, float to, float value);
    // Maps value from [from2, to2] (clamped) onto [from, to]; an empty source range gives from.
    static float SuperLerp(float from, float to, float from2, float to2, float value);
    static float SuperLerpUnclamped(float from, float to, float from2, float to2, float value);
    static Platform::Color ColorLerp(Platform::Color c1, Platform::Color c2, float value);
    static Platform::Vector2 Vector2Lerp(Platform::Vector2 v1, Platform::Vector2 v2, float value);
    static Platform::Vector3 Vector3Lerp(Platform::Vector3 v1, Platform::Vector3 v2, float value);
    static Platform::Vector4 Vector4Lerp(Platform::Vector4 v1, Platform::Vector4 v2, float value);
    static Platform::Vector2 Vector2LerpUnclamped(Platform::Vector2 v1, Platform::Vector2 v2, float value);
    static Platform::Vector3 Vector3LerpUnclamped(Platform::Vector3 v1, Platform::Vector3 v2, float value);
    static Platform::Vector4 Vector4LerpUnclamped(Platform::Vector4 v1, Platform::Vector4 v2, float value);

    // Distance tests on squared distances; no square root is taken.
    static bool VectorDistanceGreaterThan(Platform::Vector3 firstVector, Platform::Vector3 secondVector, float value);
    static bool VectorDistanceLesserThan(Platform::Vector3 firstVector, Platform::Vector3 secondVector, float value);
    static bool VectorDistanceLesserEqualThan(Platform::Vector3 firstVector, Platform::Vector3 secondVector, float value);
    static bool VectorDistanceGreaterThanAndLesserThan(Platform::Vector3 firstVector, Platform::Vector3 secondVector,
                                                       float valueToBeGreater, float valueToBeLesser);
    // The tolerance applies to squared distances.
    static bool VectorDistanceEquals(Platform::Vector3 firstVector, Platform::Vector3 secondVector, float value,
                                     float tolerance);

    static float MinComponent(Platform::Vector3 vector);
    static float MaxComponent(Platform::Vector3 vector);

    // A point on the circle of radius range round the target (two draws of the shared generator).
    static Platform::Vector3 GetScatteredPositionAround(Platform::Vector3 targetPosition, float range);
    // A point range away from origin, towards target (originForward when target is at origin), turned
    // about the vertical axis by up to maxAngle degrees either way (one draw of the shared generator).
    static Platform::Vector3 GetScatteredPositionCone(Platform::Vector3 originForward, Platform::Vector3 target,
                                                      Platform::Vector3 origin, float maxAngle, float range);

private:
    static float _resMultiplier;
};

} // namespace Corvane::Utils
