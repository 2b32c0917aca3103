#pragma once

#include "platform/engine/Transform.h"
#include "platform/ui/DragDropItem.h"

namespace Corvane::Lair {

// The drag item of the class skill tree: a node's icon and an equip slot are dragged with it. A drag
// released over a drop container moves the object there (or back, unless it should follow the
// container); released over nothing it goes back and its object hears "DragCancelled" (an equip slot
// then empties its place), and a clone or an object that dies on an empty target fades away. A drag
// whose screen closed under the finger only goes back: a player who never saw the drop made none.
class SkillTreeDragDropItem : public Platform::UI::DragDropItem {
public:
    static constexpr float FadeSeconds = 0.2f;

    bool destroyOnEmptyTarget = false;
    bool resetPositionOnDrop = false;
    bool changeParentToContainer = true;

    void OnDragDropRelease(Platform::GameObject* surface) override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<SkillTreeDragDropItem>(*this); }

protected:
    // Goes back to where the drag began, zeroed when asked.
    void ReturnToParent();
    // Fades the dragged object out and destroys it after the fade.
    void FadeAway();
};

}  // namespace Corvane::Lair
