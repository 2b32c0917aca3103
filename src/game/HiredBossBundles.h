#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "screens/map/entry/IHiredBossBundles.h"

namespace Corvane::Game {

// The gameplay bundles of the bosses offered for hire, loaded as one load with their dependencies:
// for each boss in order its class's "boss/<class>", its in-game bundle, the bundles of its worn
// equipment for its kind (rings have none of their own; a weapon is looked up with its own
// specialisation) and "sprites/bossavatars". Repeats are asked as they come; the loader serves each
// bundle once.
class HiredBossBundles final : public GUI::Entry::IHiredBossBundles {
public:
    void LoadHiredBossBundles(const std::vector<std::shared_ptr<POCO::BossForHire>>& bosses,
                              std::function<void()> loaded) override;

    // One boss's bundles; a boss whose kind cannot be read gets its equipment's and the avatars'.
    static std::vector<std::string> GameplayBundles(const POCO::BossForHire& boss);
};

}  // namespace Corvane::Game
