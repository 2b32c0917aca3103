/*
 * Answers the item code's questions about the running game by asking the level, player, event and
 * notification code. Where the player, a manager or a running event is absent, the methods that
 * check for it fall back to an empty result, zero, false or doing nothing. Lists are built from
 * current state at each call.
 */
#include "game/GameItemsContext.h"

#include <algorithm>
#include <string>

#include "core/registry/Alias.h"
#include "game/LevelPowerUpChecks.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/events/TimedEventUtil.h"
#include "meta/powerups/PowerUpLookup.h"
#include "player/helpers/RankedUtil.h"
#include "player/handler/PlayerHandler.h"
#include "social/notifications/NotificationManager.h"
#include "ui/WarningHandler.h"

namespace Corvane::Game {

std::optional<Units::Items::CurrentTimedEvent> GameItemsContext::TimedEvent() {
    Events::TimedEvent running;
    if (!Events::TimedEventUtil::TryGetCurrentTimedEvent(running)) return std::nullopt;
    // The kind is converted by number, so both enums must give the same event the same value;
    // reordering one changes the meaning without a compile error.
    return Units::Items::CurrentTimedEvent{static_cast<Units::Items::TimedEventKind>(static_cast<int>(running.EventType)), running.Multiplier};
}

const std::vector<Units::Items::SelectedPowerUp>* GameItemsContext::CurrentLevelPowerUps() {
    // The result points to this member, so each call overwrites what an earlier caller still
    // holds. The pointer itself is never null.
    _powerUps.clear();
    Utils::ConfigAssetHolder* holder = Util::Alias::Holder.Get();
    for (int id : Level::LevelManager::CurrentLevelPowerUpIds.Get()) {
        // Without a config holder every lookup is skipped and the list stays empty; an id that
        // isn't found is left out, so positions needn't match the ids.
        const std::shared_ptr<PowerUps::PowerUpAsset> powerUp = holder != nullptr ? PowerUps::PowerUpLookup::GetPowerUpById(*holder, id) : nullptr;
        if (!powerUp) continue;
        // Converted by number too, so these two enums must stay aligned as well.
        _powerUps.push_back({static_cast<Units::Items::LevelPowerUpKind>(static_cast<int>(powerUp->Type)), powerUp->Multiplier});
    }
    return &_powerUps;
}

const Units::Items::PowerUpLevel* GameItemsContext::CurrentLevel() { return LevelPowerUpChecks::Current(); }

void GameItemsContext::OnBossExperienceLeveledUp() { Level::LevelManager::BossExperienceLeveledUp = true; }

bool GameItemsContext::HasSkillPointNotification() {
    auto* notifications = Notifications::NotificationManager::Instance();
    return notifications != nullptr && notifications->HasNotification(Notifications::Menu::Skill);
}

void GameItemsContext::SetSkillPointNotification() {
    if (auto* notifications = Notifications::NotificationManager::Instance()) notifications->SetSkillPointNotification();
}

void GameItemsContext::Warning(std::string_view text, float duration, bool skipAnimation) {
    if (UI::WarningHandler* line = UI::WarningHandler::Instance()) line->Warning(std::string(text), duration, skipAnimation);
}

void GameItemsContext::RemoveInventoryItem(const Units::Items::InventoryItem& item) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) return;
    player->Inventory.RemoveItem(item);
}

std::vector<GameItemsContext::BossInformation*> GameItemsContext::PlayerBosses() {
    std::vector<BossInformation*> bosses;
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) return bosses;
    // One entry per slot, null for a cleared one, so an index here is the slot number. The
    // pointers are borrowed from the player.
    for (const auto& boss : player->Bosses) bosses.push_back(boss.get());
    return bosses;
}

int GameItemsContext::UnlockedBossSlots() {
    const Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->UnlockedBossSlots : 0;
}

void GameItemsContext::ApplyRankedRewardsVisual(const BossInformation& boss, Units::Items::ModelEquipmentSwitcher* switcher,
                                                const Units::UnitType& type, bool onlyFlag) {
    Players::RankedUtil::ApplyRankedRewardsVisual(boss, switcher, type, onlyFlag);
}

void GameItemsContext::ClearPlayerBoss(int slot) {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    // The sign is tested before the cast, which would turn a negative slot into a huge index.
    if (player == nullptr || slot < 0 || static_cast<std::size_t>(slot) >= player->Bosses.size()) return;
    // Empties the slot without erasing it: clearing slot 1 of 3 leaves three slots, and slot 2
    // keeps its number.
    player->Bosses[static_cast<std::size_t>(slot)].reset();
}

}  // namespace Corvane::Game
