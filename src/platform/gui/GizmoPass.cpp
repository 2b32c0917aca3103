/*
 * Keeps drawing callbacks keyed by their owner's instance id and runs them on a pass to refill a
 * record of shapes. The callbacks call the draw functions, which append to that record with the
 * current colour, a shared value that carries over from one drawing to the next.
 */
#include "platform/gui/GizmoPass.h"

#include <utility>

namespace Platform {

void GizmoPass::Add(const Object* owner, std::function<void()> draw) {
    if (owner == nullptr || !draw) return;
    _drawings.push_back({owner->GetInstanceID(), std::move(draw)});
}

void GizmoPass::Run() {
    _drawn.clear();
    std::erase_if(_drawings, [](const Drawing& d) { return Object::FindByInstanceID(d.OwnerId) == nullptr; });
    // A drawing may add another; it runs from the next pass.
    const std::size_t count = _drawings.size();
    for (std::size_t i = 0; i < count; ++i) {
        // An earlier drawing of this same pass may have destroyed the owner.
        if (Object::FindByInstanceID(_drawings[i].OwnerId) == nullptr) continue;
        // Copied because a drawing that adds another can reallocate the vector while this one
        // still runs.
        const auto draw = _drawings[i].Draw;
        draw();
    }
}

void GizmoPass::DrawLine(const Vector3& from, const Vector3& to) { _drawn.push_back({Shape::Line, from, to, 0.0f, _colour}); }

void GizmoPass::DrawSphere(const Vector3& centre, float radius) {
    _drawn.push_back({Shape::Sphere, centre, centre, radius, _colour});
}

void GizmoPass::Reset() {
    _drawings.clear();
    _drawn.clear();
    _colour = Platform::Color::white;
}

}  // namespace Platform
