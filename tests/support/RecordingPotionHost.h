/*
 * Supplies the potion manager with its surroundings from plain fields that a test sets up
 * beforehand. Getters return those fields unchanged, while consuming a potion both records the
 * amount and changes the test unit's health, so a test can check the request and its effect.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "support/TestMeleeUnit.h"
#include "units/core/combat/AttributeUtil.h"
#include "units/core/potions/IPotionHost.h"

namespace TestSupport {

// The player, boss controller and analytics as the potion manager sees them; the heal lands on the
// test unit's health like the boss controller's does.
class RecordingPotionHost final : public Corvane::Gameplay::Unit::Potions::IPotionHost {
    using PotionNumbers = Corvane::Gameplay::Unit::Potions::PotionNumbers;
    using IEntity = Corvane::Gameplay::Unit::IEntity;

public:
    bool HasBoss = true;
    // -1 until the manager first reports a count, so a test can tell a reset to 0 from no call at
    // all.
    int Used = -1;
    // Starts with a potion equipped; a test empties the optional to play a player without one.
    std::optional<PotionNumbers> Potion = PotionNumbers{.Cooldown = 10.0f, .HealPerncentage = 0.3f, .HealAbsolute = 0.0f};
    // Consuming a potion does not lower this. A test that needs the stock to run down sets it
    // itself.
    int Stock = 7;
    int Limit = 5;
    TestMeleeUnit* Boss = nullptr;
    bool ForHire = true;
    std::vector<float> Heals;
    std::vector<std::string> Events;

    bool HasCurrentBoss() const override { return HasBoss; }
    void SetUsedPotions(int used) override { Used = used; }
    int UsedPotions() const override { return Used; }
    std::optional<PotionNumbers> EquippedPotion() const override { return Potion; }
    int EquippedPotionStock() const override { return Stock; }
    int MaxUsablePotionsPerLevel() const override { return Limit; }
    IEntity* PlayerControlledBoss() const override { return Boss; }
    // Needs Boss to be set, since it is dereferenced here. HasBoss does not ensure that: it starts
    // true while Boss starts null.
    void ConsumePotion(float health) override {
        Heals.push_back(health);
        Corvane::Gameplay::Unit::AttributeUtil::AddAttributeCurrentValue(Boss->Components.Attributes, Corvane::Gameplay::Unit::AttributeType::Health, health);
    }
    bool BossForHireUnlocked() const override { return ForHire; }
    std::string CurrentLevelName() const override { return "Crypt 3"; }
    void CustomEvent(const std::string& name, const std::string& key, const std::string& value) override {
        Events.push_back(name + "|" + key + "|" + value);
    }
};

}  // namespace TestSupport
