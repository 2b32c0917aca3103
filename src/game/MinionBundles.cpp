#include "game/MinionBundles.h"

#include "platform/assets/AssetLoader.h"
#include "platform/assets/SceneTemplate.h"
#include "platform/log/LogSink.h"
#include "pvp/config/MinionGameData.h"
#include "pvp/match/MinionUtils.h"
#include "units/core/skills/SkillAnimationEvent.h"
#include "units/core/skills/SkillUtil.h"
#include "units/npc/skills/MeleeBasicAttackComponent.h"

namespace Corvane::Game {

const Platform::SceneTemplate* MinionBundles::GetModel(int modelId) {
    const Multiplayer::MinionGameData* data = Multiplayer::MinionUtils::GetMinionGameData(modelId);
    if (data == nullptr || data->ModelTemplate.empty()) return nullptr;
    if (auto it = _models.find(data->ModelTemplate); it != _models.end()) return it->second.get();
    auto result = Platform::SceneTemplate::Load(ModelsFolder, data->ModelTemplate);
    if (!result.Asset) {
        Platform::Debug::LogError("MinionBundles: model '" + data->ModelTemplate + "': " + result.Error);
        return nullptr;
    }
    return _models.emplace(data->ModelTemplate, std::move(result.Asset)).first->second.get();
}

namespace {
template <class V>
void ReadIf(const nlohmann::json& j, const char* key, V& out) {
    auto it = j.find(key);
    if (it != j.end() && !it->is_null()) it->get_to(out);
}
}  // namespace

std::unique_ptr<Gameplay::Unit::Skills::IUnitSkillComponent> MinionBundles::GetSkill(std::string_view assetName) {
    auto document = Platform::AssetLoader::ReadJson(SkillsFolder, assetName);
    if (!document) return nullptr;
    const nlohmann::json& j = *document.Asset;
    try {
        Platform::Json::RequireObject(j, "a minion skill");
        auto skill = std::make_unique<Gameplay::Unit::Npc::MeleeBasicAttackComponent>();
        auto& definition = skill->Definition;
        ReadIf(j, "Cooldown", definition.Basic.Cooldown);
        ReadIf(j, "DefaultPriority", definition.Basic.DefaultPriority);
        definition.Basic.IsBasicAttack = true;
        ReadIf(j, "Range", definition.Attack.Range);
        ReadIf(j, "MinimumRange", definition.Attack.MinimumRange);
        ReadIf(j, "Damage", definition.Attack.Damage);
        ReadIf(j, "Radius", definition.Attack.Radius);
        auto cast = j.find("Cast");
        if (cast != j.end()) {
            Platform::Json::RequireObject(*cast, "a minion skill's Cast");
            auto& animation = definition.Cast.Animation;
            ReadIf(*cast, "Animation", animation.AnimationName);
            animation.ClipName = animation.AnimationName;
            ReadIf(*cast, "ClipDuration", animation.ClipDuration);
            auto events = std::make_shared<std::vector<Gameplay::Unit::Skills::SkillAnimationEvent>>();
            events->push_back({"OnStartAnimation", Gameplay::Unit::Skills::SkillUtil::GetStringHash("OnStartAnimation"), 0.0f});
            if (auto list = cast->find("Events"); list != cast->end()) {
                for (const nlohmann::json& event : *list) {
                    Gameplay::Unit::Skills::SkillAnimationEvent baked;
                    ReadIf(event, "EventName", baked.EventName);
                    ReadIf(event, "AnimationTime", baked.AnimationTime);
                    baked.EventId = Gameplay::Unit::Skills::SkillUtil::GetStringHash(baked.EventName);
                    events->push_back(std::move(baked));
                }
            }
            animation.Events = events;
        }
        return skill;
    } catch (const std::exception& e) {
        Platform::Debug::LogError("MinionBundles: skill '" + std::string(assetName) + "': " + e.what());
        return nullptr;
    }
}

void MinionBundles::Forget() { _models.clear(); }

}  // namespace Corvane::Game
