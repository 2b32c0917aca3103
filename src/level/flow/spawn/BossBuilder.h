#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "level/flow/spawn/BossBuildRecord.h"
#include "level/flow/spawn/IBossBuildSource.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/log/LogSink.h"
#include "units/boss/controllers/Boss.h"

namespace Corvane::Gameplay::Level {

// Which boss a build makes: the player's boss, another player's boss (hired or guild), or a minion
// that plays the player's boss.
enum class BossBuildKind { PlayerBoss, OtherBoss, MinionBoss };

// Builds a boss from its record at a spawn point: the boss object from the unit configuration's
// template with the model as its child, the dressing, and the boss's skills, unit, world, movement and
// attributes. The spawn points call Start and receive the two halves of the join on themselves
// (OnBossModelLoaded, FinishSetup); an answer reaching a point that is gone, or that has started a
// newer spawn since, is dropped.
class BossBuilder {
public:
    // The bundle of a skill link, "boss/<class>" in lower case; with anyRule a skill of class Any
    // lives in boss/any, any other in the boss's class's.
    static std::string SkillBundle(Units::BossClass skillClass, const std::string& bossClassName, bool anyRule);

    // Makes the boss object at the place and the model as its child, at the same position and
    // rotation; null when a template is missing.
    static Unit::Bosses::Boss* CreateBoss(const Unit::Bosses::Boss* bossTemplate, const Platform::GameObject& modelTemplate,
                                          const Platform::Transform& place, Platform::GameObject*& model);
    // Everything after the dressing. levelId: the level being played (dynamic skills), -1 for none.
    static void FillBoss(Unit::Bosses::Boss& boss, BossBuildRecord& record, const BossModelParts& parts, BossBuildKind kind, int levelId);
    // The record's attributes onto the boss's live records, by unit attribute.
    static int CurrentLevelId();

    // P offers SpawnGeneration(), OnBossModelLoaded(), FinishSetup(Boss&) and its transform.
    template <class P>
    static void Start(P& point, std::shared_ptr<BossBuildRecord> record, BossBuildKind kind, std::string layer) {
        IBossBuildSource* source = IBossBuildSource::Current;
        if (source == nullptr) {
            Platform::Debug::LogError("BossBuilder: no boss source to build the boss from");
            return;
        }
        Platform::ObjectRef<P> self(&point);
        const std::uint32_t generation = point.SpawnGeneration();
        auto arrived = [self, generation, record, kind, layer](const Platform::GameObject* modelTemplate) {
            P* p = self.Get();
            if (p == nullptr || p->SpawnGeneration() != generation) return;
            OnTemplateArrived(*p, *record, kind, layer, modelTemplate);
        };
        source->LoadModelTemplate(*record, std::move(arrived));
    }

private:
    template <class P>
    static void OnTemplateArrived(P& point, BossBuildRecord& record, BossBuildKind kind, const std::string& layer,
                                  const Platform::GameObject* modelTemplate) {
        IBossBuildSource* source = IBossBuildSource::Current;
        if (source == nullptr) return;
        if (modelTemplate == nullptr) {
            Platform::Debug::LogError("BossBuilder: no model template for " + record.UnitTypeName);
            return;
        }
        Platform::GameObject* model = nullptr;
        Unit::Bosses::Boss* boss = CreateBoss(source->BossTemplate(kind == BossBuildKind::MinionBoss), *modelTemplate,
                                              *point.GetTransform(), model);
        if (boss == nullptr) {
            Platform::Debug::LogError("BossBuilder: no boss template in the unit configuration");
            return;
        }
        BossModelParts parts;
        if (kind == BossBuildKind::MinionBoss) {
            parts = source->PlaceUndressed(*model, layer);
            point.OnBossModelLoaded();
        } else {
            Platform::ObjectRef<P> self(&point);
            const std::uint32_t generation = point.SpawnGeneration();
            auto complete = [self, generation] {
                P* p = self.Get();
                if (p != nullptr && p->SpawnGeneration() == generation) p->OnBossModelLoaded();
            };
            parts = source->Dress(*model, record, layer, kind == BossBuildKind::PlayerBoss ? BossDressKind::PlayerBoss : BossDressKind::OtherBoss,
                                  std::move(complete));
        }
        FillBoss(*boss, record, parts, kind, kind == BossBuildKind::PlayerBoss ? CurrentLevelId() : -1);
        point.FinishSetup(*boss);
    }
};

}  // namespace Corvane::Gameplay::Level
