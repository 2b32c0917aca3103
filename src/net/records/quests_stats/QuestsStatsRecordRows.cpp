/*
 * Fills formatter tables with the types of this record group, one function for the server table
 * and one for the request table. The matching GetFormatterHelper passes in a table that is still
 * being built and seals it after the last group, so both functions run before the seal. They keep
 * no state of their own. A type that both sides need is added in both functions, because each
 * fills a separate table.
 */
#include "net/records/quests_stats/QuestsStatsRecordRows.h"

#include "net/records/quests_stats/Achievement.h"
#include "net/records/quests_stats/AchievementType.h"
#include "net/records/quests_stats/CancelPushNotificationTO.h"
#include "net/records/quests_stats/CollectAchievementTO.h"
#include "net/records/quests_stats/CollectDailyLoginRewardTO.h"
#include "net/records/quests_stats/CollectDailyQuestTO.h"
#include "net/records/quests_stats/CollectedDailyQuest.h"
#include "net/records/quests_stats/CreateGameplayStatisticsTO.h"
#include "net/records/quests_stats/CreatePushNotificationTO.h"
#include "net/records/quests_stats/DailyLoginRewardBundle.h"
#include "net/records/quests_stats/DailyQuestModel.h"
#include "net/records/quests_stats/DailyQuestRequirement.h"
#include "net/records/quests_stats/DailyQuestType.h"
#include "net/records/quests_stats/FinishBossForHireTutorialTO.h"
#include "net/records/quests_stats/FinishCastingTutorialTO.h"
#include "net/records/quests_stats/FinishClassSkillTutorialTO.h"
#include "net/records/quests_stats/FinishInventoryTutorialTO.h"
#include "net/records/quests_stats/FinishQuestTutorialTO.h"
#include "net/records/quests_stats/FinishRaidTutorialTO.h"
#include "net/records/quests_stats/FinishShopTutorialTO.h"
#include "net/records/quests_stats/GameplayStatisticsModel.h"
#include "net/records/quests_stats/GameplayStatisticsSkillDamageModel.h"
#include "net/records/quests_stats/GameplayStatisticsTO.h"
#include "net/records/quests_stats/OneSignalCreateNotificationModel.h"
#include "net/records/quests_stats/OneSignalNotificationModel.h"
#include "net/records/quests_stats/OneSignalNotificationType.h"
#include "net/records/quests_stats/OneSignalTagItem.h"
#include "net/records/quests_stats/UnlockAchievementTO.h"
#include "net/records/quests_stats/UpdateDailyQuestTO.h"
#include "net/records/quests_stats/UpdateOneSignalPlayerIdTO.h"

namespace Corvane::Network::Records {

// Lists come first, then enumerations, then records. A list of shared pointers is a type of its
// own: the row of CollectedDailyQuest does not cover
// Wire::List<std::shared_ptr<CollectedDailyQuest>>, so both are added.
void AddQuestsStatsServerRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<::POCO::GameplayStatistics::GameplayStatisticsSkillDamageModel>>>();
    // The list of tag conditions and its element, further down, have rows here and no twins among
    // the request rows.
    table.Add<Wire::List<std::shared_ptr<::POCO::OneSignal::OneSignalTagItem>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::CollectedDailyQuest>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::OneSignal::OneSignalNotificationModel>>>();
    // An enumeration is a type like any other to the table and needs its own row beside the
    // records that use it.
    table.Add<::POCO::Misc::AchievementType>();
    table.Add<::POCO::OneSignal::OneSignalNotificationType>();
    table.Add<::POCO::DailyQuestRequirement>();
    table.Add<::POCO::DailyQuestType>();
    table.Add<::POCO::GameplayStatistics::GameplayStatisticsSkillDamageModel>();
    table.Add<::POCO::GameplayStatistics::GameplayStatisticsModel>();
    table.Add<::POCO::Achievement>();
    table.Add<::POCO::OneSignal::OneSignalTagItem>();
    table.Add<::POCO::OneSignal::OneSignalCreateNotificationModel>();
    table.Add<::POCO::OneSignal::OneSignalNotificationModel>();
    table.Add<::POCO::CollectedDailyQuest>();
    table.Add<::POCO::DailyLoginRewardBundle>();
    table.Add<::POCO::DailyQuestModel>();
}

// Starts with what the request records share with the server records, then adds the request
// records themselves. A new request record that embeds a further server type needs a twin row for
// that type here too.
void AddQuestsStatsRequestRecordRows(Wire::FormatterTable& table) {
    table.Add<Wire::List<std::shared_ptr<::POCO::CollectedDailyQuest>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::OneSignal::OneSignalNotificationModel>>>();
    table.Add<Wire::List<std::shared_ptr<::POCO::GameplayStatistics::GameplayStatisticsSkillDamageModel>>>();
    // The one list here whose elements are request records; its element type has its own row
    // below.
    table.Add<Wire::List<std::shared_ptr<::TO::GameplayStatistics::GameplayStatisticsTO>>>();
    // Twins of three enumerations from the server rows. AchievementType is added on the server
    // side only.
    table.Add<::POCO::DailyQuestRequirement>();
    table.Add<::POCO::DailyQuestType>();
    table.Add<::POCO::OneSignal::OneSignalNotificationType>();
    // These three records are the elements of the first three lists above; list and element rows
    // are kept together so that a table holding one also holds the other.
    table.Add<::POCO::CollectedDailyQuest>();
    table.Add<::POCO::OneSignal::OneSignalNotificationModel>();
    table.Add<::POCO::GameplayStatistics::GameplayStatisticsSkillDamageModel>();
    // The rows from here on are request records, and none of them appears among the server rows.
    table.Add<::TO::Achievements::CollectAchievementTO>();
    table.Add<::TO::Achievements::UnlockAchievementTO>();
    table.Add<::TO::DailyLoginReward::CollectDailyLoginRewardTO>();
    table.Add<::TO::DailyQuests::CollectDailyQuestTO>();
    table.Add<::TO::DailyQuests::UpdateDailyQuestTO>();
    table.Add<::TO::GameplayStatistics::GameplayStatisticsTO>();
    table.Add<::TO::GameplayStatistics::CreateGameplayStatisticsTO>();
    table.Add<::TO::OneSignal::CancelPushNotificationTO>();
    table.Add<::TO::OneSignal::CreatePushNotificationTO>();
    table.Add<::TO::OneSignal::UpdateOneSignalPlayerIdTO>();
    table.Add<::TO::Tutorials::FinishBossForHireTutorialTO>();
    table.Add<::TO::Tutorials::FinishCastingTutorialTO>();
    table.Add<::TO::Tutorials::FinishClassSkillTutorialTO>();
    table.Add<::TO::Tutorials::FinishInventoryTutorialTO>();
    table.Add<::TO::Tutorials::FinishQuestTutorialTO>();
    table.Add<::TO::Tutorials::FinishRaidTutorialTO>();
    table.Add<::TO::Tutorials::FinishShopTutorialTO>();
}

}  // namespace Corvane::Network::Records
