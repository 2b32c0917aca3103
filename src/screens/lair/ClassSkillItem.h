#pragma once

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Color.h"
#include "screens/lair/ClassSkillDraggable.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Lair {

// One node of the class skill tree as the screen's layout places it: its tree position and tier row
// are authored, the skill it shows is the boss class's skill at that position. Its icon (a child with
// a ClassSkillDraggable) selects the skill on a tap; an active node's icon can be dragged onto the
// equip bar only while the boss owns the skill.
class ClassSkillItem : public Platform::Component {
public:
    // What the node shows; a grey node is one the player cannot act on yet.
    struct Looks {
        std::string Icon = "Empty";
        std::string Frame;
        std::string LevelFrame;
        std::string LevelText;
        bool LevelTextShown = true;
        float LevelFrameAlpha = 1.0f;
        Platform::Color Colour = Platform::Color::white;
        bool Selected = false;
    };

    int SlotId = 0;
    int TierId = 0;
    bool IsPassive = false;
    int PointRequirement = 0;
    const Units::ISkillInfo* Reference = nullptr;
    int SkillLevel = 0;
    int SkillRank = 0;
    Looks Shows;

    // The node's icon and its drag, found among the node's children.
    ClassSkillDraggable* Draggable() const { return _draggableReference.Get(); }
    SkillTreeDragDropItem* DragComponent() const;

    // `unlocked` says whether the boss owns the skill (an active one; a passive has no drag).
    virtual void Setup(const Units::ISkillInfo* skill, int pointRequirement, bool unlocked);
    virtual void SelectItem() { Shows.Selected = true; }
    virtual void RemoveSelection() { Shows.Selected = false; }
    // Back to nothing learned; `rank` is the boss's.
    virtual void ResetSkill(int rank);
    // The look of the node after a refresh: 0 unavailable, 1 available, 2 maxed.
    void ShowLook(int look);
    int SkillId() const;
    int MaxLevel() const;

protected:
    void FindParts();
    void SetDragEnabled(bool enabled);

    Platform::ObjectRef<ClassSkillDraggable> _draggableReference;
};

}  // namespace Corvane::Lair
