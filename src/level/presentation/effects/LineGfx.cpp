/*
 * Shows a line for a limited time: enabling starts a coroutine that later switches the object off,
 * and until then each Update copies both targets' positions into points 0 and 1.
 */
#include "level/presentation/effects/LineGfx.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/render/LineRenderer.h"

namespace Corvane::Gameplay::Gfx {

void LineGfx::RemapReferences(const Platform::CloneMap& map) {
    StartTarget = map.Map(StartTarget);
    FinishTarget = map.Map(FinishTarget);
}

// The lifetime is handed over by value, so a Setup made after this enable changes only the next
// one.
void LineGfx::OnEnable() { StartCoroutine(LiveThenHide(this, _timeToLive)); }

Platform::Task LineGfx::LiveThenHide(LineGfx* self, float seconds) {
    co_yield Platform::WaitForSeconds{seconds};
    self->GetGameObject()->SetActive(false);
}

void LineGfx::Update() {
    Platform::Transform* a = StartTarget.Get();
    Platform::Transform* b = FinishTarget.Get();
    Platform::LineRenderer* line = GetGameObject()->GetComponent<Platform::LineRenderer>();
    // With an end missing, neither point is written, so the line keeps its last shape.
    if (a == nullptr || b == nullptr || line == nullptr) return;
    line->SetPosition(0, a->Position());
    line->SetPosition(1, b->Position());
}

}  // namespace Corvane::Gameplay::Gfx
