#pragma once

#include "screens/lair/ILairServer.h"

namespace Corvane::Lair {

// The lair's actions through the player service, for the loaded player. Without a service or a
// player nothing is sent and nothing is called back.
class LairServer final : public ILairServer {
public:
    void RemoveBoss(int bossId, Done done) override;
    void BuyBossSlot(Done done) override;
    void AddBoss(const std::string& bossName, const Units::UnitType& type, BossAnswer done) override;
    void RenameBoss(int bossId, const std::string& newName, Done done) override;
    void IncreaseBossRank(int bossId, Done done) override;
    void UnlockActiveSkill(int bossId, int skillId, Done done) override;
    void UnlockPassiveSkill(int bossId, int skillId, Done done) override;
    void UpgradePassiveSkill(int bossId, int skillId, Done done) override;
    void SwitchUnlockedActiveSkill(int bossId, int newSkillId, int oldSkillId, Done done) override;
    void ResetSkills(int bossId, Done done) override;
};

}  // namespace Corvane::Lair
