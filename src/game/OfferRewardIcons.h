#pragma once

#include <unordered_map>

#include "platform/engine/GameObject.h"
#include "screens/map/rewards/RewardIconCreator.h"

namespace POCO {
struct RewardInfo;
}

namespace Corvane::Game {

// The reward icons of the offers tab's large view: one reward icon creator per icons parent, made on
// first use and forgotten once its parent has gone.
class OfferRewardIcons {
public:
    static void Show(Platform::GameObject* iconsParent, const POCO::RewardInfo* rewards, int iconsToCreate);
    static void Release();

private:
    struct Entry {
        Platform::ObjectRef<Platform::GameObject> Parent;
        GUI::Rewards::RewardIconCreator Creator;
    };
    static std::unordered_map<int, Entry>& Creators();
};

}  // namespace Corvane::Game
