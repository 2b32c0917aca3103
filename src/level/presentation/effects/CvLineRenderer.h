#pragma once

#include "level/presentation/effects/CvEffect.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"
#include "platform/math/Vector3.h"

namespace Platform {
class LineRenderer;
}

namespace Corvane::Gameplay::Gfx {

// A line between a source (its own position when none) and a target that it follows, or a fixed end
// point; optional particle objects sit on both ends. Its owner fills the ends and widths first.
// FadeOut hides the line and ends the child, so a stopped line effect goes back to its pool.
class CvLineRenderer : public CvEffect {
public:
    Platform::ObjectRef<Platform::Transform> sourceParticles;
    Platform::ObjectRef<Platform::Transform> endParticles;
    Platform::ObjectRef<Platform::Transform> SourceTransform;
    Platform::ObjectRef<Platform::Transform> TargetTransform;
    Platform::Vector3 TargetPosition;
    float StartWidth = 1.0f;
    float EndWidth = 1.0f;

    CvLineRenderer() = default;
    CvLineRenderer(const CvLineRenderer& other);
    void RemapReferences(const Platform::CloneMap& map) override;

    void Bake() override;
    void OnEnable() override;
    void Update() override;
    void FadeOut() override;

    Platform::LineRenderer* Line() const;
    bool Following() const { return _follow; }

private:
    // Point 0 at the start (the source, or its own position), the source's particles there.
    void DrawStart();

    bool _follow = false;
};

}  // namespace Corvane::Gameplay::Gfx
