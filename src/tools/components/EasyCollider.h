#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/physics/BoxCollider.h"

namespace Corvane::Tools {

// Outlines a box collider in the gizmo pass, coloured by its object's layer: the corners are
// worked out again only when the object has moved.
class EasyCollider : public Platform::Component {
public:
    Platform::ObjectRef<Platform::BoxCollider> col;

    void OnEnable() override;
    void OnDrawGizmos();

private:
    Platform::Vector3 rtf, rtb, rbf, rbb, ltf, ltb, lbf, lbb;
    Platform::Vector3 pos;
    bool _placed = false;
};

}  // namespace Corvane::Tools
