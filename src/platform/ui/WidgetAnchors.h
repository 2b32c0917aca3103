#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/engine/Transform.h"

namespace Platform::UI {

class Widget;

// Ties the top and the bottom edge of the widget on its object to other objects, so that a block
// grows and moves with rows laid out elsewhere. An edge follows its target's bottom edge (the
// target's place less its widget's height; a target without a widget is a line at its place) plus
// the offset, upward positive, so a negative offset leaves that gap below the target whatever the
// target's own height. A widget's place is its top edge, as the tables lay their children out. An
// edge without a target, or whose target is gone, stays where it is.
class WidgetAnchors : public Component {
public:
    struct Edge {
        ObjectRef<Transform> Target;
        float Offset = 0.0f;
    };
    Edge Top;
    Edge Bottom;
    // Followed at each frame's end while set; otherwise only when Apply is called.
    bool UpdateEveryFrame = false;

    void SetTop(Transform* target, float offset) { Top = {ObjectRef<Transform>(target), offset}; }
    void SetBottom(Transform* target, float offset) { Bottom = {ObjectRef<Transform>(target), offset}; }

    // Moves the widget's top edge to its anchor, then sizes it down to its bottom anchor (never
    // below no height).
    void Apply();

    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

    // Where a target's bottom edge lies, in world units.
    static float BottomOf(const Transform& target);
};

}  // namespace Platform::UI
