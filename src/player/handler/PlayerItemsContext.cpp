#include "player/handler/PlayerItemsContext.h"

#include "core/util/TimeUtil.h"
#include "net/records/vip_offers/VipTiers.h"
#include "player/HolderAssetRows.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/PlayerUtil.h"

namespace Corvane::Players {
namespace {

PlayerItemsContext& Context() {
    static PlayerItemsContext context;
    return context;
}

}  // namespace

void PlayerItemsContext::Install() { Units::Items::IItemsPlayerContext::Current = &Context(); }

void PlayerItemsContext::Release() {
    if (Units::Items::IItemsPlayerContext::Current == &Context()) Units::Items::IItemsPlayerContext::Current = nullptr;
}

PlayerItemsContext::BossInformation* PlayerItemsContext::CurrentBoss() {
    Player* player = PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->CurrentBoss() : nullptr;
}

PlayerItemsContext::BossInformation* PlayerItemsContext::BossById(int bossId) {
    Player* player = PlayerHandler::CurrentPlayer();
    if (player == nullptr) return nullptr;
    for (const auto& boss : player->Bosses) {
        if (boss && boss->Id == bossId) return boss.get();
    }
    return nullptr;
}

std::vector<Units::Items::FriendBonusTier> PlayerItemsContext::FriendBonuses() {
    std::vector<Units::Items::FriendBonusTier> tiers;
    if (!Utils::ConfigAssetHolder::HasInstance()) return tiers;
    auto bonuses = Utils::ConfigAssetHolder::Instance()->Get<Players::FriendBonuses>();
    if (bonuses == nullptr) return tiers;
    for (const auto& bonus : bonuses->Bonuses) {
        tiers.push_back({bonus.FriendsRequired, bonus.SoftCurrencyMultiplier, bonus.ExperienceMultiplier});
    }
    return tiers;
}

float PlayerItemsContext::VipPercentage(Units::Items::VipPercent kind) {
    using Units::Items::VipPercent;
    const Player* player = PlayerHandler::CurrentPlayer();
    const auto& programme = Player::VipProgramme;
    if (player == nullptr || !programme) return 0.0f;
    const POCO::VIP::VipTierConfig* tier =
        POCO::VIP::VipTiers::TierOf(*programme, POCO::VIP::VipTiers::Level(*programme, player->VipData.get()));
    if (tier == nullptr || !tier->PermanentRewards) return 0.0f;
    const POCO::VIP::VipPermanentRewardBundle& rewards = *tier->PermanentRewards;
    switch (kind) {
        case VipPercent::SoftCurrencyPack: return rewards.SoftCurrencyPackAmmountMultiplier;
        case VipPercent::HardCurrencyPack: return rewards.HardCurrencyPackAmmountMultiplier;
        case VipPercent::BossSlotPrice: return rewards.BossSlotPriceMultiplier;
        case VipPercent::RenameBossPrice: return rewards.RenameBossPriceMultiplier;
        case VipPercent::SwitchSkillPrice: return rewards.SwitchSkillPriceMultiplier;
        case VipPercent::ResetSkillPrice: return rewards.ResetSkillPriceMultiplier;
        case VipPercent::PotionPrice: return rewards.PotionPriceMultiplier;
        case VipPercent::BoostersPrice: return rewards.BoostersPriceMultiplier;
        case VipPercent::InventoryUpgradePrice: return rewards.InvetoryUpgradePriceMultiplier;
    }
    return 0.0f;
}

int PlayerItemsContext::FriendCount() {
    const Player* player = PlayerHandler::CurrentPlayer();
    return player != nullptr ? static_cast<int>(player->FriendIds.size()) : 0;
}

int PlayerItemsContext::PlayerExperienceLevel() {
    const Player* player = PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->ExperienceLevel() : 1;
}

int PlayerItemsContext::GuildSkillLevel() {
    const Player* player = PlayerHandler::CurrentPlayer();
    return player != nullptr ? PlayerUtil::GetPlayerGuildSkillLevel(*player) : 0;
}

int PlayerItemsContext::MineralQuantity(int mineralId) {
    const Player* player = PlayerHandler::CurrentPlayer();
    return player != nullptr ? player->MineralQuantity(mineralId) : 0;
}

std::optional<int> PlayerItemsContext::MineralFragmentQuantity(int fragmentId) {
    const Player* player = PlayerHandler::CurrentPlayer();
    if (player == nullptr) return std::nullopt;
    return player->MineralFragmentQuantity(fragmentId);
}

Platform::DateTime PlayerItemsContext::ServerNow() { return Utils::TimeUtil::ServerNow(); }

int PlayerItemsContext::MultiplayerLeague() {
    const Player* player = PlayerHandler::CurrentPlayer();
    return player != nullptr && player->MultiplayerData != nullptr ? player->MultiplayerData->League : NoMultiplayerLeague;
}

void PlayerItemsContext::HandleAchievements() {
    if (PlayerHandler* handler = PlayerHandler::Instance()) handler->HandleAchievements();
}

}  // namespace Corvane::Players
