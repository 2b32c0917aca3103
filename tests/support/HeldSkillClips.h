#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "units/core/skills/ISkillClipSource.h"

namespace TestSupport {

// Holds every clip asked for until the test delivers it, as a bundle load arriving frames later does.
class HeldSkillClips final : public Corvane::Gameplay::Unit::Skills::ISkillClipSource {
public:
    struct Ask {
        std::string Bundle;
        std::string Asset;
        std::function<void(std::shared_ptr<const Platform::AnimationClip>)> OnLoaded;
    };
    void LoadClip(const std::string& bundle, const std::string& assetName,
                  std::function<void(std::shared_ptr<const Platform::AnimationClip>)> onLoaded) override {
        Asks.push_back({bundle, assetName, std::move(onLoaded)});
    }
    void Deliver(std::size_t i, Platform::AnimationClip clip) { Asks.at(i).OnLoaded(std::make_shared<const Platform::AnimationClip>(std::move(clip))); }
    std::vector<Ask> Asks;
};

}  // namespace TestSupport
