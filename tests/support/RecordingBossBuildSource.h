#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "level/flow/spawn/IBossBuildSource.h"
#include "support/LevelServiceFake.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "units/boss/controllers/Boss.h"

namespace TestSupport {

// Installs itself as the boss spawns' source for its lifetime. It hands out the records it is given,
// answers template loads and dressings when the test says (or at once when set so) and records the
// race each template was asked for and the layer and kind of each dressing.
class RecordingBossBuildSource final : public Corvane::Gameplay::Level::IBossBuildSource {
public:
    using Record = Corvane::Gameplay::Level::BossBuildRecord;
    using Parts = Corvane::Gameplay::Level::BossModelParts;
    using Kind = Corvane::Gameplay::Level::BossDressKind;

    // The one installed before (the game's, in a game test) comes back afterwards.
    RecordingBossBuildSource() = default;
    RecordingBossBuildSource(const RecordingBossBuildSource&) = delete;
    RecordingBossBuildSource& operator=(const RecordingBossBuildSource&) = delete;

    // Made by the test (in the scene), so they go with the engine reset.
    void MakeTemplates() {
        BossTemplateObject = Platform::GameObject::Create("BossTemplate")->AddComponent<Corvane::Gameplay::Unit::Bosses::Boss>();
        MinionTemplateObject = Platform::GameObject::Create("MinionTemplate")->AddComponent<Corvane::Gameplay::Unit::Bosses::Boss>();
        MinionTemplateObject->AliveComponent.Health.CurrentValue = 77.0f;
        MinionTemplateObject->AliveComponent.Health.DefaultValue = 77.0f;
        ModelTemplate = Platform::GameObject::Create("ModelTemplate");
    }

    bool CurrentBoss(Record& record) override {
        if (!PlayerBoss) return false;
        record = *PlayerBoss;
        return true;
    }
    bool HiredBoss(Record& record) override {
        if (!Hired) return false;
        record = *Hired;
        return true;
    }
    const Corvane::Gameplay::Unit::Bosses::Boss* BossTemplate(bool minion) override {
        UsedMinionTemplate.push_back(minion);
        return minion ? MinionTemplateObject.Get() : BossTemplateObject.Get();
    }
    void LoadModelTemplate(const Record& record, std::function<void(const Platform::GameObject*)> arrived) override {
        TemplateRaces.push_back(record.RaceName);
        if (TemplatesAtOnce) {
            arrived(ModelTemplate.Get());
        } else {
            PendingTemplates.push_back(std::move(arrived));
        }
    }
    Parts Dress(Platform::GameObject&, const Record&, const std::string& layer, Kind kind, std::function<void()> complete) override {
        Dressings.push_back({layer, kind});
        if (DressAtOnce) {
            complete();
        } else {
            PendingDressings.push_back(std::move(complete));
        }
        return ModelParts;
    }
    Parts PlaceUndressed(Platform::GameObject&, const std::string& layer) override {
        Undressed.push_back(layer);
        return ModelParts;
    }

    void ArriveTemplates() {
        auto pending = std::move(PendingTemplates);
        PendingTemplates.clear();
        for (auto& arrived : pending) arrived(ModelTemplate.Get());
    }
    void CompleteDressings() {
        auto pending = std::move(PendingDressings);
        PendingDressings.clear();
        for (auto& complete : pending) complete();
    }

    struct Dressing {
        std::string Layer;
        Kind DressKind;
    };

    std::optional<Record> PlayerBoss;
    std::optional<Record> Hired;
    bool TemplatesAtOnce = true;
    bool DressAtOnce = false;
    Parts ModelParts;
    Platform::ObjectRef<Corvane::Gameplay::Unit::Bosses::Boss> BossTemplateObject;
    Platform::ObjectRef<Corvane::Gameplay::Unit::Bosses::Boss> MinionTemplateObject;
    Platform::ObjectRef<Platform::GameObject> ModelTemplate;
    std::vector<std::function<void(const Platform::GameObject*)>> PendingTemplates;
    std::vector<std::function<void()>> PendingDressings;
    std::vector<std::string> TemplateRaces;
    std::vector<bool> UsedMinionTemplate;
    std::vector<Dressing> Dressings;
    std::vector<std::string> Undressed;

private:
    LevelServiceFake<Corvane::Gameplay::Level::IBossBuildSource> _install{Current, this, &LevelServiceFake<Corvane::Gameplay::Level::IBossBuildSource>::Services::BossBuild};
};

}  // namespace TestSupport
