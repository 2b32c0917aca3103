#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "ContentConfiguration.h"
#include "FriendLists.h"
#include "ServerClock.h"
#include "items/formulas/ValuesUtil.h"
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
    // The friends' share and the experience event's together.
    static float Experience(const std::string& contentDir, int friends, Platform::DateTime now);

    // A player's shares at one moment, worked out once for a payment of several amounts.
    struct Shares {
        float Gold = 0.0f;
        float Experience = 0.0f;
        // An authored amount raised as the client shows it: by its share, rounded up.
        static std::int32_t Raise(std::int32_t amount, float share) { return Corvane::Units::Items::ValuesUtil::ApplyBonus(amount, share); }
        std::int32_t RaisedGold(std::int32_t amount) const { return Raise(amount, Gold); }
        std::int32_t RaisedExperience(std::int32_t amount) const { return Raise(amount, Experience); }
    };
    static Shares Of(const std::string& contentDir, int friends, Platform::DateTime now);
    // The stored player's shares at the server's moment, by its stored friends.
    static Shares Now(Database& db, const std::string& contentDir, const std::string& playerId);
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

inline float GainBonuses::Experience(const std::string& contentDir, int friends, Platform::DateTime now) {
    return Friends(contentDir, friends, true) + Event(contentDir, now, POCO::Misc::TimedEventType::Xp);
}

inline GainBonuses::Shares GainBonuses::Of(const std::string& contentDir, int friends, Platform::DateTime now) {
    return Shares{Gold(contentDir, friends, now), Experience(contentDir, friends, now)};
}

inline GainBonuses::Shares GainBonuses::Now(Database& db, const std::string& contentDir, const std::string& playerId) {
    const int friends = static_cast<int>(FriendLists::Ids(db, FriendLists::List::Friends, playerId).size());
    return Of(contentDir, friends, Platform::DateTime(ServerClock::NowTicks(), Platform::DateTimeKind::Utc));
}

}  // namespace DevServer
