#pragma once

#include "platform/ui/ITouchReceiver.h"
#include "screens/lair/SkillTreeDragDropItem.h"

namespace Corvane::Lair {

// The draggable icon of a class tree node. A tap selects the node's skill; a drag takes a copy of the
// icon, which, released over an equip slot, offers that slot the skill, and then fades away (the
// node keeps its own icon).
class ClassSkillDraggable : public SkillTreeDragDropItem, public Platform::UI::ITouchReceiver {
public:
    int SkillId = 0;

    ClassSkillDraggable() { CloneOnDrag = true; }
    void OnClick() override;
    void OnDragDropRelease(Platform::GameObject* surface) override;
    std::unique_ptr<Platform::Component> Clone() const override { return std::make_unique<ClassSkillDraggable>(*this); }
};

}  // namespace Corvane::Lair
