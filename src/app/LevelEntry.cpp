/*
 * Builds the list of bundles for a level, and loads such a list before the level is entered. The
 * step from loading to entering is a callback given to the asset manager, not code that follows
 * the wait.
 */
#include "app/LevelEntry.h"

#include "app/assets/CVAssetManager.h"
#include "ui/PopupHandler.h"

namespace Corvane::App {

std::vector<std::string> LevelEntry::GetRequiredBundlesToPlayLevel(const std::vector<std::string>& bossBundles,
                                                                   const std::vector<std::string>& hiredBossBundles,
                                                                   const Level::LocationAsset& location,
                                                                   const Level::Level& level) {
    std::vector<std::string> bundles = bossBundles;
    bundles.insert(bundles.end(), hiredBossBundles.begin(), hiredBossBundles.end());
    const auto levelBundles = Players::LevelUtil::GetLevelAssetBundles(
        location.AssetsAssetBundleName, location.SceneAssetBundleName, level.SpawnersAssetBundleName);
    bundles.insert(bundles.end(), levelBundles.begin(), levelBundles.end());
    return bundles;
}

Platform::Task LevelEntry::PlayCurrentLevel(std::vector<std::string> bundles, Players::LevelUtil::LevelEntry entry,
                                            std::function<void()> openLevelScene) {
    while (UI::PopupHandler::TutorialRunning && UI::PopupHandler::TutorialRunning()) co_yield nullptr;
    // Entry and scene opener are captured by copy, so the callback does not depend on the task's
    // own frame still existing when the load ends.
    auto onLoaded = [entry, openLevelScene](const std::vector<Assets::LoadedBundle>&) {
        Players::LevelUtil::PlayCurrentLevelInstantly(entry, openLevelScene);
    };
    // An empty load handle ends the task at once; otherwise the loop below only keeps the task
    // alive until the load is finished.
    Assets::BundleAggregator load = Assets::CVAssetManager::LoadMultipleBundlesWithDependencies(bundles, onLoaded);
    // One frame at a time: a wait object built inside the yield would be destroyed twice by g++ 12.
    while (load != nullptr && !load->IsFinished) co_yield nullptr;
}

}  // namespace Corvane::App
