/*
 * Keeps a player's guild-skill points and trophies between uses. GuildSkillUtil reads it to find
 * the trophies still needed and rewrites it when the guild changes.
 */
#pragma once

#include <cstdint>

#include "net/records/base/Record.h"
#include "platform/time/DateTime.h"

namespace POCO::Player {

// The player's guild-skill account (GuildSkillRules reads it).
struct GuildSkillDataModel {
    std::int32_t PointsSpentThisWeek = 0;
    std::int32_t CurrentPoints = 0;
    // Doubles as an index: with 2 points gained, the search for the next threshold starts at
    // position 2.
    std::int32_t PointsGainedThisWeek = 0;
    Platform::DateTime NextResetDay;
    // Compared with the cumulative weekly thresholds; a change of guild sets it to 0.
    std::int32_t TrophiesCurrentContribuition = 0;
    // Lifetime within one guild: it too goes back to 0 on a change.
    std::int32_t TrophiesLifeTimeContribuition = 0;
    Wire::Text LastGuildId;

    static constexpr auto WireKeys = Wire::Keys<GuildSkillDataModel>(
        Wire::Key<0>(&GuildSkillDataModel::PointsSpentThisWeek, "PointsSpentThisWeek"),
        Wire::Key<1>(&GuildSkillDataModel::CurrentPoints, "CurrentPoints"),
        Wire::Key<2>(&GuildSkillDataModel::PointsGainedThisWeek, "PointsGainedThisWeek"),
        Wire::Key<3>(&GuildSkillDataModel::NextResetDay, "NextResetDay"),
        Wire::Key<4>(&GuildSkillDataModel::TrophiesCurrentContribuition, "TrophiesCurrentContribuition"),
        Wire::Key<5>(&GuildSkillDataModel::TrophiesLifeTimeContribuition, "TrophiesLifeTimeContribuition"),
        Wire::Key<6>(&GuildSkillDataModel::LastGuildId, "LastGuildId"));
};

using GuildSkillDataModelFormatter = Wire::Formatter<GuildSkillDataModel>;

}  // namespace POCO::Player
