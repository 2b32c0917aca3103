#pragma once

#include "units/core/skills/ISkillClipSource.h"

namespace Corvane::Game {

// Skills' animation clips from the boss's animation bundle, through the asset manager: a bundle that
// cannot be had ends on the asset manager's error path (its retry answers once it loads); a clip the
// bundle lacks ends there too, answered with none, so the skill keeps no events. Their cast effects
// from the boss folders, pooled once they have arrived.
class BundleSkillClipSource final : public Gameplay::Unit::Skills::ISkillClipSource {
public:
    void LoadClip(const std::string& bundle, const std::string& assetName,
                  std::function<void(std::shared_ptr<const Platform::AnimationClip>)> onLoaded) override;
    // The effect templates are content of the boss folders, read as they are asked for: pooled by the
    // boss skill services and answered at once, so the bake that waits for them goes on in the same
    // frame.
    void LoadGfx(const std::string& folder, const std::string& assetName, int gfxId, int capacity, std::weak_ptr<const int> owner,
                 std::function<void(bool)> onBaked) override;
};

}  // namespace Corvane::Game
