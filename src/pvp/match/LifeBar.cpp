/*
 * Turns a health number into two sprite fills, one frame at a time. Setup must come first, since a
 * maximum of 0 clamps the health to 0 and leaves both bars empty. SetCurrentHp then only stores a
 * value; the next Tick clamps it, compares it with the previous frame's and writes the fills to
 * the sprites.
 */
#include "pvp/match/LifeBar.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Multiplayer {

void LifeBar::Setup(int hp) {
    _maxHp = hp;
    _currentHp = hp;
    _previousHp = hp;
    _lastDamageHp = hp;
    _damageTimer = 0.0f;
    _lifeFill = _damageFill = Fraction(hp);
}

void LifeBar::SetInvert(bool value) {
    InvertBar = value;
    if (LifeSprite != nullptr) LifeSprite->InvertFill = value;
    if (DamageSprite != nullptr) DamageSprite->InvertFill = value;
}

void LifeBar::Update() { Tick(Platform::Time::deltaTime()); }

void LifeBar::Tick(float dt) {
    _currentHp = std::clamp(_currentHp, 0, std::max(_maxHp, 0));
    _lifeFill = Fraction(_currentHp);
    if (_currentHp < _previousHp) {
        const float old = _damageTimer;
        _damageTimer = DamageDuration;
        if (std::fabs(old) < 0.001f) {
            _lastDamageHp = _previousHp;
            _damageFill = Fraction(_previousHp);
        } else {
            // A hit during a drain starts over from the fill on show: 0.75 of a 100 bar gives 75.
            _lastDamageHp = Platform::Mathf::FloatToInt(static_cast<float>(_maxHp) * _damageFill);
        }
    }
    if (_damageTimer > 0.0f) {
        _damageTimer = std::max(_damageTimer - dt, 0.0f);
        const float ratio = DamageDuration > 0.0f ? _damageTimer / DamageDuration : 0.0f;
        // Cubing the share of time left drains fast at first and slowly at the end: on a 100 bar
        // hit down to 60, half the time left gives 0.125 and a damage fill of 0.65.
        const float b = ratio * ratio * ratio;
        if (Platform::Mathf::FloatToInt(static_cast<float>(_maxHp) * _damageFill) < _currentHp) _damageTimer = 0.0f;
        _damageFill = Platform::Mathf::Lerp(Fraction(_currentHp), Fraction(_lastDamageHp), b);
    }
    _previousHp = _currentHp;
    if (LifeSprite != nullptr) LifeSprite->FillAmount = _lifeFill;
    if (DamageSprite != nullptr) DamageSprite->FillAmount = _damageFill;
}

}  // namespace Corvane::Multiplayer
