#include "game/MultiplayerTemplateTypes.h"

#include "game/MultiplayerChestTemplateTypes.h"
#include "game/MultiplayerPopupTemplateTypes.h"
#include "game/MultiplayerTeamTemplateTypes.h"
#include "game/MultiplayerShopTemplateTypes.h"
#include "game/MultiplayerScreenTemplateTypes.h"
#include "level/presentation/PooledTemplateFields.h"
#include "platform/animation/Animator.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/assets/TemplateComponentType.h"

#include <nlohmann/json.hpp>
#include "platform/physics/SphereCollider.h"
#include "pvp/match/DomeController.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/ShaderPosition.h"
#include "pvp/match/SummonUnit.h"
#include "units/npc/archetypes/NpcTemplateTypes.h"
#include "units/npc/skills/AnimationSkillDefinitionWrapper.h"
#include "units/npc/archetypes/NpcUnitTemplateFields.h"

namespace Corvane::Game {

void MultiplayerTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    Gameplay::Unit::Npc::NpcUnitTemplateFields::Register<Multiplayer::MultiplayerUnit>("MultiplayerUnit");
    Gameplay::Unit::Npc::NpcUnitTemplateFields::Register<Multiplayer::SummonUnit>("SummonUnit").Field("Skill", &Multiplayer::SummonUnit::Skill);
    ComponentTypeRegistry::Register<Multiplayer::MultiplayerModelInfo>("MultiplayerModelInfo")
        .Field("Diameter", &Multiplayer::MultiplayerModelInfo::Diameter)
        // A model a hex shows is pooled by it.
        .Custom("UniqueId", &Gameplay::Gfx::PooledTemplateFields::ReadUniqueId<Multiplayer::MultiplayerModelInfo>)
        // [{"Animation": "Attack", "ClipName": "Attack", "ClipDuration": 1, "Events": [{"EventName": "OnSkillApply",
        // "AnimationTime": 0.4}]}]: read as a skill's cast animations are.
        .Custom("SkillAnimations", [](Multiplayer::MultiplayerModelInfo& info, const nlohmann::json& v) {
            if (!v.is_array()) throw Platform::TemplateFieldError("SkillAnimations expects a list");
            info.SkillAnimations.clear();
            for (const nlohmann::json& entry : v) {
                Gameplay::Unit::Npc::AnimationSkillDefinitionWrapper cast;
                Gameplay::Unit::Npc::NpcTemplateTypes::ReadSkillAnimation(entry, cast);
                info.SkillAnimations.push_back(std::move(cast.Animation));
            }
        });
    ComponentTypeRegistry::Register<Multiplayer::DomeController>("DomeController")
        .Field("StartTime", &Multiplayer::DomeController::StartTime)
        .Field("Duration", &Multiplayer::DomeController::Duration)
        .Field("DamageAmmount", &Multiplayer::DomeController::DamageAmmount)
        .Field("InitialRadius", &Multiplayer::DomeController::InitialRadius)
        .Field("MinMeshRadius", &Multiplayer::DomeController::MinMeshRadius)
        .Field("ColliderRadius", &Multiplayer::DomeController::ColliderRadius);
    ComponentTypeRegistry::Register<Multiplayer::MultiplayerConditionManager>("MultiplayerConditionManager");
    ComponentTypeRegistry::Register<Multiplayer::ShaderPosition>("ShaderPosition");
    MultiplayerPopupTemplateTypes::Register();
    MultiplayerTeamTemplateTypes::Register();
    MultiplayerChestTemplateTypes::Register();
    MultiplayerShopTemplateTypes::Register();
    MultiplayerScreenTemplateTypes::Register();
}

}  // namespace Corvane::Game
