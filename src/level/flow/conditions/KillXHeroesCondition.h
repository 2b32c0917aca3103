#pragma once

#include "level/flow/conditions/LevelCondition.h"

namespace Corvane::Gameplay::Unit::Components {
class IUnitComponent;
}

namespace Corvane::Gameplay::Level {

// Succeeds when the number of heroes removed from the level equals HeroesToKill (equality: with 0 it
// never completes by kills).
class KillXHeroesCondition : public LevelCondition {
public:
    int HeroesToKill = 0;

    static bool IsHero(int unitSpecific);

    void Register() override;
    void Unregister() override;
    const std::string& FormattedText() override;
    LevelConditionPtr Clone() const override { return CloneAs(*this); }
    const char* TypeName() const override { return "KillXHeroesCondition"; }
    void ReadFields(LevelConditionFields& fields) override { fields.Int("HeroesToKill", HeroesToKill); }
    int HeroesKilled() const { return _heroesKilled; }

private:
    void OnHeroRemoved(Unit::Components::IUnitComponent* unit);
    int _heroesKilled = 0;
};

}  // namespace Corvane::Gameplay::Level
