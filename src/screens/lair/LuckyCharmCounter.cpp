/*
 * Counts two floats, the amount and the maximum, from an old text to new targets. The constructor
 * fixes both steps, Step applies them once per tick, and Text gives the string to show after it.
 */
#include "screens/lair/LuckyCharmCounter.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Format.h"
#include "platform/text/Parse.h"

namespace Corvane::Lair {

namespace {
// The clamp matters for long distances: without it the factor would fall below 0 past a distance
// of about 133 and the count would run away from its target.
float Lerp(float a, float b, float t) { return a + (b - a) * std::clamp(t, 0.0f, 1.0f); }

// Moves value by step towards target, stopping on it.
void Move(float& value, float target, float step) {
    if (value < target) {
        value += step;
        if (value > target) value = target;
    } else if (value > target) {
        // The step has the sign of the distance, so adding it moves down here.
        value += step;
        if (value < target) value = target;
    }
}
}  // namespace

LuckyCharmCounter::LuckyCharmCounter(std::string_view shown, float amount, float max) : _amount(amount), _max(max) {
    const auto slash = shown.find('/');
    // Exactly one slash is accepted; "1/2/3" leaves both values at 0.
    if (slash != std::string_view::npos && shown.find('/', slash + 1) == std::string_view::npos) {
        const auto a = Platform::Parse::TryParseFloat(shown.substr(0, slash));
        const auto m = Platform::Parse::TryParseFloat(shown.substr(slash + 1));
        // A part that does not read as a number counts as 0.
        _a = a.value_or(0.0f);
        _m = m.value_or(0.0f);
    }
    // From 0 to 50 the factor is about 0.05, so the step is about 2.5 and takes about 20 ticks.
    _s = (_amount - _a) * Lerp(0.08f, 0.02f, std::fabs(_a - _amount) / 100.0f);
    _sm = (_max - _m) * Lerp(0.08f, 0.02f, std::fabs(_m - _max) / 100.0f);
}

// Exact comparison works because Move sets the value to the target itself when it would pass it.
bool LuckyCharmCounter::Done() const { return _a == _amount && _m == _max; }

bool LuckyCharmCounter::Step() {
    if (Done()) return false;
    Move(_a, _amount, _s);
    Move(_m, _max, _sm);
    return true;
}

std::string LuckyCharmCounter::Text() const { return Text(_a, _m); }

std::string LuckyCharmCounter::Text(float amount, float max) {
    return Platform::Format::Fixed(amount, 0) + "/" + Platform::Format::Fixed(max, 0);
}

}  // namespace Corvane::Lair
