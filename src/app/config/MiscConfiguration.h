/*
 * Holds a set of unrelated game settings and fills them from one JSON object, each key spelled
 * like its member. Members start at zero or empty, and a key left out leaves what the object
 * already held. Nothing here checks ranges or how the values fit together, so code that uses them
 * has to cope with zero.
 */
#pragma once

#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Configuration {

// Miscellaneous rules: video rewards, notifications, feedback, crafting tutorial fragments, the
// profanity filter languages, raids and boss slots.
class MiscConfiguration {
public:
    int BoosterToGiveInVideoDailyQuest{};
    int VideoRewardCooldownInMinutes{};
    int MinutesToReducePerVideoForVideoReward{};
    int MaxTimesReduceVideoCooldown{};
    // Loaded like the settings around it; nothing here counts it up or resets it.
    int VideoRewardReducedCountToday{};
    std::vector<int> HoursToPushNotificationAboutLogin{};
    int ThresholdForEnergyRefillNotification{};
    std::string IOSPushNotificationSound{};
    std::string AndroidPushNotificationSound{};
    std::string AndroidNotificationIconColor{};
    int MaxLengthFeedbackMessage{};
    int CraftTutorialWarriorFragmentId{};
    int CraftTutorialMageFragmentId{};
    int CraftTutorialArcherFragmentId{};
    // The registry hands this vector out through a pointer that shares ownership of the whole
    // configuration, so it must stay a member of this object, and a change made to it in place
    // shows to the holders of that pointer.
    std::vector<std::string> ProfanityLanguagesList{};
    // Starts at 0, not 1, so a configuration without the key turns whatever is multiplied by it
    // into 0.
    float RaidXpMultiplier{};
    int MaxSimultaneousRaid{};
    int MaxBossSlots{};
    // The community chat invitation that the settings offer to open in the browser; empty: none.
    std::string CommunityChatInvitationUrl{};
};

inline void from_json(const nlohmann::json& j, MiscConfiguration& a) {
    // Comes first, so a document that is not an object is refused before a member is changed.
    Platform::Json::RequireObject(j, "MiscConfiguration");
    Platform::Json::Read(j, "BoosterToGiveInVideoDailyQuest", a.BoosterToGiveInVideoDailyQuest);
    Platform::Json::Read(j, "VideoRewardCooldownInMinutes", a.VideoRewardCooldownInMinutes);
    Platform::Json::Read(j, "MinutesToReducePerVideoForVideoReward", a.MinutesToReducePerVideoForVideoReward);
    Platform::Json::Read(j, "MaxTimesReduceVideoCooldown", a.MaxTimesReduceVideoCooldown);
    Platform::Json::Read(j, "VideoRewardReducedCountToday", a.VideoRewardReducedCountToday);
    Platform::Json::Read(j, "HoursToPushNotificationAboutLogin", a.HoursToPushNotificationAboutLogin);
    Platform::Json::Read(j, "ThresholdForEnergyRefillNotification", a.ThresholdForEnergyRefillNotification);
    Platform::Json::Read(j, "IOSPushNotificationSound", a.IOSPushNotificationSound);
    Platform::Json::Read(j, "AndroidPushNotificationSound", a.AndroidPushNotificationSound);
    Platform::Json::Read(j, "AndroidNotificationIconColor", a.AndroidNotificationIconColor);
    Platform::Json::Read(j, "MaxLengthFeedbackMessage", a.MaxLengthFeedbackMessage);
    Platform::Json::Read(j, "CraftTutorialWarriorFragmentId", a.CraftTutorialWarriorFragmentId);
    Platform::Json::Read(j, "CraftTutorialMageFragmentId", a.CraftTutorialMageFragmentId);
    Platform::Json::Read(j, "CraftTutorialArcherFragmentId", a.CraftTutorialArcherFragmentId);
    Platform::Json::Read(j, "ProfanityLanguagesList", a.ProfanityLanguagesList);
    Platform::Json::Read(j, "RaidXpMultiplier", a.RaidXpMultiplier);
    // An asset without this key skips the read and keeps the empty string, which stands for no
    // invitation.
    if (j.contains("CommunityChatInvitationUrl")) Platform::Json::Read(j, "CommunityChatInvitationUrl", a.CommunityChatInvitationUrl);
    Platform::Json::Read(j, "MaxSimultaneousRaid", a.MaxSimultaneousRaid);
    Platform::Json::Read(j, "MaxBossSlots", a.MaxBossSlots);
}

}  // namespace Corvane::Configuration
