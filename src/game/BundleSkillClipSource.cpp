#include "game/BundleSkillClipSource.h"

#include "app/assets/CVAssetManager.h"

namespace Corvane::Game {

void BundleSkillClipSource::LoadClip(const std::string& bundle, const std::string& assetName,
                                     std::function<void(std::shared_ptr<const Platform::AnimationClip>)> onLoaded) {
    Assets::CVAssetManager::LoadAsset<Platform::AnimationClip>(
        bundle, assetName, [onLoaded = std::move(onLoaded)](std::shared_ptr<Platform::AnimationClip> clip) {
            if (onLoaded) onLoaded(std::move(clip));
        });
}

}  // namespace Corvane::Game
