#pragma once

#include <memory>

#include "platform/tasks/Task.h"
#include "units/core/rules/BossSkillAssetLink.h"
#include "units/core/rules/IBossSkillAsset.h"
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit {

// Where the boss set-up loads skill assets from (the asset bundles). Installed as Current by the
// layer that owns the bundles; without one a boss is set up without its loaded skills.
class IBossSkillAssetSource {
public:
    virtual ~IBossSkillAssetSource() = default;
    // Loads the link's asset, over as many frames as it takes, into result (none when it cannot).
    virtual Platform::Task Load(BossSkillAssetLink link, std::shared_ptr<const IBossSkillAsset>& result) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::BossSkillAssetSource> Current{};
};

}  // namespace Corvane::Gameplay::Unit
