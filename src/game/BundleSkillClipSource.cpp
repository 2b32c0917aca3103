#include "game/BundleSkillClipSource.h"

#include "app/assets/CVAssetManager.h"
#include "units/boss/skills/IBossSkillServices.h"

namespace Corvane::Game {

void BundleSkillClipSource::LoadClip(const std::string& bundle, const std::string& assetName,
                                     std::function<void(std::shared_ptr<const Platform::AnimationClip>)> onLoaded) {
    using Assets::CVAssetManager;
    CVAssetManager::LoadAssetBundle(bundle, [assetName, onLoaded = std::move(onLoaded)](Assets::LoadedBundle loaded) {
        auto clip = CVAssetManager::LoadAssetFromBundle<Platform::AnimationClip>(loaded.get(), assetName);
        if (!clip) {
            CVAssetManager::ShowErrorPopup("Could not load asset: " + assetName + " from the asset bundle: " +
                                               (loaded ? loaded->Name() : std::string()) + ". The asset bundle was loaded correctly.",
                                           "ErrorLoadingAssetFromAssetBundle");
        }
        // Answered even without the clip, so that the bake ends (its skill left without events) and
        // the skill, unavailable while it bakes, is not held back for good behind the error.
        if (onLoaded) onLoaded(std::move(clip));
    });
}

void BundleSkillClipSource::LoadGfx(const std::string& folder, const std::string& assetName, int gfxId, int capacity,
                                    std::weak_ptr<const int> owner, std::function<void(bool)> onBaked) {
    if (owner.expired()) return;
    const bool baked = Gameplay::Unit::BossSkills::IBossSkillServices::Current().AddCastGfxToBeBaked(folder, assetName, gfxId, capacity);
    if (onBaked) onBaked(baked);
}

}  // namespace Corvane::Game
