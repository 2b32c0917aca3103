/*
 * Adds the formatters of the developer requests to a table the caller owns, one row per type, so a
 * record declared in a header gets its row only once it is named here too.
 */
#include "net/records/developer/DeveloperRecordRows.h"

#include "net/records/developer/BossForPvpRequestTO.h"
#include "net/records/developer/ClearBossEquipmentTO.h"
#include "net/records/developer/CustomFormationTO.h"
#include "net/records/developer/SaveBotsTO.h"
#include "net/records/developer/SavePlayersMigrationTO.h"
#include "net/records/developer/SetBossEvilnessTO.h"
#include "net/records/developer/SetBossExperienceTO.h"
#include "net/records/developer/SetPlayerProgressionTO.h"
#include "net/records/developer/SingleBossForPvpRequest.h"

namespace Corvane::Network::Records {

void AddDeveloperRequestRecordRows(Wire::FormatterTable& table) {
    // BossForPvpRequestTO::listOfRequest has this list type; it gets a row apart from its
    // element's.
    table.Add<Wire::List<::TO::Hacks::SingleBossForPvpRequest>>();
    // The leading :: starts the lookup of TO at the global namespace.
    table.Add<::TO::Bots::SaveBotsTO>();
    table.Add<::TO::Hacks::SingleBossForPvpRequest>();
    table.Add<::TO::Hacks::BossForPvpRequestTO>();
    table.Add<::TO::Hacks::ClearBossEquipmentTO>();
    table.Add<::TO::Hacks::CustomFormationTO>();
    table.Add<::TO::Hacks::SetBossEvilnessTO>();
    table.Add<::TO::Hacks::SetBossExperienceTO>();
    table.Add<::TO::Hacks::SetPlayerProgressionTO>();
    table.Add<::TO::Migration::SavePlayersMigrationTO>();
}

}  // namespace Corvane::Network::Records
