/*
 * Carries nothing but the player, under key 0.
 */
#pragma once

#include "net/records/base/Record.h"

namespace TO::Tutorials {

// Marks a tutorial as finished.
struct FinishClassSkillTutorialTO {
    Wire::Text PlayerId;

    // No boss or level is sent, unlike in the other tutorial records.
    static constexpr auto WireKeys = Wire::Keys<FinishClassSkillTutorialTO>(
        Wire::Key<0>(&FinishClassSkillTutorialTO::PlayerId, "PlayerId"));
};

using FinishClassSkillTutorialTOFormatter = Wire::Formatter<FinishClassSkillTutorialTO>;

}  // namespace TO::Tutorials
