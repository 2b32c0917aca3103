#pragma once

#include <string>

#include "platform/assets/AssetJson.h"

namespace Corvane::Players {

// One bonus of the friend configuration: from FriendsRequired friends on, its multipliers add to
// the soft-currency and experience bonus factors.
struct FriendBonus {
    int Id{};
    std::string NameKey;
    int FriendsRequired{};
    std::string DescriptionKey;
    float SoftCurrencyMultiplier{};
    float ExperienceMultiplier{};

    // Read from the text table each time, so they follow a change of language; the name fills its
    // "{0}" with the friends required.
    std::string Name() const;
    std::string Description() const;
};

inline void from_json(const nlohmann::json& j, FriendBonus& b) {
    Platform::Json::RequireObject(j, "FriendBonus");
    Platform::Json::Read(j, "Id", b.Id);
    Platform::Json::Read(j, "NameKey", b.NameKey);
    Platform::Json::Read(j, "FriendsRequired", b.FriendsRequired);
    Platform::Json::Read(j, "DescriptionKey", b.DescriptionKey);
    Platform::Json::Read(j, "SoftCurrencyMultiplier", b.SoftCurrencyMultiplier);
    Platform::Json::Read(j, "ExperienceMultiplier", b.ExperienceMultiplier);
}

}  // namespace Corvane::Players
