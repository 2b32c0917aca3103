#include "screens/lair/LairServer.h"

#include "net/service/PlayerService.h"
#include "player/model/BossModelExtensionMethods.h"
#include "screens/lair/LairPlayer.h"

namespace Corvane::Lair {

using Assets::Scripts::Service::PlayerService;

namespace {
// The service and the player's id, or null when either is missing.
PlayerService* Service(std::string& playerId) {
    auto* player = LairPlayer::Get();
    auto* service = PlayerService::Instance();
    if (player == nullptr || service == nullptr) return nullptr;
    playerId = player->Id;
    return service;
}
}  // namespace

void LairServer::RemoveBoss(int bossId, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->RemoveBoss(id, bossId, std::move(done));
}

void LairServer::BuyBossSlot(Done done) {
    std::string id;
    if (auto* s = Service(id)) s->BuyBossSlot(id, std::move(done));
}

void LairServer::AddBoss(const std::string& bossName, const Units::UnitType& type, BossAnswer done) {
    std::string id;
    auto* s = Service(id);
    if (s == nullptr) return;
    POCO::UnitType record;
    record.Controller = static_cast<POCO::UnitController>(type.Controller);
    record.Race = static_cast<POCO::UnitRace>(type.Race);
    record.Class = static_cast<POCO::UnitClassNew>(type.Class);
    record.Spec = static_cast<POCO::UnitSpec>(type.Spec);
    record.Special = static_cast<POCO::UnitSpecial>(type.Special);
    s->AddBoss(id, bossName, record,
               PlayerService::Answer<POCO::BossModel>([done](const std::shared_ptr<POCO::BossModel>& model) {
                   if (model == nullptr) return;
                   done(Players::BossModelExtensionMethods::GetBossInformation(*model, true));
               }),
               nullptr);
}

void LairServer::RenameBoss(int bossId, const std::string& newName, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->RenameBoss(id, bossId, newName, std::move(done));
}

void LairServer::IncreaseBossRank(int bossId, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->IncreaseBossRank(id, bossId, std::move(done), nullptr);
}

void LairServer::UnlockActiveSkill(int bossId, int skillId, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->UnlockActiveSkill(id, bossId, skillId, std::move(done));
}

void LairServer::UnlockPassiveSkill(int bossId, int skillId, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->UnlockPassiveSkill(id, bossId, skillId, std::move(done));
}

void LairServer::UpgradePassiveSkill(int bossId, int skillId, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->UpgradePassiveSkill(id, bossId, skillId, std::move(done));
}

void LairServer::SwitchUnlockedActiveSkill(int bossId, int newSkillId, int oldSkillId, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->SwitchUnlockedActiveSkill(id, bossId, newSkillId, oldSkillId, std::move(done));
}

void LairServer::ResetSkills(int bossId, Done done) {
    std::string id;
    if (auto* s = Service(id)) s->ResetSkills(id, bossId, std::move(done));
}

}  // namespace Corvane::Lair
