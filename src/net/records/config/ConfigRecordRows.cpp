/*
 * Registers this group's types in two type tables, one for server records and one for requests.
 * Both functions only add rows to the table they are given and keep no state. A TableResolver
 * makes a formatter at the first request for a type and keeps the answer, even when there was no
 * row, so the rows must be in place before lookups begin. The wire layout comes from the types'
 * own declarations, not from here.
 */
#include "net/records/config/ConfigRecordRows.h"

#include <cstdint>

#include "net/records/config/ActiveSkill.h"
#include "net/records/config/ActiveSkillInfo.h"
#include "net/records/config/ActiveSkillTO.h"
#include "net/records/config/AddBossTO.h"
#include "net/records/config/BoostType.h"
#include "net/records/config/BossModel.h"
#include "net/records/config/Country.h"
#include "net/records/config/EquipRaceSkillTO.h"
#include "net/records/config/EventModel.h"
#include "net/records/config/ExperienceLevel.h"
#include "net/records/config/GameConfiguration.h"
#include "net/records/config/GeographicLocation.h"
#include "net/records/config/GuildSkillDataModel.h"
#include "net/records/config/GuildSkillInfo.h"
#include "net/records/config/IncreaseBossRankTO.h"
#include "net/records/config/MonthlyConfig.h"
#include "net/records/config/MonthlyDurationConfig.h"
#include "net/records/config/MonthlyStartDateConfig.h"
#include "net/records/config/PassiveSkill.h"
#include "net/records/config/PassiveSkillTO.h"
#include "net/records/config/PlaythroughConfig.h"
#include "net/records/config/RemoveBossTO.h"
#include "net/records/config/RenameBossTO.h"
#include "net/records/config/ResetSkillsTO.h"
#include "net/records/config/SwitchEquipedRaceSkillsTO.h"
#include "net/records/config/SwitchUnlockedActiveSkillsTO.h"
#include "net/records/config/TemporaryBoostModel.h"
#include "net/records/config/TimedEventType.h"
#include "net/records/config/UnitClassNew.h"
#include "net/records/config/UnitController.h"
#include "net/records/config/UnitRace.h"
#include "net/records/config/UnitSpec.h"
#include "net/records/config/UnitSpecial.h"
#include "net/records/config/UnitType.h"
#include "net/records/config/UnlockGuildSkillTO.h"

namespace Corvane::Network::Records {

// A row is needed for a type that is looked up by itself. The members of BossModel, such as its
// lists of Item, are written by codecs chosen at build time and do not depend on rows here.
void AddConfigServerRecordRows(Wire::FormatterTable& table) {
    // A list is a type of its own, so its row does not stand in for that of its element: Country
    // therefore has a second row further down.
    table.Add<Wire::List<std::shared_ptr<POCO::Country>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::PassiveSkill>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::BossModel>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::Experience::ExperienceLevel>>>();
    table.Add<POCO::UnitRace>();
    table.Add<POCO::UnitClassNew>();
    table.Add<POCO::UnitController>();
    table.Add<POCO::UnitSpec>();
    table.Add<POCO::UnitSpecial>();
    table.Add<POCO::Misc::TimedEventType>();
    table.Add<POCO::Experience::ExperienceLevel>();
    table.Add<POCO::Boss::TemporaryBoostModel>();
    table.Add<POCO::Country>();
    table.Add<POCO::GeographicLocation>();
    table.Add<POCO::ActiveSkill>();
    table.Add<POCO::ActiveSkillInfo>();
    table.Add<POCO::PassiveSkill>();
    table.Add<POCO::BossModel>();
    table.Add<POCO::UnitType>();
    table.Add<POCO::EventModel>();
    table.Add<POCO::Player::Boss::GuildSkillInfo>();
    table.Add<POCO::Player::GuildSkillDataModel>();
    table.Add<POCO::GameConfiguration>();
    table.Add<POCO::Playthrough::MonthlyStartDateConfig>();
    table.Add<POCO::Playthrough::MonthlyDurationConfig>();
    table.Add<POCO::Playthrough::MonthlyConfig>();
    table.Add<POCO::Playthrough::PlaythroughConfig>();
}

void AddConfigRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<POCO::PassiveSkill>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::BossModel>>>();
    table.Add<POCO::UnitController>();
    table.Add<POCO::UnitRace>();
    table.Add<POCO::UnitClassNew>();
    table.Add<POCO::UnitSpec>();
    table.Add<POCO::UnitSpecial>();
    // The server rows above do not include BoostType; this is the group's only row for it.
    table.Add<POCO::Boss::BoostType>();
    table.Add<POCO::UnitType>();
    table.Add<POCO::PassiveSkill>();
    table.Add<POCO::Boss::TemporaryBoostModel>();
    table.Add<POCO::BossModel>();
    table.Add<POCO::Player::GuildSkillDataModel>();
    table.Add<TO::Bosses::AddBossTO>();
    table.Add<TO::Bosses::IncreaseBossRankTO>();
    table.Add<TO::Bosses::RemoveBossTO>();
    table.Add<TO::Bosses::RenameBossTO>();
    // Not interchangeable with POCO::ActiveSkill, which has a row only among the server rows:
    // element 1 is BossId here but Position there, and this record carries no envelope.
    table.Add<TO::Skills::ActiveSkillTO>();
    table.Add<TO::Skills::EquipRaceSkillTO>();
    table.Add<TO::Skills::PassiveSkillTO>();
    table.Add<TO::Skills::ResetSkillsTO>();
    table.Add<TO::Skills::SwitchEquipedRaceSkillsTO>();
    table.Add<TO::Skills::SwitchUnlockedActiveSkillsTO>();
    table.Add<TO::Skills::UnlockGuildSkillTO>();
}

}  // namespace Corvane::Network::Records
