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

    // Effects asked for, held the same way.
    struct GfxAsk {
        std::string Folder;
        std::string Asset;
        int GfxId = 0;
        int Capacity = 0;
        std::weak_ptr<const int> Owner;
        std::function<void(bool)> OnBaked;
    };
    void LoadGfx(const std::string& folder, const std::string& assetName, int gfxId, int capacity, std::weak_ptr<const int> owner,
                 std::function<void(bool)> onBaked) override {
        GfxAsks.push_back({folder, assetName, gfxId, capacity, std::move(owner), std::move(onBaked)});
    }
    // A source answers only while the owner lives, as the game's does.
    void DeliverGfx(std::size_t i, bool baked) {
        const GfxAsk& ask = GfxAsks.at(i);
        if (!ask.Owner.expired()) ask.OnBaked(baked);
    }
    std::vector<GfxAsk> GfxAsks;
};

}  // namespace TestSupport
