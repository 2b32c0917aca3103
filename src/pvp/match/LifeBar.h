#pragma once

#include "platform/engine/CloneMap.h"
#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Multiplayer {

// One side's bar of the battle display: the life fill follows the side's health at once, the damage
// fill drains after it over DamageDuration seconds, easing out; a second hit while it drains keeps
// draining from where it is, and a heal above it stops it.
class LifeBar final : public Platform::Component {
public:
    Platform::UI::Sprite* LifeSprite = nullptr;
    Platform::UI::Sprite* DamageSprite = nullptr;
    float DamageDuration = 0.5f;
    bool InvertBar = false;

    void Setup(int hp);
    void SetCurrentHp(int value) { _currentHp = value; }
    void SetInvert(bool value);
    // A bar laid out inverted fills its sprites from the other end.
    void Awake() override { SetInvert(InvertBar); }
    void Update() override;
    // A copy of a bar template draws with its own sprites.
    void RemapReferences(const Platform::CloneMap& map) override {
        LifeSprite = map.Map(LifeSprite);
        DamageSprite = map.Map(DamageSprite);
    }
    // One frame of the bar over dt seconds of game time.
    void Tick(float dt);

    float LifeFill() const { return _lifeFill; }
    float DamageFill() const { return _damageFill; }
    int CurrentHp() const { return _currentHp; }

private:
    // A side without health shows empty bars rather than dividing by it.
    float Fraction(int hp) const { return _maxHp > 0 ? static_cast<float>(hp) / static_cast<float>(_maxHp) : 0.0f; }

    int _maxHp = 0;
    int _currentHp = 0;
    int _previousHp = 0;
    int _lastDamageHp = 0;
    float _damageTimer = 0.0f;
    float _lifeFill = 0.0f;
    float _damageFill = 0.0f;
};

}  // namespace Corvane::Multiplayer
