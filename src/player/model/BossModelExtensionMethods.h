#pragma once

#include <memory>
#include <string>

#include "items/bosses/BossInformation.h"
#include "net/records/config/BossModel.h"

namespace Corvane::Players {

// The server's boss record as the client's boss. Builds a new boss and keeps nothing.
class BossModelExtensionMethods {
public:
    static std::shared_ptr<Units::Items::BossInformation> GetBossInformation(const POCO::BossModel& bossModel,
                                                                             bool useLocalSkillSlots);
    // Fills a boss's equipment set from the records of what it wears, with the pieces' definitions
    // from the item catalogue; no list leaves the set empty.
    // The client's boss as a server record, for the local mock's copy of the player: none for a boss
    // without a kind. Its unlocked active skills, ranking and chapters are not written.
    static std::shared_ptr<POCO::BossModel> GetBossModel(const Units::Items::BossInformation* bossInformation);
    static void FillEquipments(Units::Items::Equipments& equipments, const Wire::List<std::shared_ptr<POCO::Item>>& records,
                               int level, int bossId, bool isPlayerBoss);
    // The title text key of a record's title id, from the configured boss titles (the first of that
    // id); an id without a title, or no configuration, shows as a quest monster.
    static std::string TitleKey(int titleId);
};

}  // namespace Corvane::Players
