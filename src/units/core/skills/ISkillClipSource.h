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
    // Loads the effect template `assetName` of `folder` and queues `capacity` copies of its pooled
    // effect, whose id must be `gfxId`, for the scene pool; `onBaked` runs once that is done (at once, or
    // on a later frame for a load that arrives later) with true
    // once they are queued, false when the template could not be had (reported on the source's own
    // path). Nothing is loaded or queued once `owner` is gone. Without a loader of its own a source
    // has no effects: it answers false at once.
    virtual void LoadGfx(const std::string& folder, const std::string& assetName, int gfxId, int capacity, std::weak_ptr<const int> owner,
                         std::function<void(bool)> onBaked) {
        (void)folder, (void)assetName, (void)gfxId, (void)capacity, (void)owner;
        if (onBaked) onBaked(false);
    }

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::SkillClipSource> Current{};
};

}  // namespace Corvane::Gameplay::Unit::Skills
