#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "core/registry/SingletonComponent.h"
#include "net/records/pvp/ClassType.h"
#include "platform/tasks/Task.h"
#include "social/notifications/AchievementNotification.h"
#include "social/notifications/DailyLoginRewardNotification.h"
#include "social/notifications/DailyQuestNotification.h"
#include "social/notifications/FragmentsCollectedNotification.h"
#include "social/notifications/FriendRequestNotification.h"
#include "social/notifications/GuildNotification.h"
#include "social/notifications/InventoryNotification.h"
#include "social/notifications/Menu.h"
#include "social/notifications/MultiplayerItemCollectedNotification.h"
#include "social/notifications/Notification.h"
#include "social/notifications/SkillPointNotification.h"
#include "social/notifications/VideoRewardNotification.h"

namespace Corvane::Notifications {

// The badges of the run: one main list, kept in the preference store after every change, with an
// index per kind by key, and the add and remove events the badge icons follow.
//
// Contract: OnRemove is raised inside the removing call; OnAdd at the earliest on the next frame, by
// a task of the manager (its delay in scaled time), and only for a badge still in the main list then
// (a badge removed during its delay is not announced). The per-kind lists index the main list, but the
// menu-level removals work on the main list alone: a badge they take keeps answering its kind's query
// until a per-kind removal or the next start. The manager lives for the run; its tasks end with it.
class NotificationManager : public Utils::SingletonComponent<NotificationManager> {
public:
    using Badge = std::shared_ptr<Notification>;
    template <class T>
    using KindList = std::optional<std::vector<std::shared_ptr<T>>>;

    static constexpr float WarningDuration = 3.0f;

    Callback<> OnClearAll{1, false};
    Callback<const Badge&> OnRemove{1, false};
    Callback<const Badge&> OnAdd{1, false};
    std::vector<Badge> Notifications;

    void Awake() override;

    // Menu level.
    void AddNotificationByMenu(Menu menu, float time);
    bool HasNotification(Menu menu);
    bool CheckNotification(Menu menu) const;
    void RemoveNotificationByMenu(Menu menu);
    void LoadNotifications();
    void SaveNotifications();

    // Per kind.
    void AddFragmentNotification(std::shared_ptr<FragmentsCollectedNotification> badge);
    bool HasFragmentNotification(int setId) const;
    void RemoveFragmentNotification(int setId, float waitTime);

    void AddInventoryNotification(std::shared_ptr<InventoryNotification> badge, float time);
    bool HasInventoryNotification(int slotPosition) const;
    void RemoveInventoryNotification(int slotPosition, float waitTime);

    void AddFriendRequestNotification(std::shared_ptr<FriendRequestNotification> badge, float time);
    bool HasFriendRequestNotification(const std::optional<std::string>& friendId) const;
    void RemoveFriendRequestNotification(const std::optional<std::string>& friendId);

    void AddDailyLoginRewardNotification(std::shared_ptr<DailyLoginRewardNotification> badge, float time);
    bool HasDailyRewardNotification(int dayIndex) const;
    void RemoveDailyRewardNotification(int dayIndex);
    void RemoveAllDailyRewardNotifications();

    void AddDailyQuestNotification(std::shared_ptr<DailyQuestNotification> badge, float time);
    bool HasDailyQuestNotification(int questIndex) const;
    void RemoveDailyQuestNotification(int dailyQuestIndex);

    void AddAchievementNotification(std::shared_ptr<AchievementNotification> badge, float time);
    bool HasAchievementNotification(int id) const;
    void RemoveAchievementNotification(int id);

    void AddGuildNotification(std::shared_ptr<GuildNotification> badge, float time);
    bool HasGuildNotification(const std::optional<std::string>& id) const;
    void RemoveGuildNotification(const std::optional<std::string>& id);
    void RemoveAllGuildNotifications();

