/*
 * Assembles the formatter table of the server records and creates formatters from it. The first
 * call of Table lets each record group add its rows to a local table, seals it and keeps the
 * result for the rest of the run. GetFormatter goes through Table as well, so a lookup can be the
 * very first use and needs no setup call.
 */
#include "net/records/resolvers/POCOMessagePackGenerateGetFormatterHelper.h"

#include "net/records/account/AccountRecordRows.h"
#include "net/records/base/BaseRecordRows.h"
#include "net/records/guild/GuildRecordRows.h"
#include "net/records/social/SocialRecordRows.h"
#include "net/records/shop/ShopRecordRows.h"
#include "net/records/vip_offers/VipOffersRecordRows.h"
#include "net/records/quests_stats/QuestsStatsRecordRows.h"
#include "net/records/config/ConfigRecordRows.h"
#include "net/records/inventory/InventoryRecordRows.h"
#include "net/records/levels/LevelsRecordRows.h"
#include "net/records/loot/LootRecordRows.h"
#include "net/records/rewards/RewardsRecordRows.h"
#include "net/records/pvp/PvpRecordRows.h"
#include "net/records/player/PlayerRecordRows.h"
#include "net/records/server/ServerRecordRows.h"

namespace POCO::MessagePackGenerate::Resolvers {

// The lambda runs once, even when several threads make the first call together, because a local
// static is initialized under a lock. Callers share the one const table.
const Wire::FormatterTable& POCOMessagePackGenerateGetFormatterHelper::Table() {
    static const Wire::FormatterTable table = [] {
        namespace Records = Corvane::Network::Records;
        Wire::FormatterTable t;
        // One call per record group; a group adds its records, enumerations and collections.
        Records::AddBaseServerRecordRows(t);
        Records::AddAccountServerRecordRows(t);
        Records::AddServerStatusServerRecordRows(t);
        Records::AddGuildServerRecordRows(t);
        Records::AddSocialServerRecordRows(t);
        Records::AddShopServerRecordRows(t);
        Records::AddVipOffersServerRecordRows(t);
        Records::AddQuestsStatsServerRecordRows(t);
        Records::AddConfigServerRecordRows(t);
        Records::AddInventoryServerRecordRows(t);
        Records::AddLevelsServerRecordRows(t);
        // Loot rows go into this table only; the request table has no call for them.
        Records::AddLootServerRecordRows(t);
        Records::AddRewardsServerRecordRows(t);
        Records::AddPvpServerRecordRows(t);
        Records::AddPlayerServerRecordRows(t);
        // Comes after the last group: a call for a new group belongs above this line.
        t.Seal();
        return t;
    }();
    return table;
}

std::unique_ptr<Wire::IFormatter> POCOMessagePackGenerateGetFormatterHelper::GetFormatter(const Wire::TypeInfo& type) {
    return Table().Create(type);
}

}  // namespace POCO::MessagePackGenerate::Resolvers
