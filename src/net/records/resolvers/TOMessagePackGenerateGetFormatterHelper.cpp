/*
 * Assembles the formatter table of the request records and creates formatters from it. It works
 * like its server counterpart but shares no table with it: a server type embedded in a request is
 * added a second time here, as a twin. Table fills and seals on the first call, and GetFormatter
 * looks up in that finished table.
 */
#include "net/records/resolvers/TOMessagePackGenerateGetFormatterHelper.h"

#include "net/records/account/AccountRecordRows.h"
#include "net/records/base/BaseRecordRows.h"
#include "net/records/developer/DeveloperRecordRows.h"
#include "net/records/guild/GuildRecordRows.h"
#include "net/records/social/SocialRequestRecordRows.h"
#include "net/records/shop/ShopRecordRows.h"
#include "net/records/vip_offers/VipOffersRecordRows.h"
#include "net/records/quests_stats/QuestsStatsRecordRows.h"
#include "net/records/config/ConfigRecordRows.h"
#include "net/records/inventory/InventoryRecordRows.h"
#include "net/records/levels/LevelsRecordRows.h"
#include "net/records/rewards/RewardsRecordRows.h"
#include "net/records/pvp/PvpRecordRows.h"
#include "net/records/player/PlayerRequestRecordRows.h"
#include "net/records/server/ServerRecordRows.h"

namespace TO::MessagePackGenerate::Resolvers {

// The rows are collected in a local table and become visible to callers only as a finished const
// object. If a group throws while adding, the static stays uninitialized and the next call starts
// again from an empty table.
const Wire::FormatterTable& TOMessagePackGenerateGetFormatterHelper::Table() {
    static const Wire::FormatterTable table = [] {
        namespace Records = Corvane::Network::Records;
        Wire::FormatterTable t;
        // One call per record group; a group adds its request records, the enumerations only
        // they use, and twins of what they share with the server records.
        Records::AddBaseRequestRecordRows(t);
        Records::AddAccountRequestRecordRows(t);
        Records::AddServerStatusRequestRecordRows(t);
        Records::AddPlayerRequestRecordRows(t);
        Records::AddGuildRequestRecordRows(t);
        Records::AddSocialRequestRecordRows(t);
        Records::AddShopRequestRecordRows(t);
        Records::AddVipOffersRequestRecordRows(t);
        Records::AddQuestsStatsRequestRecordRows(t);
        Records::AddConfigRequestRecordRows(t);
        Records::AddInventoryRequestRecordRows(t);
        Records::AddLevelsRequestRecordRows(t);
        Records::AddRewardsRequestRecordRows(t);
        Records::AddPvpRequestRecordRows(t);
        // Developer rows exist on the request side only; the server table has no call for them.
        Records::AddDeveloperRequestRecordRows(t);
        // No group may add rows after this point, so new calls go before it.
        t.Seal();
        return t;
    }();
    return table;
}

std::unique_ptr<Wire::IFormatter> TOMessagePackGenerateGetFormatterHelper::GetFormatter(const Wire::TypeInfo& type) {
    return Table().Create(type);
}

}  // namespace TO::MessagePackGenerate::Resolvers
