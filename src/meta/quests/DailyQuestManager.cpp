/*
 * Keeps daily quest progress as records on the current player. Reports enter through
 * UpdateDailyQuest, which picks a quest by type, and go on to UpdateDailyQuestById, which drops
 * them unless the quest is available and not yet collectable, then writes the record and raises
 * the callbacks. Collecting zeroes the count and stamps the time, and that stamp makes the quest
 * unavailable while it rests. The checks build on each other: collectable implies available, and
 * available implies a quest, a player and a clock, so the writing methods dereference these
 * without testing again.
 */
#include "meta/quests/DailyQuestManager.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>

#include "core/registry/Alias.h"
#include "core/registry/IServerClock.h"
#include "items/ItemsConfig.h"
#include "meta/HolderAssetRows.h"
#include "meta/quests/DailyQuestLookup.h"
#include "net/records/quests_stats/CollectedDailyQuest.h"
#include "player/handler/IPlayerUpkeep.h"
#include "player/handler/PlayerHandler.h"
#include "platform/time/TimeSpan.h"
#include "ui/ITutorialProgress.h"

namespace Corvane::DailyQuests {

namespace {

const DailyQuestAsset* QuestById(int questId) {
    const Utils::ConfigAssetHolder* holder = Units::Items::ItemsConfig::Holder();
    return holder != nullptr ? DailyQuestLookup::DailyQuestById(*holder, questId) : nullptr;
}

// An empty result marks a missing clock, and the callers then report the quest as neither
// collected nor available.
std::optional<Platform::DateTime> Now() {
    Util::IServerClock* clock = Util::Alias::Manager<Util::IServerClock>().Get();
    if (clock == nullptr) return std::nullopt;
    return clock->ServerDateSkewed();
}

// Fewer than 24 whole hours from the collection to now; a collection ahead of now is recent.
bool CollectedRecently(const POCO::CollectedDailyQuest& record, Platform::DateTime now) {
    // Days() counts whole days: 23 h 59 min gives 0 and is recent, 24 h gives 1 and is not, and a
    // negative span stays below 1.
    return (now - record.LastTimeCollected).Days() < 1;
}

int Target(const DailyQuestAsset& quest) { return quest.TargetQuantity; }

// The advanced count: the smaller of the sum and the target, the sum taken wide and held at the int range,
// where a wrapped sum would drop a quest's progress far below zero.
int Advanced(int quantity, int added, int target) {
    // With 4 done, 3 added and a target of 5, the wide sum 7 is cut to 5.
    const std::int64_t sum = std::min<std::int64_t>(std::int64_t{quantity} + added, target);
    return static_cast<int>(std::max<std::int64_t>(sum, std::numeric_limits<int>::min()));
}

}  // namespace

// Null both when nothing is installed and when the installed object is another implementation, so
// callers test the result.
DailyQuestManager* DailyQuestManager::Instance() { return dynamic_cast<DailyQuestManager*>(IDailyQuestManager::Current); }

bool DailyQuestManager::IsDailyQuestCollected(int questId) const {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const auto now = Now();
    if (QuestById(questId) == nullptr || player == nullptr || !now) return false;
    const POCO::CollectedDailyQuest* record = player->CollectedDailyQuestById(questId);
    return record != nullptr && CollectedRecently(*record, *now);
}

bool DailyQuestManager::FeatureUnlocked(POCO::DailyQuestRequirement requirement) const {
    UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    // Without the tutorial manager every feature is open, as the tutorials' interface says.
    if (tutorials == nullptr) return static_cast<int>(requirement) >= 0 && static_cast<int>(requirement) <= 7;
    // Switching on the plain number lets a value outside 0 to 7 reach the default and count as
    // locked, as it does without tutorials.
    switch (static_cast<int>(requirement)) {
        case 0: return tutorials->CraftingUnlocked();
        case 1: return tutorials->ShopUnlocked();
        case 2: return tutorials->RaidUnlocked();
        case 3: return tutorials->BossForHireUnlocked();
        case 4: return tutorials->GuildUnlocked();
        case 5: return tutorials->GlobalWarUnlocked();
        case 6: return tutorials->DailyMissionsUnlocked();
        case 7: return tutorials->GuildRaidUnlocked();
        default: return false;
    }
}

bool DailyQuestManager::IsDailyQuestAvailable(int questId) const {
    UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    // A missing tutorial manager skips this gate instead of closing it.
    if (tutorials != nullptr && !tutorials->DailyMissionsUnlocked()) return false;
    const DailyQuestAsset* quest = QuestById(questId);
    if (quest == nullptr) return false;
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    const auto now = Now();
    if (player == nullptr || !now) return false;
    const POCO::CollectedDailyQuest* record = player->CollectedDailyQuestById(questId);
    if (record != nullptr && CollectedRecently(*record, *now)) return false;
    return FeatureUnlocked(quest->Requirement);
}

bool DailyQuestManager::IsDailyQuestCollectable(int questId) const {
    if (!IsDailyQuestAvailable(questId)) return false;
    // Available means a quest, a player and a clock, and no recent collection.
    const DailyQuestAsset* quest = QuestById(questId);
    const POCO::CollectedDailyQuest* record = Players::PlayerHandler::CurrentPlayer()->CollectedDailyQuestById(questId);
    // Without a record nothing has been reported yet, so even a quest with a target of 0 needs a
    // first report before it can be collected.
    return record != nullptr && record->Quantity >= Target(*quest);
}

float DailyQuestManager::GetDailyQuestProgression(int questId) const {
    const DailyQuestAsset* quest = QuestById(questId);
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (quest == nullptr || player == nullptr) return 0.0f;
    const POCO::CollectedDailyQuest* record = player->CollectedDailyQuestById(questId);
    if (record == nullptr) return 0.0f;
    // A target of 0 is reached at once: its quest is collectable, where 0 of 0 would be no number.
    if (Target(*quest) == 0) return 1.0f;
    // Both counts become floats before the division: 3 of 4 gives 0.75, where integers would give
    // 0.
    return std::min(1.0f, static_cast<float>(record->Quantity) / static_cast<float>(Target(*quest)));
}

void DailyQuestManager::CollectDailyQuest(int questId) {
    if (!IsDailyQuestCollectable(questId)) return;
    POCO::CollectedDailyQuest* record = Players::PlayerHandler::CurrentPlayer()->CollectedDailyQuestById(questId);
    record->Quantity = 0;
    // This stamp starts the rest. It is written after the collectable check, which would fail once
    // the stamp is recent.
    record->LastTimeCollected = *Now();
}

void DailyQuestManager::UpdateDailyQuestById(int questId, int quantity) {
    const DailyQuestAsset* quest = QuestById(questId);
    if (quest == nullptr || !IsDailyQuestAvailable(questId) || IsDailyQuestCollectable(questId)) return;
    // The asset is copied: a listener may reload the catalogue.
    const DailyQuestAsset asset = *quest;
    Players::Player& player = *Players::PlayerHandler::CurrentPlayer();
    POCO::CollectedDailyQuest* record = player.CollectedDailyQuestById(questId);
    if (record != nullptr) {
        record->Quantity = Advanced(record->Quantity, quantity, Target(asset));
    } else {
        auto created = std::make_shared<POCO::CollectedDailyQuest>();
        created->QuestId = questId;
        created->Quantity = Advanced(0, quantity, Target(asset));
        created->Requirement = asset.Requirement;
        created->Type = asset.Type;
        // The earliest date lies far more than a day back, so a quest that was never collected
        // does not count as resting.
        created->LastTimeCollected = Platform::DateTime::MinValue;
        player.DailyQuests.push_back(created);
    }
    // The quest was not collectable on entry, so a true result means this very report reached the
    // target; later reports are dropped above and cannot announce the completion twice.
    if (IsDailyQuestCollectable(questId)) {
        if (Players::IPlayerUpkeep* badges = Players::IPlayerUpkeep::Current) badges->SetDailyQuestNotification(questId, true);
        OnDailyQuestCompleted.Call(asset);
    }
    OnDailyQuestUpdated.Call(asset);
}

void DailyQuestManager::UpdateDailyQuest(POCO::DailyQuestType type, int quantity) {
    const Utils::ConfigAssetHolder* holder = Units::Items::ItemsConfig::Holder();
    const auto quests = holder != nullptr ? holder->Get<Slots::DailyQuests>() : nullptr;
    if (!quests) return;
    for (const DailyQuestAsset& quest : *quests) {
        if (quest.Type == type) {
            // The return right after this call keeps one report to one quest, and the loop does
            // not touch the list again once listeners have run.
            UpdateDailyQuestById(quest.Id, quantity);
            return;
        }
    }
}

}  // namespace Corvane::DailyQuests
