#include "net/records/quests_stats/QuestsStatsRecordRows.h"

#include "net/records/quests_stats/CollectedDailyQuest.h"
#include "net/records/quests_stats/DailyQuestRequirement.h"
#include "net/records/quests_stats/DailyQuestType.h"
#include "net/records/quests_stats/OneSignalNotificationModel.h"
#include "net/records/quests_stats/OneSignalNotificationType.h"

namespace Corvane::Network::Records {

void AddQuestsStatsServerRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<POCO::CollectedDailyQuest>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::OneSignal::OneSignalNotificationModel>>>();
    table.Add<POCO::OneSignal::OneSignalNotificationType>();
    table.Add<POCO::DailyQuestRequirement>();
    table.Add<POCO::DailyQuestType>();
    table.Add<POCO::OneSignal::OneSignalNotificationModel>();
    table.Add<POCO::CollectedDailyQuest>();
}

void AddQuestsStatsRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<POCO::CollectedDailyQuest>>>();
    table.Add<Wire::List<std::shared_ptr<POCO::OneSignal::OneSignalNotificationModel>>>();
    table.Add<POCO::DailyQuestRequirement>();
    table.Add<POCO::DailyQuestType>();
    table.Add<POCO::OneSignal::OneSignalNotificationType>();
    table.Add<POCO::CollectedDailyQuest>();
    table.Add<POCO::OneSignal::OneSignalNotificationModel>();
}

}  // namespace Corvane::Network::Records
