/*
 * Stands in for units and the level's unit register with plain stored values. A fake unit answers
 * both as entity and as component, so one object can be passed wherever either is wanted. The
 * register lists the units a test adds and is reachable as the current register from construction
 * until destruction.
 */
#pragma once

#include <string>
#include <utility>

#include "core/collections/CVCollection.h"
#include "core/registry/ScopedSlot.h"
#include "units/core/entities/IEntity.h"
#include "units/core/entities/IUnitComponent.h"
#include "units/core/entities/IUnitRegister.h"

namespace TestSupport {

// A unit that is its own entity and unit component.
class FakeUnit final : public Corvane::Gameplay::Unit::IEntity, public Corvane::Gameplay::Unit::Components::IUnitComponent {
public:
    using Teams = Corvane::Gameplay::Unit::Teams;
    using IUnitComponent = Corvane::Gameplay::Unit::Components::IUnitComponent;

    FakeUnit(int id, std::string name, Teams team, float lootChance = 0.0f)
        : id_(id), name_(std::move(name)), team_(team), lootChance_(lootChance) {}

    int Id() const override { return id_; }
    std::string GetGOName() const override { return name_; }

    // The interface asks for a mutable entity from a const method, hence the cast. Writing through
    // the result is valid only if the unit itself was not declared const.
    Corvane::Gameplay::Unit::IEntity* Entity() const override { return const_cast<FakeUnit*>(this); }
    // Ignored, because the unit remains its own entity.
    void SetEntity(Corvane::Gameplay::Unit::IEntity*) override {}
    int UniqueComponentTypeId() const override { return 0; }

    int GetLevel() const override { return level_; }
    void SetLevel(int level) override { level_ = level; }
    Teams GetTeam() const override { return team_; }
    void SetTeam(Teams team) override { team_ = team; }
    // Points stay at zero whatever is set, unlike level, team and loot chance, which are stored.
    int GetPoints() const override { return 0; }
    void SetPoints(int) override {}
    int GetUnitSpecific() const override { return 0; }
    Corvane::Gameplay::Unit::UnitRank GetUnitRank() const override { return Corvane::Gameplay::Unit::UnitRank::Unranked; }
    // Returned by reference, so handlers are added to the unit's own callback and a test can raise
    // it.
    Callback<IUnitComponent*>& GetOnDeathCallback() override { return onDeath_; }
    Callback<IUnitComponent*>& GetOnLateDeathCallback() override { return onLateDeath_; }
    float GetLootChance() const override { return lootChance_; }
    void SetLootChance(float chance) override { lootChance_ = chance; }

private:
    int id_;
    std::string name_;
    Teams team_;
    float lootChance_;
    int level_ = 1;
    Callback<IUnitComponent*> onDeath_;
    Callback<IUnitComponent*> onLateDeath_;
};

// Installs itself as the level's unit register for its lifetime.
class FakeUnitRegister final : public Corvane::Gameplay::Unit::IUnitRegister {
public:
    FakeUnitRegister() = default;
    // A copy would clash over the current-register slot, which holds this object's own address.
    FakeUnitRegister(const FakeUnitRegister&) = delete;
    FakeUnitRegister& operator=(const FakeUnitRegister&) = delete;

    // Files the unit under its id and stores only a pointer, so the unit must outlive its use
    // through the register.
    void Add(FakeUnit& unit) { all_.Add(unit.Id(), &unit); }

    Corvane::Gameplay::Collections::CVCollection<Corvane::Gameplay::Unit::Components::IUnitComponent*>& AllEntities() override {
        return all_;
    }
    int EnemiesKilledByPlayer() const override { return kills_; }
    void SetEnemiesKilledByPlayer(int count) override { kills_ = count; }

private:
    // Declared before the slot, so the collection is ready when the register is installed and
    // still exists when it is withdrawn.
    Corvane::Gameplay::Collections::CVCollection<Corvane::Gameplay::Unit::Components::IUnitComponent*> all_{10};
    int kills_ = 0;
    // Installed for the fake's lifetime, putting back what it replaced.
    Corvane::Util::ScopedSlot<Corvane::Gameplay::Unit::IUnitRegister*> _slot{Corvane::Gameplay::Unit::IUnitRegister::Current, static_cast<Corvane::Gameplay::Unit::IUnitRegister*>(this)};
};

}  // namespace TestSupport
