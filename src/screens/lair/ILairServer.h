#pragma once

#include <memory>
#include <string>

#include "items/UnitType.h"
#include "net/service/RequestCallback.h"

namespace Corvane::Units::Items {
class BossInformation;
}

namespace Corvane::Lair {

// The player actions the lair screens send. Each returns at once; its callback runs only when the
// server accepts (a refusal ends in the request pipeline's own error popup), and never once the
// callback's target object is gone. The player's id is the implementation's.
class ILairServer {
public:
    using Done = Network::Service::RequestCallback<>;
    using BossAnswer = Network::Service::RequestCallback<const std::shared_ptr<Units::Items::BossInformation>&>;

    virtual ~ILairServer() = default;

    virtual void RemoveBoss(int bossId, Done done) = 0;
    virtual void BuyBossSlot(Done done) = 0;
    // The answer's boss, converted to the client model.
    virtual void AddBoss(const std::string& bossName, const Units::UnitType& type, BossAnswer done) = 0;
    virtual void RenameBoss(int bossId, const std::string& newName, Done done) = 0;
    virtual void IncreaseBossRank(int bossId, Done done) = 0;
    virtual void UnlockActiveSkill(int bossId, int skillId, Done done) = 0;
    virtual void UnlockPassiveSkill(int bossId, int skillId, Done done) = 0;
    virtual void UpgradePassiveSkill(int bossId, int skillId, Done done) = 0;
    virtual void SwitchUnlockedActiveSkill(int bossId, int newSkillId, int oldSkillId, Done done) = 0;
    virtual void ResetSkills(int bossId, Done done) = 0;

    // The one installed by the composition root; null in a scene without a server.
    static inline ILairServer* Current = nullptr;
};

}  // namespace Corvane::Lair
