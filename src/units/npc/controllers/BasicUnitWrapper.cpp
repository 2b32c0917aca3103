#include "units/npc/controllers/BasicUnitWrapper.h"

#include "units/core/entities/AttributeComponent.h"
#include "units/core/skills/IUnitSkillComponent.h"
#include "units/core/skills/LendableCooldown.h"
#include "units/core/skills/SkillCasterComponent.h"

namespace Corvane::Gameplay::Unit::Npc {

void BasicUnitWrapper::BorrowMarks() {
    if (AttributeComponent == nullptr) return;
    AttributeComponent->LendMarks(Marks);
    MarksBorrowed = true;
}

void BasicUnitWrapper::GatherCountdowns(Components::SkillCasterComponent& caster) {
    GiveBackCells();
    CountdownsStamp = caster.Skills.Stamp();
    CountdownCount = 0u;
    CountdownsPlain = caster.Skills.size() <= Countdowns.size();
    std::size_t cells = 0;
    bool freshCells = true;
    for (std::size_t i = 0; CountdownsPlain && i < caster.Skills.size(); ++i) {
        Skills::IUnitSkillComponent* skill = caster.Skills[i];
        // A cooldown its bundle lent is a part of the unit: it may move on into the record. One kept
        // in its skill may belong to a skill the list drops and destroys while the record lives.
        Skills::LendableCooldown* lendable = skill->CooldownToLend();
        const bool movable = lendable != nullptr && lendable->IsLent() &&
                             (lendable->Address() < CountdownCells.data() || lendable->Address() >= CountdownCells.data() + cells);
        if (movable && cells < CountdownCellRoom) {
            CellsLentFrom[cells] = lendable->Address();
            CellsLentTo[cells] = lendable;
            lendable->LendTo(&CountdownCells[cells]);
            ++cells;
        } else {
            // A skill listed twice counts twice, as its one float always has: not in the cells.
            freshCells = false;
        }
        float* cooldown = skill->PlainCooldown();
        CountdownsPlain = cooldown != nullptr;
        Countdowns[i] = cooldown;
    }
    if (CountdownsPlain) CountdownCount = static_cast<std::uint8_t>(caster.Skills.size());
    CountdownsInCells = CountdownsPlain && freshCells;
}

void BasicUnitWrapper::GiveBackCells() {
    for (std::size_t i = 0; i < CountdownCellRoom; ++i) {
        Skills::LendableCooldown* cooldown = CellsLentTo[i];
        if (cooldown != nullptr && cooldown->IsLentTo(&CountdownCells[i])) cooldown->LendTo(CellsLentFrom[i]);
        CellsLentTo[i] = nullptr;
        CellsLentFrom[i] = nullptr;
    }
    // Nothing gathered before stands: the countdowns named the cells. Stamp 0 is never a list's, so
    // the next walk gathers again.
    CountdownsInCells = false;
    CountdownsPlain = false;
    CountdownCount = 0u;
    CountdownsStamp = 0u;
    CountdownsCheckedAt = 0u;
}

void BasicUnitWrapper::GiveBack() {
    GiveBackCells();
    if (MarksBorrowed && AttributeComponent->MarksLentTo(&Marks)) AttributeComponent->TakeBackMarks();
    MarksBorrowed = false;
}

void BasicUnitWrapper::ClearWrapper() {
    GiveBack();
    const int32_t id = _id;
    *this = BasicUnitWrapper{};
    _id = id;
}

}  // namespace Corvane::Gameplay::Unit::Npc
