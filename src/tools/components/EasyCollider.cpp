/*
 * Draws a wire box, with a marker sphere at a fixed height, for the collider in col. Enabling the
 * component registers the draw callback with the gizmo pass; each draw picks a colour from the
 * object's layer, then joins eight stored corners with twelve lines. The corners are kept in world
 * space between draws, so the lines need no transform of their own.
 */
#include "tools/components/EasyCollider.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/gui/GizmoPass.h"
#include "platform/physics/LayerMask.h"

namespace Corvane::Tools {

void EasyCollider::OnEnable() {
    Platform::GizmoPass::Add(this, [this] { OnDrawGizmos(); });
}

void EasyCollider::OnDrawGizmos() {
    // An outline of no collider draws nothing.
    const Platform::BoxCollider* box = col.Get();
    if (box == nullptr) return;
    const int layer = GetGameObject()->Layer();
    Platform::Color colour = Platform::Color::red;
    if (layer == Platform::LayerMask::NameToLayer("WalkingObstacle")) {
        colour = Platform::Color::yellow;
        colour.a = 0.3f;
    } else if (layer == Platform::LayerMask::NameToLayer("ProjectileObstacle")) {
        colour = Platform::Color::cyan;
        colour.a = 0.3f;
    }
    Platform::GizmoPass::SetColor(colour);
    const auto& transform = *GetTransform();
    const Platform::Vector3 at = transform.Position();
    // Without _placed, an object standing exactly where pos starts would never get its first
    // corners.
    if (!_placed || at != pos) {
        _placed = true;
        pos = at;
        const Platform::Vector3 c = box->center;
        const Platform::Vector3 h = box->size * 0.5f;
        // The signs pick the corner: a size of (2, 4, 6) gives h = (1, 2, 3), so corner(1, -1, 1)
        // is c + (1, -2, 3) before the transform.
        const auto corner = [&](float x, float y, float z) {
            return transform.TransformPoint(Platform::Vector3(c.x + x * h.x, c.y + y * h.y, c.z + z * h.z));
        };
        rtf = corner(1, 1, 1);
        rtb = corner(1, 1, -1);
        rbf = corner(1, -1, 1);
        rbb = corner(1, -1, -1);
        ltf = corner(-1, 1, 1);
        ltb = corner(-1, 1, -1);
        lbf = corner(-1, -1, 1);
        lbb = corner(-1, -1, -1);
    }
    using Platform::GizmoPass;
    // Four edges along the box's own x axis, then four along y and four along z.
    GizmoPass::DrawLine(rtf, ltf);
    GizmoPass::DrawLine(rtb, ltb);
    GizmoPass::DrawLine(rbf, lbf);
    GizmoPass::DrawLine(rbb, lbb);
    GizmoPass::DrawLine(rtf, rbf);
    GizmoPass::DrawLine(ltf, lbf);
    GizmoPass::DrawLine(rtb, rbb);
    GizmoPass::DrawLine(ltb, lbb);
    GizmoPass::DrawLine(rtf, rtb);
    GizmoPass::DrawLine(ltf, ltb);
    GizmoPass::DrawLine(rbf, rbb);
    GizmoPass::DrawLine(lbf, lbb);
    colour.a = 1.0f;
    GizmoPass::SetColor(colour);
    Platform::Vector3 centre = transform.TransformPoint(box->center);
    // A world height, set after the transform so that the collider's own height does not matter.
    centre.y = 10.0f;
    GizmoPass::DrawSphere(centre, 1.0f);
}

}  // namespace Corvane::Tools
