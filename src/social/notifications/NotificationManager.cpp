/*
 * Keeps badges in one main list, written to the preference store, and indexes the keyed kinds in
 * lists that share the same objects. An add puts the badge in its kind list and the main list,
 * saves, and starts a task that raises OnAdd after the delay. A removal by key drops the badge
 * from the kind list, then from the main list by pointer, raises OnRemove and saves. Handlers may
 * query the manager during a removal, so the order of steps decides what they see. Loading
 * rebuilds the indexes from the main list.
 */
#include "social/notifications/NotificationManager.h"

#include <algorithm>

#include "items/bosses/BossInformation.h"
#include "platform/engine/Object.h"
#include "platform/storage/PlayerPrefs.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "social/notifications/NotificationStore.h"
#include "ui/ITutorialProgress.h"
#include "ui/WarningHandler.h"

namespace Corvane::Notifications {

namespace {

constexpr int ClassSkillTutorial = 1;

// An absent list holds nothing. Keys are compared as they are, so two absent optional strings are
// equal; queries that must not match on a missing text key test it with HasText first.
template <class T, class Key>
bool HoldsKey(const NotificationManager::KindList<T>& list, const Key& key, Key T::*field) {
    if (!list) return false;
    return std::any_of(list->begin(), list->end(), [&](const auto& badge) { return (*badge).*field == key; });
}

bool HasText(const std::optional<std::string>& text) { return text.has_value() && !text->empty(); }

// Queries treat an absent list like an empty one, but push_back needs a list to exist. One already
// there keeps its badges.
template <class T>
void Ensure(NotificationManager::KindList<T>& list) {
    if (!list) list.emplace();
}

}  // namespace

void NotificationManager::Awake() {
    Platform::Object::DontDestroyOnLoad(GetGameObject());
    LoadNotifications();
}

// ---- the store ----

void NotificationManager::LoadNotifications() {
    auto restored = NotificationStore::Read(Platform::PlayerPrefs::GetString(NotificationStore::Key));
    // Without a readable store the main list starts empty, and nothing is written back until the
    // next save.
    if (!restored) {
        Notifications.clear();
        return;
    }
    Notifications = std::move(*restored);
    // The walk runs from the last stored badge to the first, so a kind list gets the reverse
    // order: fragments A, B in the main list become B, A in theirs. For the two single slots the
    // badge nearest the front is assigned last and stays.
    for (auto it = Notifications.rbegin(); it != Notifications.rend(); ++it) {
        const Badge& badge = *it;
        // The cast pointer shares the object in the main list, which later removals by pointer
        // rely on. A badge that matches no kind, such as a plain menu badge, stays in the main
        // list only.
        if (auto b = std::dynamic_pointer_cast<FragmentsCollectedNotification>(badge)) {
            Ensure(_fragmentNotifications);
            _fragmentNotifications->push_back(b);
        } else if (auto b = std::dynamic_pointer_cast<InventoryNotification>(badge)) {
            Ensure(_inventoryNotifications);
            _inventoryNotifications->push_back(b);
        } else if (auto b = std::dynamic_pointer_cast<FriendRequestNotification>(badge)) {
            Ensure(_friendRequestNotifications);
            _friendRequestNotifications->push_back(b);
        } else if (auto b = std::dynamic_pointer_cast<DailyLoginRewardNotification>(badge)) {
            Ensure(_dailyRewardNotifications);
            _dailyRewardNotifications->push_back(b);
        } else if (auto b = std::dynamic_pointer_cast<DailyQuestNotification>(badge)) {
            Ensure(_dailyQuestNotifications);
            _dailyQuestNotifications->push_back(b);
        } else if (auto b = std::dynamic_pointer_cast<AchievementNotification>(badge)) {
            Ensure(_achievementNotifications);
            _achievementNotifications->push_back(b);
        } else if (auto b = std::dynamic_pointer_cast<GuildNotification>(badge)) {
            Ensure(_guildNotifications);
            _guildNotifications->push_back(b);
        } else if (auto b = std::dynamic_pointer_cast<VideoRewardNotification>(badge)) {
            _videoRewardNotification = b;
        } else if (auto b = std::dynamic_pointer_cast<SkillPointNotification>(badge)) {
            _skillPointNotification = b;
        } else if (auto b = std::dynamic_pointer_cast<MultiplayerItemCollectedNotification>(badge)) {
            // One restored item badge creates all three lists, while AddItemNotification creates
            // just the one it needs.
            Ensure(_minionNotification);
            Ensure(_formationNotification);
            Ensure(_upgradeNotification);
            if (auto* list = ItemList(b->ItemType)) (*list)->push_back(b);
        }
    }
}

void NotificationManager::SaveNotifications() {
    Platform::PlayerPrefs::SetString(NotificationStore::Key, NotificationStore::Write(Notifications));
}

// ---- menu level ----

bool NotificationManager::Counts(const Notification& badge) {
    // A badge that does not cover Skill counts at once. A Skill badge is judged anew on each call,
    // so it can stop and start counting while it stays stored.
    if (!Covers(badge.RelatedMenu, Menu::Skill)) return true;
    auto* tutorials = UI::ITutorialProgress::Current;
    if (tutorials == nullptr || !tutorials->HasBeenPlayed(ClassSkillTutorial)) return false;
    auto* handler = Players::PlayerHandler::Instance();
    auto* boss = handler != nullptr && handler->Player != nullptr ? handler->Player->CurrentBoss() : nullptr;
    // A missing handler, player or boss makes the badge not count, the same as having no free
    // points.
    return boss != nullptr && boss->SkillPoints() != 0;
}

// The result points into the main list, so it holds only until that list changes; null means no
// badge covers the menu.
const NotificationManager::Badge* NotificationManager::FirstCovering(Menu menu) const {
    for (const auto& badge : Notifications) {
        if (Covers(badge->RelatedMenu, menu)) return &badge;
    }
    return nullptr;
}

// The badge has no kind and no key, so there is no duplicate check: two calls for the same menu
// store two badges.
void NotificationManager::AddNotificationByMenu(Menu menu, float time) {
    auto badge = std::make_shared<Notification>();
    badge->RelatedMenu = menu;
    AddNotification(std::move(badge), time);
}

bool NotificationManager::HasNotification(Menu menu) {
    return std::any_of(Notifications.begin(), Notifications.end(),
                       [menu](const Badge& badge) { return Covers(badge->RelatedMenu, menu) && Counts(*badge); });
}

// Asks only what is stored: unlike HasNotification, it is also true for a Skill badge that does
// not count at the moment.
bool NotificationManager::CheckNotification(Menu menu) const { return FirstCovering(menu) != nullptr; }

void NotificationManager::RemoveNotificationByMenu(Menu menu) {
    const Badge* first = FirstCovering(menu);
    // At most one badge goes per call, the first covering one, and only while it counts.
    if (first == nullptr || !Counts(**first)) return;
    // The copy keeps the badge alive for the handlers, since the erase below invalidates what
    // first points to.
    Badge badge = *first;
    // The pointer distance from the start of the vector is the index: the third badge gives 2.
    Notifications.erase(Notifications.begin() + (first - Notifications.data()));
    SaveNotifications();
    OnRemove.Call(badge);
}

// ---- the common ends ----

void NotificationManager::AddNotification(Badge badge, float time) {
    // The badge is stored and saved before its announcement, so queries already find it during the
    // delay while icons have not been told yet.
    Notifications.push_back(badge);
    SaveNotifications();
    StartCoroutine(Announce(std::move(badge), time));
}

// The badge is taken by value so that the task owns it across the wait.
Platform::Task NotificationManager::Announce(Badge badge, float time) {
    co_yield Platform::WaitForSeconds{time};
    // A badge taken away during its delay is not announced: icons would pop for nothing.
    if (std::find(Notifications.begin(), Notifications.end(), badge) == Notifications.end()) co_return;
    // The warning is optional: without text, or without a warning handler, OnAdd is still raised.
    if (HasText(badge->Text)) {
        if (auto* warnings = UI::WarningHandler::Instance()) warnings->Warning(*badge->Text, WarningDuration, false);
    }
    OnAdd.Call(badge);
}

// Does not save; callers do that afterwards, which lets a bulk removal write once. Badges are
// matched by pointer, not by key, and one that is not in the main list raises no event.
void NotificationManager::RemoveNotification(const Badge& badge) {
    auto it = std::find(Notifications.begin(), Notifications.end(), badge);
    if (it == Notifications.end()) return;
    // Taken before the erase, because the argument may refer to the very element that is erased.
    Badge removed = *it;
    Notifications.erase(it);
    OnRemove.Call(removed);
}

void NotificationManager::RemoveNotificationAndSave(const Badge& badge) {
    RemoveNotification(badge);
    SaveNotifications();
}

void NotificationManager::RemoveNotification(int index) {
    if (index < 0 || index >= static_cast<int>(Notifications.size())) return;
    Badge badge = Notifications[static_cast<std::size_t>(index)];
    Notifications.erase(Notifications.begin() + index);
    SaveNotifications();
    OnRemove.Call(badge);
}

// The kind list is the gate for an add: a null badge or a duplicate is dropped with no save and no
// event. The duplicate test is skipped for a list created here, which is still empty.
template <class T, class Duplicate>
void NotificationManager::AddToKind(KindList<T>& list, std::shared_ptr<T> badge, float time, Duplicate isDuplicate) {
    if (badge == nullptr) return;
    if (!list) list.emplace();
    else if (isDuplicate(*badge)) return;
    // Both lists hold the same object; RemoveFromKind later hands this pointer to
    // RemoveNotification to find it in the main list.
    list->push_back(badge);
    AddNotification(std::move(badge), time);
}

// Removes the first badge with the key and does nothing when there is none.
template <class T, class Key>
void NotificationManager::RemoveFromKind(KindList<T>& list, Key key, Key T::*field) {
    if (!list) return;
    for (auto it = list->begin(); it != list->end(); ++it) {
        if ((**it).*field != key) continue;
        Badge badge = *it;
        // Leaving the kind list before OnRemove is raised means that a handler asking for this key
        // no longer finds this badge.
        list->erase(it);
        RemoveNotification(badge);
        SaveNotifications();
        // The erase invalidated the iterator and handlers may have changed the list, so the loop
        // must not go on.
        return;
    }
}

template <class T>
void NotificationManager::RemoveAllOfKind(KindList<T>& list) {
    if (!list) return;
    // The list is read afresh on each round because handlers may change it; no iterator is held
    // over the event. Badges go from the back: A, B, C are announced as removed in the order C, B,
    // A.
    while (!list->empty()) {
        Badge badge = list->back();
        list->pop_back();
        RemoveNotification(badge);
        SaveNotifications();
    }
}

// One task serves the three delayed removals; type is read only for Delayed::Item, and the other
// callers pass MINION just to fill it.
Platform::Task NotificationManager::RemoveLater(float waitTime, Delayed kind, int key, POCO::Multiplayer::ClassType type) {
    // The badge is looked up by key after the wait, so one added with that key in the meantime is
    // removed, and one already gone is passed over.
    co_yield Platform::WaitForSeconds{waitTime};
    switch (kind) {
        case Delayed::Fragment:
            RemoveFromKind(_fragmentNotifications, key, &FragmentsCollectedNotification::SetId);
            break;
        case Delayed::Inventory:
            RemoveFromKind(_inventoryNotifications, key, &InventoryNotification::SlotPosition);
            break;
        case Delayed::Item:
            if (auto* list = ItemList(type)) RemoveFromKind(*list, key, &MultiplayerItemCollectedNotification::Id);
            break;
    }
}

// ---- per kind ----

void NotificationManager::AddFragmentNotification(std::shared_ptr<FragmentsCollectedNotification> badge) {
    // Zero time means no added delay, but the announcement still comes from the task, not from
    // inside this call.
    AddToKind(_fragmentNotifications, std::move(badge), 0.0f, [this](const FragmentsCollectedNotification& b) { return HoldsKey(_fragmentNotifications, b.SetId, &FragmentsCollectedNotification::SetId); });
}

bool NotificationManager::HasFragmentNotification(int setId) const {
    return HoldsKey(_fragmentNotifications, setId, &FragmentsCollectedNotification::SetId);
}

void NotificationManager::RemoveFragmentNotification(int setId, float waitTime) {
    StartCoroutine(RemoveLater(waitTime, Delayed::Fragment, setId, POCO::Multiplayer::ClassType::MINION));
}

void NotificationManager::AddInventoryNotification(std::shared_ptr<InventoryNotification> badge, float time) {
    AddToKind(_inventoryNotifications, std::move(badge), time, [this](const InventoryNotification& b) { return HoldsKey(_inventoryNotifications, b.SlotPosition, &InventoryNotification::SlotPosition); });
}

bool NotificationManager::HasInventoryNotification(int slotPosition) const {
    return HoldsKey(_inventoryNotifications, slotPosition, &InventoryNotification::SlotPosition);
}

void NotificationManager::RemoveInventoryNotification(int slotPosition, float waitTime) {
    StartCoroutine(RemoveLater(waitTime, Delayed::Inventory, slotPosition, POCO::Multiplayer::ClassType::MINION));
}

void NotificationManager::AddFriendRequestNotification(std::shared_ptr<FriendRequestNotification> badge, float time) {
    AddToKind(_friendRequestNotifications, std::move(badge), time, [this](const FriendRequestNotification& b) { return HoldsKey(_friendRequestNotifications, b.FriendId, &FriendRequestNotification::FriendId); });
}

bool NotificationManager::HasFriendRequestNotification(const std::optional<std::string>& friendId) const {
    // A missing or empty id is never reported as having a badge. The add compares ids directly, so
    // a second request without an id is still dropped as a duplicate.
    if (!HasText(friendId)) return false;
    return HoldsKey(_friendRequestNotifications, friendId, &FriendRequestNotification::FriendId);
}

void NotificationManager::RemoveFriendRequestNotification(const std::optional<std::string>& friendId) {
    RemoveFromKind(_friendRequestNotifications, friendId, &FriendRequestNotification::FriendId);
}

void NotificationManager::AddDailyLoginRewardNotification(std::shared_ptr<DailyLoginRewardNotification> badge, float time) {
    AddToKind(_dailyRewardNotifications, std::move(badge), time, [this](const DailyLoginRewardNotification& b) { return HoldsKey(_dailyRewardNotifications, b.DayIndex, &DailyLoginRewardNotification::DayIndex); });
}

bool NotificationManager::HasDailyRewardNotification(int dayIndex) const {
    // Negative days answer false here, yet the add's own test does compare them: a second badge
    // with day -1 is not stored.
    return dayIndex >= 0 && HoldsKey(_dailyRewardNotifications, dayIndex, &DailyLoginRewardNotification::DayIndex);
}

void NotificationManager::RemoveDailyRewardNotification(int dayIndex) {
    RemoveFromKind(_dailyRewardNotifications, dayIndex, &DailyLoginRewardNotification::DayIndex);
}

void NotificationManager::RemoveAllDailyRewardNotifications() { RemoveAllOfKind(_dailyRewardNotifications); }

void NotificationManager::AddDailyQuestNotification(std::shared_ptr<DailyQuestNotification> badge, float time) {
    // The duplicate test is the public query, which refuses negative indexes, so two badges with
    // index -1 are both stored. Achievements work the same way.
    AddToKind(_dailyQuestNotifications, std::move(badge), time, [this](const DailyQuestNotification& b) { return HasDailyQuestNotification(b.QuestIndex); });
}

bool NotificationManager::HasDailyQuestNotification(int questIndex) const {
    return questIndex >= 0 && HoldsKey(_dailyQuestNotifications, questIndex, &DailyQuestNotification::QuestIndex);
}

void NotificationManager::RemoveDailyQuestNotification(int dailyQuestIndex) {
    // There is no range check on removal: -1 takes the first badge stored with that index.
    RemoveFromKind(_dailyQuestNotifications, dailyQuestIndex, &DailyQuestNotification::QuestIndex);
}

void NotificationManager::AddAchievementNotification(std::shared_ptr<AchievementNotification> badge, float time) {
    AddToKind(_achievementNotifications, std::move(badge), time, [this](const AchievementNotification& b) { return HasAchievementNotification(b.Id); });
}

bool NotificationManager::HasAchievementNotification(int id) const {
    return id >= 0 && HoldsKey(_achievementNotifications, id, &AchievementNotification::Id);
}

void NotificationManager::RemoveAchievementNotification(int id) {
    RemoveFromKind(_achievementNotifications, id, &AchievementNotification::Id);
}

void NotificationManager::AddGuildNotification(std::shared_ptr<GuildNotification> badge, float time) {
    // A badge without an id never counts as a duplicate, because the query answers false for
    // missing or empty text.
    AddToKind(_guildNotifications, std::move(badge), time, [this](const GuildNotification& b) { return HasGuildNotification(b.Id); });
}

bool NotificationManager::HasGuildNotification(const std::optional<std::string>& id) const {
    return HasText(id) && HoldsKey(_guildNotifications, id, &GuildNotification::Id);
}

void NotificationManager::RemoveGuildNotification(const std::optional<std::string>& id) {
    RemoveFromKind(_guildNotifications, id, &GuildNotification::Id);
}

void NotificationManager::RemoveAllGuildNotifications() { RemoveAllOfKind(_guildNotifications); }

// ---- player-against-player items ----

NotificationManager::KindList<MultiplayerItemCollectedNotification>* NotificationManager::ItemList(POCO::Multiplayer::ClassType type) {
    // A non-null result may still point to an absent list, so callers check both or call Ensure.
    // Types without a list give null.
    switch (type) {
        case POCO::Multiplayer::ClassType::MINION: return &_minionNotification;
        case POCO::Multiplayer::ClassType::FORMATION: return &_formationNotification;
        case POCO::Multiplayer::ClassType::UPGRADE: return &_upgradeNotification;
        default: return nullptr;
    }
}

const NotificationManager::KindList<MultiplayerItemCollectedNotification>* NotificationManager::ItemList(
    POCO::Multiplayer::ClassType type) const {
    // The cast only reuses the switch above; the result is const again, so a const caller cannot
    // change the list through it.
    return const_cast<NotificationManager*>(this)->ItemList(type);
}

void NotificationManager::AddItemNotification(std::shared_ptr<MultiplayerItemCollectedNotification> badge) {
    if (badge == nullptr) return;
    // A badge whose type has no list skips the duplicate check and goes to the main list alone,
    // where HasItemNotification does not look.
    if (auto* list = ItemList(badge->ItemType)) {
        Ensure(*list);
        if (HoldsKey(*list, badge->Id, &MultiplayerItemCollectedNotification::Id)) return;
        (*list)->push_back(badge);
    }
    AddNotification(std::move(badge), 0.0f);
}

bool NotificationManager::HasItemNotification(int id, POCO::Multiplayer::ClassType type) const {
    const auto* list = ItemList(type);
    return list != nullptr && HoldsKey(*list, id, &MultiplayerItemCollectedNotification::Id);
}

int NotificationManager::GetItemAmountNotification() const {
    // Upgrades are left out of the sum: 2 minions, 1 formation and 4 upgrades give 3.
    const auto count = [](const KindList<MultiplayerItemCollectedNotification>& list) { return list ? static_cast<int>(list->size()) : 0; };
    return count(_minionNotification) + count(_formationNotification);
}

void NotificationManager::RemoveItemNotification(int id, POCO::Multiplayer::ClassType type, float waitTime) {
    StartCoroutine(RemoveLater(waitTime, Delayed::Item, id, type));
}

void NotificationManager::RemoveAllItemNotification() {
    for (auto* list : {&_minionNotification, &_formationNotification, &_upgradeNotification}) {
        if (!*list) continue;
        // A handler may add item badges while the list is walked; the walk keeps to what was there.
        auto badges = **list;
        // The kind list still holds these badges while OnRemove is raised, so HasItemNotification
        // stays true for them until the loop below.
        for (const auto& badge : badges) RemoveNotification(Badge(badge));
        // Erasing by pointer from the snapshot keeps badges that a handler added meanwhile.
        for (const auto& badge : badges) std::erase((**list), badge);
    }
    SaveNotifications();
}

// ---- the two single slots ----

bool NotificationManager::HasVideoRewardNotification() const {
    // A filled slot is enough; the main list is searched only when the slot is empty.
    if (_videoRewardNotification != nullptr) return true;
    return std::any_of(Notifications.begin(), Notifications.end(),
                       [](const Badge& b) { return dynamic_cast<const VideoRewardNotification*>(b.get()) != nullptr; });
}

void NotificationManager::SetVideoRewardNotification() {
    if (HasVideoRewardNotification()) return;
    if (_videoRewardNotification == nullptr) _videoRewardNotification = std::make_shared<VideoRewardNotification>();
    AddNotification(_videoRewardNotification, 0.0f);
}

void NotificationManager::UnsetVideoRewardNotification() {
    if (HasVideoRewardNotification() && _videoRewardNotification != nullptr) {
        // The slot is still filled while OnRemove is raised, so a handler that asks the manager
        // then is told there is a badge.
        RemoveNotification(Badge(_videoRewardNotification));
        SaveNotifications();
    }
    // The slot is emptied even when the main list no longer had the badge; left filled, it would
    // make SetVideoRewardNotification return without adding one.
    _videoRewardNotification.reset();
}

bool NotificationManager::HasSkillPointNotification() const {
    // Only the main list decides here. The slot may stay filled after its badge was removed, so it
    // proves nothing.
    return std::any_of(Notifications.begin(), Notifications.end(),
                       [](const Badge& b) { return dynamic_cast<const SkillPointNotification*>(b.get()) != nullptr; });
}

void NotificationManager::SetSkillPointNotification() {
    if (HasSkillPointNotification()) return;
    // A slot left from an earlier removal is reused, so the same object is stored again.
    if (_skillPointNotification == nullptr) _skillPointNotification = std::make_shared<SkillPointNotification>();
    AddNotification(_skillPointNotification, 0.0f);
}

void NotificationManager::UnseSkillPointNotification() {
    if (!HasSkillPointNotification()) return;
    RemoveNotification(Badge(_skillPointNotification));
    SaveNotifications();
}

void NotificationManager::RemoveSkillPointNotification() {
    // Matches by exact menu bits and not by type: a badge of another kind with just Boss and Skill
    // qualifies, one with a further bit does not. Only the first match goes.
    auto it = std::find_if(Notifications.begin(), Notifications.end(),
                           [](const Badge& b) { return Bits(b->RelatedMenu) == Bits(Menu::Boss | Menu::Skill); });
    if (it == Notifications.end()) return;
    RemoveNotification(Badge(*it));
    SaveNotifications();
}

}  // namespace Corvane::Notifications
