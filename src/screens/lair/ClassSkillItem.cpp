/*
 * Fills a tree node from the skill it is given and turns its state into what the screen shows.
 * Setup stores the skill, works out its id and kind, and passes the id to the icon child, whose
 * taps and drops then name that skill. ResetSkill and ShowLook build on the kind Setup found, so
 * Setup comes first.
 */
#include "screens/lair/ClassSkillItem.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "screens/lair/ClassSkillDraggable.h"

namespace Corvane::Lair {

namespace {
// Skill ids above this are passive skills.
constexpr int LastActiveSkillId = 999;
// A null skill casts to null, so an empty node falls through to id -1 and max level 0.
const Units::ActiveSkillInfo* AsActive(const Units::ISkillInfo* skill) { return dynamic_cast<const Units::ActiveSkillInfo*>(skill); }
const Units::PassiveSkillInfo* AsPassive(const Units::ISkillInfo* skill) { return dynamic_cast<const Units::PassiveSkillInfo*>(skill); }
}  // namespace

int ClassSkillItem::SkillId() const {
    if (const auto* a = AsActive(Reference)) return a->Id;
    if (const auto* p = AsPassive(Reference)) return p->Id;
    return -1;
}

int ClassSkillItem::MaxLevel() const {
    if (const auto* p = AsPassive(Reference)) return p->MaxLevel;
    return AsActive(Reference) != nullptr ? 1 : 0;
}

SkillTreeDragDropItem* ClassSkillItem::DragComponent() const { return _draggableReference.Get(); }

void ClassSkillItem::FindParts() {
    // Once found, the icon is kept, so repeated Setup calls don't search the children again.
    if (_draggableReference.Get() != nullptr) return;
    _draggableReference = GetGameObject()->GetComponentInChildren<ClassSkillDraggable>(true);
}

void ClassSkillItem::SetDragEnabled(bool enabled) {
    if (auto* drag = _draggableReference.Get()) drag->Interactable = enabled;
}

void ClassSkillItem::Setup(const Units::ISkillInfo* skill, int pointRequirement, bool unlocked) {
    FindParts();
    Reference = skill;
    PointRequirement = pointRequirement;
    const int id = SkillId();
    if (id < 0) {
        Shows.LevelFrameAlpha = 0.0f;
        Shows.LevelText.clear();
        Shows.Icon = "Empty";
        SetDragEnabled(false);
        return;
    }
    if (auto* icon = _draggableReference.Get()) icon->SkillId = id;
    // Id 999 is still active, 1000 is passive.
    IsPassive = id > LastActiveSkillId;
    if (const auto* a = AsActive(Reference)) Shows.Icon = a->SpriteName;
    if (const auto* p = AsPassive(Reference)) Shows.Icon = p->SpriteName;
    // Only an owned active skill is dragged onto the equip bar.
    SetDragEnabled(!IsPassive && unlocked);
}

void ClassSkillItem::ResetSkill(int rank) {
    SkillLevel = 0;
    SkillRank = rank;
    // Skill id 0 shows 0/0, an active skill 0/1 and a passive with five levels 0/5.
    const int max = SkillId() == 0 ? 0 : (IsPassive ? MaxLevel() : 1);
    Shows.LevelText = "0/" + std::to_string(max);
}

// Only look 2 turns gold; looks 0 and 1 share the silver frame and differ by the grey colour and
// hidden level text.
void ClassSkillItem::ShowLook(int look) {
    const bool maxed = look == 2;
    const std::string kind = IsPassive ? "Passive" : "Active";
    Shows.Frame = kind + (maxed ? "-Gold" : "-Silver");
    Shows.LevelFrame = maxed ? "Skill-Level-Frame-Gold" : "Skill-Level-Frame";
    Shows.LevelTextShown = look != 0;
    Shows.Colour = look == 0 ? Platform::Color::gray : Platform::Color::white;
}

}  // namespace Corvane::Lair
