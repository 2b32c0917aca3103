#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/ScrollView.h"

namespace Platform::UI {

// On a widget inside a scrolled area: a finger sliding on the widget drags the area's content, as a
// slide on the area itself does, so that the widgets a list is made of do not stop it scrolling.
class DragScrollView : public Component {
public:
    ObjectRef<ScrollView> View;

    // The view a slide on this object drags: its own, else the one its drag-scroll component names
    // (none when neither is there or the named view is gone).
    static ScrollView* DraggedBy(GameObject& target);
    // Binds the object's drag-scroll component to the view, adding the component once.
    static DragScrollView& Bind(GameObject& target, ScrollView* view);

    void RemapReferences(const CloneMap& map) override;
};

}  // namespace Platform::UI