    void AddItemNotification(std::shared_ptr<MultiplayerItemCollectedNotification> badge);
    bool HasItemNotification(int id, POCO::Multiplayer::ClassType type) const;
    int GetItemAmountNotification() const;
    void RemoveItemNotification(int id, POCO::Multiplayer::ClassType type, float waitTime);
    void RemoveAllItemNotification();

    void SetVideoRewardNotification();
    bool HasVideoRewardNotification() const;
    void UnsetVideoRewardNotification();

    void SetSkillPointNotification();
    bool HasSkillPointNotification() const;
    void UnseSkillPointNotification();
    void RemoveSkillPointNotification();

    // For tests: the per-kind lists as they stand (absent until first needed).
    const KindList<FriendRequestNotification>& FriendRequests() const { return _friendRequestNotifications; }
    const KindList<InventoryNotification>& Inventory() const { return _inventoryNotifications; }
    const KindList<FragmentsCollectedNotification>& Fragments() const { return _fragmentNotifications; }
    const KindList<DailyLoginRewardNotification>& DailyRewards() const { return _dailyRewardNotifications; }
    const KindList<DailyQuestNotification>& DailyQuests() const { return _dailyQuestNotifications; }
    const KindList<AchievementNotification>& Achievements() const { return _achievementNotifications; }
    const KindList<GuildNotification>& Guild() const { return _guildNotifications; }
    const KindList<MultiplayerItemCollectedNotification>& Minions() const { return _minionNotification; }
    const KindList<MultiplayerItemCollectedNotification>& Formations() const { return _formationNotification; }
    const KindList<MultiplayerItemCollectedNotification>& Upgrades() const { return _upgradeNotification; }
    const std::shared_ptr<VideoRewardNotification>& VideoRewardSlot() const { return _videoRewardNotification; }
    const std::shared_ptr<SkillPointNotification>& SkillPointSlot() const { return _skillPointNotification; }

protected:
    void AddNotification(Badge badge, float time);
    void RemoveNotification(const Badge& badge);
    void RemoveNotificationAndSave(const Badge& badge);
    void RemoveNotification(int index);

private:
    // Whether a badge counts for HasNotification: a Skill badge only once the class-skill tutorial is
    // played and the current boss has free points.
    static bool Counts(const Notification& badge);
    const Badge* FirstCovering(Menu menu) const;

    template <class T, class Duplicate>
    void AddToKind(KindList<T>& list, std::shared_ptr<T> badge, float time, Duplicate isDuplicate);
    template <class T, class Key>
    void RemoveFromKind(KindList<T>& list, Key key, Key T::*field);
    template <class T>
    void RemoveAllOfKind(KindList<T>& list);
    KindList<MultiplayerItemCollectedNotification>* ItemList(POCO::Multiplayer::ClassType type);
    const KindList<MultiplayerItemCollectedNotification>* ItemList(POCO::Multiplayer::ClassType type) const;

    Platform::Task Announce(Badge badge, float time);
    enum class Delayed { Fragment, Inventory, Item };
    Platform::Task RemoveLater(float waitTime, Delayed kind, int key, POCO::Multiplayer::ClassType type);

    KindList<FragmentsCollectedNotification> _fragmentNotifications;
    KindList<InventoryNotification> _inventoryNotifications;
    KindList<FriendRequestNotification> _friendRequestNotifications;
    KindList<DailyLoginRewardNotification> _dailyRewardNotifications;
    KindList<DailyQuestNotification> _dailyQuestNotifications;
    KindList<AchievementNotification> _achievementNotifications;
    KindList<GuildNotification> _guildNotifications;
    std::shared_ptr<VideoRewardNotification> _videoRewardNotification;
    std::shared_ptr<SkillPointNotification> _skillPointNotification;
    KindList<MultiplayerItemCollectedNotification> _minionNotification;
    KindList<MultiplayerItemCollectedNotification> _formationNotification;
    KindList<MultiplayerItemCollectedNotification> _upgradeNotification;
};

}  // namespace Corvane::Notifications
