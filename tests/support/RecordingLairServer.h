#pragma once

#include <memory>
#include <string>
#include <vector>

#include "items/bosses/BossInformation.h"
#include "screens/lair/ILairServer.h"

namespace TestSupport {

// The lair's server actions, recorded; each held callback answers when the test says so.
class RecordingLairServer : public Corvane::Lair::ILairServer {
public:
    struct Call {
        std::string Action;
        int BossId = 0;
        int SkillId = 0;
        int OtherSkillId = 0;
        std::string Name;
        Corvane::Units::UnitType Type;
        Done Answer;
        BossAnswer BossDone;
    };
    std::vector<Call> Calls;

    void RemoveBoss(int bossId, Done done) override { Calls.push_back({"remove_boss", bossId, 0, 0, {}, {}, std::move(done), {}}); }
    void BuyBossSlot(Done done) override { Calls.push_back({"buy_boss_slot", 0, 0, 0, {}, {}, std::move(done), {}}); }
    void AddBoss(const std::string& bossName, const Corvane::Units::UnitType& type, BossAnswer done) override {
        Calls.push_back({"add_boss", 0, 0, 0, bossName, type, {}, std::move(done)});
    }
    void RenameBoss(int bossId, const std::string& newName, Done done) override {
        Calls.push_back({"rename_boss", bossId, 0, 0, newName, {}, std::move(done), {}});
    }
    void IncreaseBossRank(int bossId, Done done) override { Calls.push_back({"increase_boss_rank", bossId, 0, 0, {}, {}, std::move(done), {}}); }
    void UnlockActiveSkill(int bossId, int skillId, Done done) override {
        Calls.push_back({"unlock_active_skill", bossId, skillId, 0, {}, {}, std::move(done), {}});
    }
    void UnlockPassiveSkill(int bossId, int skillId, Done done) override {
        Calls.push_back({"unlock_passive_skill", bossId, skillId, 0, {}, {}, std::move(done), {}});
    }
    void UpgradePassiveSkill(int bossId, int skillId, Done done) override {
        Calls.push_back({"upgrade_passive_skill", bossId, skillId, 0, {}, {}, std::move(done), {}});
    }
    void SwitchUnlockedActiveSkill(int bossId, int newSkillId, int oldSkillId, Done done) override {
        Calls.push_back({"switch_unlocked_active_skill", bossId, newSkillId, oldSkillId, {}, {}, std::move(done), {}});
    }
    void ResetSkills(int bossId, Done done) override { Calls.push_back({"reset_skills", bossId, 0, 0, {}, {}, std::move(done), {}}); }

    int Count(const std::string& action) const {
        int n = 0;
        for (const auto& c : Calls) n += c.Action == action ? 1 : 0;
        return n;
    }
    // The server accepts the last call; false when its target was gone and nothing ran.
    bool AnswerLast() { return Calls.back().Answer(); }
    bool AnswerLastBoss(const std::shared_ptr<Corvane::Units::Items::BossInformation>& boss) {
        return Calls.back().BossDone(boss);
    }
};

}  // namespace TestSupport
