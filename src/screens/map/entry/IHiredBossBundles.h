#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "net/records/social/BossForHire.h"

namespace Corvane::GUI::Entry {

// Loads the gameplay bundles of the bosses offered for hire (class, in-game model, equipment and the
// avatars) as one load with dependencies, then calls `loaded` once. Installed by the composition;
// without one the road goes on at once.
class IHiredBossBundles {
public:
    virtual ~IHiredBossBundles() = default;
    virtual void LoadHiredBossBundles(const std::vector<std::shared_ptr<POCO::BossForHire>>& bosses,
                                      std::function<void()> loaded) = 0;

    static inline IHiredBossBundles* Current = nullptr;
};

}  // namespace Corvane::GUI::Entry
