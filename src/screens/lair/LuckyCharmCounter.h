#pragma once

#include <string>
#include <string_view>

namespace Corvane::Lair {

// The top bar's lucky-charm count from the shown "current/maximum" text to new values, one step per
// tick: each value moves by its distance times lerp(0.08, 0.02, distance / 100), fixed at the start,
// and stops on its target. A shown text that does not read as two numbers counts from 0/0.
class LuckyCharmCounter {
public:
    LuckyCharmCounter(std::string_view shown, float amount, float max);

    // One tick; false once both values stand on their targets (nothing changed).
    bool Step();
    bool Done() const;
    std::string Text() const;
    static std::string Text(float amount, float max);
    float Amount() const { return _a; }
    float Max() const { return _m; }

private:
    float _a = 0.0f, _m = 0.0f;
    float _amount, _max;
    float _s, _sm;
};

}  // namespace Corvane::Lair
