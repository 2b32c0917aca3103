#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "ContentConfiguration.h"
#include "meta/events/EventCollectionAsset.h"
#include "net/records/config/TimedEventUtil.h"
#include "player/model/FriendBonuses.h"

#include "net/records/config/TimedEventType.h"
#include "platform/time/DateTime.h"

namespace DevServer {

// The bonus shares the client raises a gain by, as the server pays them: the friends' tiers
// ("holder/FriendBonuses.json") and the multiplier of the day's timed event of the content's rotation
// ("holder/EventCollection.json") at the server's moment. Gold and experience each take the event of
// their own kind; a day of another kind or of none adds nothing.
class GainBonuses {
public:
    static float Friends(const std::string& contentDir, int friends, bool experience);
    static float Event(const std::string& contentDir, Platform::DateTime now, POCO::Misc::TimedEventType type);
    // The friends' share and the gold event's together, as a sold piece's price takes them.
    static float Gold(const std::string& contentDir, int friends, Platform::DateTime now);
};


inline float GainBonuses::Friends(const std::string& contentDir, int friends, bool experience) {
    if (friends < 1) return 0.0f;
    const auto tiers = ContentConfiguration::Read<Corvane::Players::FriendBonuses>(contentDir, std::filesystem::path("holder") / "FriendBonuses.json");
    if (!tiers) return 0.0f;
    float bonus = 0.0f;
    for (const auto& tier : tiers->Bonuses) {
        if (tier.FriendsRequired <= friends) bonus += experience ? tier.ExperienceMultiplier : tier.SoftCurrencyMultiplier;
    }
    return bonus;
}

inline float GainBonuses::Event(const std::string& contentDir, Platform::DateTime now, POCO::Misc::TimedEventType type) {
    using Rows = POCO::Misc::TimedEventUtil;
    const auto rotation = ContentConfiguration::Read<Corvane::Events::EventCollectionAsset>(contentDir, std::filesystem::path("holder") / "EventCollection.json");
    if (!rotation) return 0.0f;
    const std::optional<Platform::DateTime> reference = rotation->ReferenceDate.TryToDateTime();
    if (!reference) return 0.0f;
    const Rows::DayTable table = Rows::BuildDayTable(rotation->Sequence);
    const POCO::Misc::TimedEventTableItem* row = Rows::RowOfDay(table, Rows::DayNumber(*reference, now));
    if (row == nullptr || row->Index < 0 || static_cast<std::size_t>(row->Index) >= rotation->Sequence.size()) return 0.0f;
    const POCO::Misc::TimedEventType today = rotation->Sequence[static_cast<std::size_t>(row->Index)].EventType;
    if (today != type) return 0.0f;
    for (const auto& event : rotation->List) {
        if (event.EventType == today) return event.Multiplier;
    }
    return 0.0f;
}

inline float GainBonuses::Gold(const std::string& contentDir, int friends, Platform::DateTime now) {
    return Friends(contentDir, friends, false) + Event(contentDir, now, POCO::Misc::TimedEventType::SoftCurrency);
}

}  // namespace DevServer
