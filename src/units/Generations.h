#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit {

// The numbers a fight's or a level's set-ups stamp on the tasks they start, one rising count for the
// process: a task compares its number with its owner's state in the running context, and since no two
// set-ups (in any context, of any owner) get the same number, a task of a fight that has gone never
// matches the next one.
class Generations {
public:
    static std::uint32_t Next() { return ++_last; }

private:
    static inline std::uint32_t _last = 0;
};

}  // namespace Corvane::Gameplay::Unit
