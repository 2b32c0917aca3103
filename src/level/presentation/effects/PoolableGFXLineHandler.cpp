/*
 * Fills in the line children of a pooled effect, then lets the base handler play it. Bake gathers
 * those children into a list, RemapReferences carries the list over to a copy, and the three Play
 * forms write ends and widths into each listed line: object to object, one followed object, or a
 * fixed point. Each form sets both transforms and the target position, so a reused effect carries
 * none of these over from its previous play.
 */
#include "level/presentation/effects/PoolableGFXLineHandler.h"

#include "level/presentation/effects/CvLineRenderer.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/render/LineRenderer.h"

namespace Corvane::Gameplay::Gfx {

void PoolableGFXLineHandler::RemapReferences(const Platform::CloneMap& map) {
    PoolableGFXHandler::RemapReferences(map);
    for (auto& line : LineRenderers) line = map.Map(line);
}

void PoolableGFXLineHandler::Bake() {
    PoolableGFXHandler::Bake();
    // Emptied first, so a second bake does not list the same children twice.
    LineRenderers.clear();
    for (CvLineRenderer* line : GetGameObject()->GetComponentsInChildren<CvLineRenderer>(true)) {
        LineRenderers.emplace_back(line);
    }
}

namespace {
// The transform comes back as a reference, so a null object has to be caught before its address is
// taken.
Platform::Transform* TransformOf(Platform::GameObject* go) { return go != nullptr ? &go->GetTransform() : nullptr; }
}  // namespace

void PoolableGFXLineHandler::Play(Platform::GameObject* sourceTransform, Platform::GameObject* targetTransform,
                                  float startWidth, float endWidth, float simulationSpeed) {
    for (auto& ref : LineRenderers) {
        CvLineRenderer* line = ref.Get();
        if (line == nullptr) continue;
        line->SourceTransform = TransformOf(sourceTransform);
        line->TargetTransform = TransformOf(targetTransform);
        line->TargetPosition = Platform::Vector3();
        line->StartWidth = startWidth;
        line->EndWidth = endWidth;
        if (Platform::LineRenderer* drawer = line->Line()) {
            // The drawn points are set here as well as the fields, so they are in place before the
            // base Play runs. A null end leaves its point unchanged.
            if (sourceTransform != nullptr) drawer->SetPosition(0, sourceTransform->GetTransform().Position());
            if (targetTransform != nullptr) drawer->SetPosition(1, targetTransform->GetTransform().Position());
        }
    }
    PoolableGFXHandler::Play(simulationSpeed);
}

void PoolableGFXLineHandler::Play(Platform::GameObject* transformToFollow, float startWidth, float endWidth,
                                  float simulationSpeed) {
    for (auto& ref : LineRenderers) {
        CvLineRenderer* line = ref.Get();
        if (line == nullptr) continue;
        // Drops the source an earlier object-to-object play may have left; only point 1 is written
        // below, and point 0 stays as it was.
        line->SourceTransform = nullptr;
        line->TargetTransform = TransformOf(transformToFollow);
        line->TargetPosition = Platform::Vector3();
        line->StartWidth = startWidth;
        line->EndWidth = endWidth;
        if (Platform::LineRenderer* drawer = line->Line(); drawer != nullptr && transformToFollow != nullptr) {
            drawer->SetPosition(1, transformToFollow->GetTransform().Position());
        }
    }
    PoolableGFXHandler::Play(simulationSpeed);
}

void PoolableGFXLineHandler::Play(const Platform::Vector3& targetPos, float startWidth, float endWidth,
                                  float simulationSpeed) {
    for (auto& ref : LineRenderers) {
        CvLineRenderer* line = ref.Get();
        if (line == nullptr) continue;
        line->SourceTransform = nullptr;
        line->TargetTransform = nullptr;
        // The one form that passes a real position here; the other two reset it to a default
        // vector and name a target object instead.
        line->TargetPosition = targetPos;
        line->StartWidth = startWidth;
        line->EndWidth = endWidth;
        if (Platform::LineRenderer* drawer = line->Line()) drawer->SetPosition(1, targetPos);
    }
    PoolableGFXHandler::Play(simulationSpeed);
}

}  // namespace Corvane::Gameplay::Gfx
