#include "player/model/BossModelExtensionMethods.h"

#include "net/records/config/UnitTypeText.h"
#include "platform/log/LogSink.h"
#include "platform/msgpack/DecodeError.h"

namespace Corvane::Players {

std::shared_ptr<Units::Items::BossInformation> BossModelExtensionMethods::GetBossInformation(
    const POCO::BossModel& bossModel, bool useLocalSkillSlots) {
    auto boss = std::make_shared<Units::Items::BossInformation>();
    boss->Id = bossModel.Id;
    boss->CreationTime = bossModel.CreationTime;
    boss->Name = bossModel.Name.value_or(std::string());
    boss->Rank = bossModel.Rank;
    POCO::UnitType type;
    try {
        type = POCO::UnitTypeText::Parse(bossModel.UnitType);
    } catch (const Platform::MsgPack::DecodeError& error) {
        // A boss whose kind cannot be read keeps no kind rather than failing the whole load.
        Platform::Debug::LogError("boss " + std::to_string(bossModel.Id) + ": " + error.what());
    }
    boss->UnitType.Controller = static_cast<Units::UnitController>(type.Controller);
    boss->UnitType.Race = static_cast<Units::UnitRace>(type.Race);
    boss->UnitType.Class = static_cast<Units::UnitClassNew>(type.Class);
    boss->UnitType.Spec = static_cast<Units::UnitSpec>(type.Spec);
    boss->UnitType.Special = static_cast<Units::UnitSpecial>(type.Special);
    boss->ClassId = static_cast<int>(type.Class);
    boss->SetLuckyCharm(bossModel.LuckyCharm);
    boss->SetDefeatedHeroes(bossModel.DefeatedHeroesLifetime);
    boss->DisplayRankingNotification = bossModel.DisplayRankingNotification;
    if (bossModel.LastRanking) {
        for (const auto& position : *bossModel.LastRanking) {
            if (position) boss->LastRanking.push_back({position->LevelId, position->Position});
        }
    }
    boss->Deleted = bossModel.Deleted;
    if (bossModel.CompletedChaptersIds) boss->CompletedChaptersIds = *bossModel.CompletedChaptersIds;
    // The skills and attributes come from the catalogues: without them a boss from the server would
    // enter a level with no basic attack and never strike.
    std::vector<int> passiveIds;
    std::vector<int> passiveLevels;
    if (bossModel.PassiveSkills) {
        for (const auto& passive : *bossModel.PassiveSkills) {
            if (!passive) continue;
            passiveIds.push_back(passive->Id);
            passiveLevels.push_back(passive->Level);
        }
    }
    boss->SetBasicAttacks();
    boss->SetUnlockedActiveSkills(bossModel.UnlockedActiveSkills ? &*bossModel.UnlockedActiveSkills : nullptr, useLocalSkillSlots);
    boss->SetEquippedActiveSkills();
    boss->SetUnlockedPassiveSkills(&passiveIds, &passiveLevels);
    boss->InitializeExperiences(bossModel.Experience);
    boss->SetUnlockedGuildSkills(bossModel.GuildSkills ? &*bossModel.GuildSkills : nullptr);
    boss->SetAllAttributeValues();
    return boss;
}

}  // namespace Corvane::Players
