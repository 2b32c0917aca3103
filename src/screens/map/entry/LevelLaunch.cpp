/*
 * Carries out the last steps before a level starts, from the hire check to the opened game scene.
 * The methods are static and keep nothing of their own: the hired boss is stored on the boss
 * object, and the power-ups go to LevelManager just before the scene opens. OpenLevel gathers the
 * choices into one entry, then takes either the guild raid start or the normal server call, both
 * of which receive the same scene-opening callback.
 */
#include "screens/map/entry/LevelLaunch.h"

#include <algorithm>
#include <string>

#include "core/collections/EnumCache.h"
#include "core/registry/Alias.h"
#include "items/bosses/HiredBossInformation.h"
#include "level/flow/scene/LevelManager.h"
#include "net/service/PlayerService.h"
#include "player/helpers/CampaignLevel.h"
#include "player/helpers/LevelUtil.h"
#include "player/model/BossForHireExtensionMethods.h"
#include "player/model/Player.h"
#include "player/platform/CVAnalytics.h"
#include "platform/log/LogSink.h"
#include "screens/map/entry/IGuildRaidEntry.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIStateMachine.h"
#include "units/npc/MinigamesConfigurationAsset.h"

namespace Corvane::GUI::Entry {

// Progression is searched for a level id, not a campaign number, so the unlock level 5 is first
// turned into its id. A player whose progression lacks that id gets false, however many other
// levels it holds.
bool LevelLaunch::BossForHireUnlocked(const Players::Player& player) {
    const int level = Players::CampaignLevel::Id(BossForHireUnlockLevel);
    return std::find(player.Progression.begin(), player.Progression.end(), level) != player.Progression.end();
}

// The -1 for a missing configuration is kept apart from a price of 0 here. OpenLevel clamps it, so
// callers that use the value directly must handle the negative case themselves.
int LevelLaunch::CrawlingDragonLevelCost(const Level::Level& level) {
    const auto config = Util::Alias::Get<Units::MinigamesConfigurationAsset>();
    return config ? config->TicketsOfLevel(level.Id) : -1;
}

void LevelLaunch::RetrieveBossesForHire(const Platform::Object* owner, const Players::Player& player,
                                        const Units::Items::BossInformation& boss,
                                        std::function<void(std::vector<std::shared_ptr<POCO::BossForHire>>)> answered) {
    auto* service = Assets::Scripts::Service::PlayerService::Instance();
    if (service == nullptr) {
        // This answer arrives before the method returns, while the service's answer comes through
        // a callback. Callers must have their state ready before they call, and `answered` must
        // hold a function.
        answered({});
        return;
    }
    service->RetrieveBossesForHire(
        player.Id, boss.Id,
        {owner, [answered = std::move(answered)](const std::shared_ptr<POCO::Boss::BossForHireList>& answer) {
             std::vector<std::shared_ptr<POCO::BossForHire>> bosses;
             // A null answer or one without a list still reports, with an empty vector, so the
             // road can go on without a hired boss.
             if (answer && answer->Bosses) {
                 for (const auto& offered : *answer->Bosses) {
                     if (offered) bosses.push_back(offered);
                 }
             }
             answered(std::move(bosses));
         }},
        nullptr);
}

// The ally travels only on the boss object. OpenLevel puts nothing about it into the entry, so
// this has to run before whatever reads HiredBoss for the level.
void LevelLaunch::TakeHiredBoss(Units::Items::BossInformation* boss, const std::shared_ptr<POCO::BossForHire>& hired,
                                bool admitted) {
    if (boss == nullptr) return;
    boss->HiredBoss.reset();
    if (!hired || !admitted) return;
    // The ally fights as its owner built it: kind, equipment, skills and experience.
    boss->HiredBoss = Players::BossForHireExtensionMethods::GetHiredBossInformation(*hired);
}

// Each power-up sends three design events, plus one sink event when its currency is known. The
// pointers are dereferenced unchecked, so the list must hold no nulls.
void LevelLaunch::ReportUsedPowerUps(const Units::Items::BossInformation* boss,
                                     const std::vector<const PowerUps::PowerUpAsset*>& powerUps) {
    using Analytics::CVAnalytics;
    using Analytics::CVAnalyticsEventType;
    // Without a boss the class is an empty string, and the events are still sent.
    const std::string bossClass =
        boss != nullptr ? std::string(Utils::EnumCache<Units::UnitClassNew>::String(boss->UnitType.Class)) : std::string();
    for (const PowerUps::PowerUpAsset* powerUp : powerUps) {
        const std::string type(Utils::EnumCache<PowerUps::PowerUpType>::String(powerUp->Type));
        CVAnalytics::CustomEvent("Level - General", "UsedPowerUp", type, CVAnalyticsEventType::Design, true);
        CVAnalytics::CustomEvent("PowerUp - General", "UsedPowerUp", type, CVAnalyticsEventType::Design, true);
        CVAnalytics::CustomEvent("PowerUp - General", type, bossClass, CVAnalyticsEventType::Design, true);
        // The currency type picks the sink: 2 reports to the hard currency, 1 to the soft one, and
        // other values report no sink. A power-up with CurrencyType 2 and Price 30 gives one
        // HardCurrency sink of 30 on top of its design events.
        if (powerUp->CurrencyType == 2) {
            CVAnalytics::CustomEvent("HardCurrency - Sink", "PowerUp - " + type, static_cast<float>(powerUp->Price),
                                     CVAnalyticsEventType::ResourceSink, true);
        } else if (powerUp->CurrencyType == 1) {
            CVAnalytics::CustomEvent("SoftCurrency - Sink", "PowerUp - " + type, static_cast<float>(powerUp->Price),
                                     CVAnalyticsEventType::ResourceSink, true);
        }
    }
}

void LevelLaunch::OpenLevel(const Level::Level& level, const Units::Items::BossInformation& boss,
                            const std::vector<const PowerUps::PowerUpAsset*>& powerUps, std::function<bool()> stillWanted) {
    Players::LevelUtil::LevelEntry entry;
    entry.LevelId = level.Id;
    std::vector<Level::LevelPowerUpType> types;
    for (const PowerUps::PowerUpAsset* powerUp : powerUps) {
        entry.PowerUpIds.push_back(powerUp->Id);
        // The cast goes through the number, so the two power-up enums must keep equal values for
        // the same power-up. Reordering one of them alone would start the level with the wrong
        // effects.
        types.push_back(static_cast<Level::LevelPowerUpType>(static_cast<int>(powerUp->Type)));
    }
    // -1 stands for no potion equipped, in the normal entry and in the guild raid start alike.
    entry.EquipedPotionId = boss.EquipedPotion ? boss.EquipedPotion->Id : -1;
    entry.LuckyCharmSelected = Level::LevelManager::LuckyCharmAmmountSelected;
    // Any level the minigames configuration prices costs its tickets, whatever its playthrough.
    entry.TicketPrice = std::max(CrawlingDragonLevelCost(level), 0);
    // The callback gets its own copies of the ids and types, since it may run after this method
    // has returned and the local entry is gone. For a level without a price, the clamp above has
    // turned -1 into 0 tickets.
    const std::vector<int> powerUpIds = entry.PowerUpIds;
    auto openScene = [stillWanted = std::move(stillWanted), types, powerUpIds] {
        // The question is asked when the callback runs, not when the level is requested, so a road
        // abandoned during the wait opens no scene and leaves LevelManager's power-ups as they
        // were.
        if (stillWanted && !stillWanted()) return;
        // Both power-up lists are set before the state opens, so the game scene finds this level's
        // choices and not those of the level before.
        Level::LevelManager::SetPowerUps(types);
        Level::LevelManager::CurrentLevelPowerUpIds = powerUpIds;
        if (UI::CVUIStateMachine* machine = UI::CVUIStateMachine::Instance()) machine->OpenState(UI::CVUIPanelType::GameSceneState);
    };
    // A guild raid level is started for the player's guild: its finish is paid for that start only.
    if (level.GetIsGuildRaidLevel()) {
        if (IGuildRaidEntry* guild = IGuildRaidEntry::Current) {
            guild->StartPlayGuildRaid(entry.LevelId, entry.EquipedPotionId, entry.PowerUpIds, entry.LuckyCharmSelected,
                                      std::move(openScene));
        } else {
            Platform::Debug::LogError("LevelLaunch: no guild client to start the guild raid level " + std::to_string(level.Id));
        }
        // A guild raid level ends here with or without a guild client. Falling through would also
        // open it as a normal level.
        return;
    }
    // The level is opened on the server before its scene: its end is reported for the level played.
    Players::LevelUtil::PlayCurrentLevelInstantly(entry, std::move(openScene));
}

}  // namespace Corvane::GUI::Entry
