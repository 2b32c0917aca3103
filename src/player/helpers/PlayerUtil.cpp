#include "player/helpers/PlayerUtil.h"

#include "core/registry/Alias.h"
#include "net/records/config/GuildSkillUtil.h"
#include "player/handler/PlayerHandler.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Players {

int PlayerUtil::GetPlayerGuildSkillLevel(const Player& player, const std::vector<int>& thresholds) {
    if (!player.Guild() || !player.GuildSkillData) return 0;
    // A catalogue with no levels gives the player none, not the first one.
    if (thresholds.empty()) return -1;
    const int contribution = player.GuildSkillData->TrophiesLifeTimeContribuition;
    for (std::size_t i = 0; i < thresholds.size(); ++i) {
        if (contribution < thresholds[i]) return static_cast<int>(i);
    }
    // Past every threshold the level stays at the last position: the last threshold marks where the
    // top level's range ends, not a level of its own.
    return static_cast<int>(thresholds.size()) - 1;
}

int PlayerUtil::GetPlayerGuildSkillLevel(const Player& player) {
    const auto skills = Util::Alias::Get<Units::SkillCollectionAsset>();
    return GetPlayerGuildSkillLevel(player, skills ? skills->GuildSkillTotalContribuitionPerLevel : std::vector<int>{});
}

void PlayerUtil::ShouldResetPlayerGuildskillProgress(Player& player, const std::string& newGuildId) {
    if (!player.Guild() || !player.GuildSkillData) return;
    POCO::Player::GuildSkillUtil::ApplyGuildChange(*player.GuildSkillData, newGuildId);
}

void PlayerUtil::SetLastTimePlayedOfPlaythroughLevel(Player& player, int levelId, Platform::DateTime when) {
    for (const auto& played : player.PlayedLevels) {
        if (played && played->LevelId == levelId) {
            played->LastTimePlayed = when;
            return;
        }
    }
    auto played = std::make_shared<POCO::Player::PlayedLevel>();
    played->LevelId = levelId;
    played->LastTimePlayed = when;
    player.PlayedLevels.push_back(std::move(played));
}

int PlayerUtil::GetPotionQuantityById(int id) {
    const PlayerHandler* handler = PlayerHandler::Instance();
    return handler != nullptr && handler->Player ? handler->Player->PotionQuantity(id) : 0;
}

void PlayerUtil::SelectBoss(Player& player, int bossIndex) {
    if (bossIndex < 0 || static_cast<std::size_t>(bossIndex) >= player.Bosses.size()) return;
    if (UnregisterBossLevelUp) UnregisterBossLevelUp();
    player.SetCurrentBoss(player.Bosses[static_cast<std::size_t>(bossIndex)]);
    if (RegisterBossLevelUp) RegisterBossLevelUp();
}

}  // namespace Corvane::Players
