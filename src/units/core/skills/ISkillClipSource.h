#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/animation/AnimationClip.h"
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit::Skills {

// Where a skill's bake loads its animation clip from (the boss's animation bundle). Installed as
// Current by the layer that owns the bundles; without one nothing is loaded and the skill keeps the
// timeline it has.
class ISkillClipSource {
public:
    virtual ~ISkillClipSource() = default;
    // Loads the clip `assetName` of `bundle` with the bundle's dependencies; `onLoaded` runs on a later
    // frame once it has arrived, with none when the bundle came without that clip, and not while the
    // bundle cannot be had (the source reports either failure on its own path).
    virtual void LoadClip(const std::string& bundle, const std::string& assetName,
                          std::function<void(std::shared_ptr<const Platform::AnimationClip>)> onLoaded) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::SkillClipSource> Current{};
};

}  // namespace Corvane::Gameplay::Unit::Skills
