/*
 * Works out where the new rank starts in the experience table, rewrites the boss in place, then
 * sends the request and the analytics events. Each refusal comes before the first write to the
 * boss, so a false result leaves it as it was. A new check belongs in that first part too.
 */
#include "screens/lair/BossRankUp.h"

#include <algorithm>

#include "meta/vip/VIPClientUtil.h"
#include "player/helpers/BossUtil.h"
#include "app/LoaderHandler.h"
#include "core/registry/Alias.h"
#include "core/registry/LocalPrefsUtils.h"
#include "items/config/PlayerAndBossConfigurationAsset.h"
#include "items/formulas/ValuesUtil.h"
#include "platform/log/LogSink.h"
#include "player/platform/CVAnalytics.h"
#include "screens/lair/LairPlayer.h"
#include "screens/lair/ILairServer.h"
#include "units/skills/BossClass.h"
#include "units/skills/SkillCollectionAsset.h"

namespace Corvane::Lair {

bool BossRankUp::Apply(Units::Items::BossInformation& boss, Network::Service::RequestCallback<> answered) {
    const auto config = Util::Alias::Get<Configuration::PlayerAndBossConfigurationAsset>();
    if (config == nullptr) return false;
    // With a RankCap of 5, rank 4 becomes 5 and rank 5 stays 5. A negative cap counts as 0, since
    // clamp needs an upper bound no lower than its lower one.
    const int rank = std::clamp(boss.Rank + 1, 0, std::max(config->RankCap, 0));
    // If LevelsPerRank were 10, rank 3 would start at entry 30, and the table would need at least
    // 31 entries to pass the check below.
    const std::size_t entry = static_cast<std::size_t>(rank) * Units::Items::BossInformation::LevelsPerRank;
    if (entry >= config->ExperienceLevels.size()) {
        Platform::Debug::LogError("Rank-up refused: rank " + std::to_string(rank) +
                                  " starts past the experience table");
        return false;
    }
    // The level comes from the entry's experience, not from its index; a result below 1 means that
    // no level was found.
    const int level = Units::Items::ValuesUtil::GetExperienceLevel(config->ExperienceLevels[entry].MinAccumulatedExperience);
    if (level < 1) {
        Platform::Debug::LogError("Rank-up refused: no level holds the first experience of rank " + std::to_string(rank));
        return false;
    }
    boss.Rank = rank;
    boss.SetExperienceLevel(level);
    boss.SetExperience(0);
    boss.SetLuckyCharm(Players::BossUtil::CalculateMaxLuckyCharm(level, VIP::VIPClientUtil::GetPlayerVipTierConfig()));
    // This must run before the lists are cleared, because the equipped list is what names the
    // skills whose stored preferences are removed.
    for (const auto* skill : boss.EquippedActiveSkills) {
        if (skill != nullptr) Utils::LocalPrefsUtils::RemoveSkill(skill->Id, boss.Id);
    }
    boss.EquippedActiveSkills.clear();
    boss.UnlockedActiveSkills.clear();
    boss.UnlockedPassiveSkills.clear();
    // A class other than Archer or Mage is treated as Warrior, both for the initial skill and for
    // the analytics key.
    Units::BossClass bossClass = Units::BossClass::Warrior;
    if (boss.UnitType.Class == Units::UnitClassNew::Archer) bossClass = Units::BossClass::Archer;
    if (boss.UnitType.Class == Units::UnitClassNew::Mage) bossClass = Units::BossClass::Mage;
    // Without a collection or an initial skill the lists stay empty and the rank-up still goes on.
    if (const auto skills = Util::Alias::Get<Units::SkillCollectionAsset>()) {
        if (const auto* initial = skills->GetInitialSkill(bossClass)) {
            boss.EquippedActiveSkills.push_back(initial);
            boss.UnlockedActiveSkills.push_back(initial);
        }
    }
    if (auto* loader = App::LoaderHandler::Instance()) loader->Show();
    if (auto* server = ILairServer::Current) {
        server->IncreaseBossRank(boss.Id, std::move(answered));
    }
    const std::string newRank = std::to_string(rank);
    auto* player = LairPlayer::Get();
    // An administrator's rank-up is reported as one event, another player's as two: one under Any
    // and one under the class.
    if (player != nullptr && player->IsAdministrator) {
        Analytics::CVAnalytics::MultiplayerCustomEvent("BossRankUp", "AdmRankUp", newRank);
    } else {
        Analytics::CVAnalytics::MultiplayerCustomEvent("BossRankUp", "Any", newRank);
        const char* classKey = bossClass == Units::BossClass::Mage     ? "Mage"
                               : bossClass == Units::BossClass::Archer ? "Archer"
                                                                       : "Warrior";
        Analytics::CVAnalytics::MultiplayerCustomEvent("BossRankUp", classKey, newRank);
    }
    return true;
}

}  // namespace Corvane::Lair
