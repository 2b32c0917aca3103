/*
 * Keeps the two points of a line on its ends. Enabling decides for the whole run whether point 1
 * is fixed or follows a target; Update then rewrites point 0 in both cases and point 1 only when
 * following. A followed target that disappears ends the effect at the next update.
 */
#include "level/presentation/effects/CvLineRenderer.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/render/LineRenderer.h"

namespace Corvane::Gameplay::Gfx {

// The copied references still name the other object's transforms until RemapReferences replaces
// them. The follow flag is not copied, because OnEnable sets it from the target.
CvLineRenderer::CvLineRenderer(const CvLineRenderer& other)
    : CvEffect(other),
      sourceParticles(other.sourceParticles),
      endParticles(other.endParticles),
      SourceTransform(other.SourceTransform),
      TargetTransform(other.TargetTransform),
      TargetPosition(other.TargetPosition),
      StartWidth(other.StartWidth),
      EndWidth(other.EndWidth) {}

void CvLineRenderer::RemapReferences(const Platform::CloneMap& map) {
    sourceParticles = map.Map(sourceParticles);
    endParticles = map.Map(endParticles);
    SourceTransform = map.Map(SourceTransform);
    TargetTransform = map.Map(TargetTransform);
}

// The engine's line drawer on the same object (looked up, so it never dangles).
Platform::LineRenderer* CvLineRenderer::Line() const { return GetGameObject()->GetComponent<Platform::LineRenderer>(); }

void CvLineRenderer::Bake() {}

void CvLineRenderer::OnEnable() {
    Platform::LineRenderer* line = Line();
    if (line != nullptr) line->SetEnabled(true);
    Platform::Transform* target = TargetTransform.Get();
    if (target == nullptr) {
        // A fixed end is placed once, here: Update returns before it reaches point 1, so a later
        // change of TargetPosition shows only after the next enabling.
        _follow = false;
        if (line != nullptr) line->SetPosition(1, TargetPosition);
        if (Platform::Transform* end = endParticles.Get()) end->SetPosition(TargetPosition);
        Platform::Transform* source = SourceTransform.Get();
        if (Platform::Transform* start = sourceParticles.Get(); start != nullptr && source != nullptr) {
            start->SetPosition(source->Position());
        }
    } else {
        _follow = true;
        if (line != nullptr) line->SetPosition(1, target->Position());
    }
    if (line != nullptr) {
        line->startWidth = StartWidth;
        line->endWidth = EndWidth;
    }
    // Enabled within a frame, the line is drawn before its first update: its start must be in place
    // now, not left at the world's origin or at the previous run's source.
    DrawStart();
}

void CvLineRenderer::DrawStart() {
    Platform::Transform* source = SourceTransform.Get();
    // Read again on each call, so a moving source, or the object itself when there is no source,
    // takes the line's start along.
    const Platform::Vector3 start = source != nullptr ? source->Position() : GetTransform()->Position();
    if (Platform::LineRenderer* line = Line()) line->SetPosition(0, start);
    if (Platform::Transform* p = sourceParticles.Get()) p->SetPosition(start);
}

void CvLineRenderer::Update() {
    Platform::LineRenderer* line = Line();
    DrawStart();
    if (!_follow) return;
    Platform::Transform* target = TargetTransform.Get();
    if (target == nullptr) {
        // The target was there on enabling and is gone now. Returning here keeps the null target
        // from being read below.
        _follow = false;
        FadeOut();
        return;
    }
    if (line != nullptr) line->SetPosition(1, target->Position());
    if (Platform::Transform* p = endParticles.Get()) p->SetPosition(target->Position());
}

void CvLineRenderer::FadeOut() {
    // The drawer is switched off on its own, apart from the object; OnEnable has to switch it on
    // again for the next run.
    if (Platform::LineRenderer* line = Line()) line->SetEnabled(false);
    GetGameObject()->SetActive(false);
}

}  // namespace Corvane::Gameplay::Gfx
