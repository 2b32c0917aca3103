#pragma once

#include "level/flow/spawn/IBossBuildSource.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Units::Items {
class BossInformation;
class HiredBossInformation;
}  // namespace Corvane::Units::Items

namespace Corvane::Game {

// The boss spawns' source over the loaded player's boss records: the current boss and its hired boss
// become build records (attributes recomputed first), model templates come through the model asset
// source, and models are dressed by their equipment switcher with the record's equipment. The boss
// and minion templates are plain boss objects made on first use, kept across scenes.
class PlayerBossBuildSource final : public Gameplay::Level::IBossBuildSource {
public:
    bool CurrentBoss(Gameplay::Level::BossBuildRecord& record) override;
    bool HiredBoss(Gameplay::Level::BossBuildRecord& record) override;
    // Read as the server's boss for hire is read; an unreadable unit type keeps no kind (logged).
    bool AuthoredBoss(const Gameplay::Level::AuthoredBossRecord& authored, Gameplay::Level::BossBuildRecord& record) override;
    const Gameplay::Unit::Bosses::Boss* BossTemplate(bool minion) override;
    void LoadModelTemplate(const Gameplay::Level::BossBuildRecord& record, std::function<void(const Platform::GameObject*)> arrived) override;
    Gameplay::Level::BossModelParts Dress(Platform::GameObject& model, const Gameplay::Level::BossBuildRecord& record,
                                          const std::string& layer, Gameplay::Level::BossDressKind kind, std::function<void()> complete) override;
    Gameplay::Level::BossModelParts PlaceUndressed(Platform::GameObject& model, const std::string& layer) override;

    // The build record of a boss of the player, and of a hired boss; each keeps its boss as Origin.
    static Gameplay::Level::BossBuildRecord RecordOf(const std::shared_ptr<Units::Items::BossInformation>& boss);
    static Gameplay::Level::BossBuildRecord RecordOf(const std::shared_ptr<Units::Items::HiredBossInformation>& boss);

private:
    Platform::ObjectRef<Gameplay::Unit::Bosses::Boss> _bossTemplate;
    Platform::ObjectRef<Gameplay::Unit::Bosses::Boss> _minionTemplate;
};

}  // namespace Corvane::Game
