#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Unit::BossSkills {

// One use of a pooled effect copy: the pool key, the copy and the serial of this hand-out. A copy that
// went back to its pool and was handed out again has a new serial, so a late stop of an old use
// reaches nothing. Empty (Instance 0) when nothing was played.
struct GfxUse {
    int GfxId = 0;
    int Instance = 0;
    std::uint32_t Serial = 0;

    explicit operator bool() const { return Instance != 0; }
};

}  // namespace Corvane::Gameplay::Unit::BossSkills
