#include "game/MultiplayerTemplateTypes.h"

#include "game/MultiplayerChestTemplateTypes.h"
#include "game/MultiplayerPopupTemplateTypes.h"
#include "game/MultiplayerTeamTemplateTypes.h"
#include "game/MultiplayerShopTemplateTypes.h"
#include "game/MultiplayerScreenTemplateTypes.h"
#include "level/presentation/PooledTemplateFields.h"
#include "platform/animation/Animator.h"
#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/physics/SphereCollider.h"
#include "pvp/match/DomeController.h"
#include "pvp/match/MultiplayerConditionManager.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "pvp/match/MultiplayerUnit.h"
#include "pvp/match/SummonUnit.h"
#include "units/npc/archetypes/NpcUnitTemplateFields.h"

namespace Corvane::Game {

void MultiplayerTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    Gameplay::Unit::Npc::NpcUnitTemplateFields::Register<Multiplayer::MultiplayerUnit>("MultiplayerUnit");
    Gameplay::Unit::Npc::NpcUnitTemplateFields::Register<Multiplayer::SummonUnit>("SummonUnit").Field("Skill", &Multiplayer::SummonUnit::Skill);
    ComponentTypeRegistry::Register<Multiplayer::MultiplayerModelInfo>("MultiplayerModelInfo")
        .Field("Diameter", &Multiplayer::MultiplayerModelInfo::Diameter)
        // A model a hex shows is pooled by it.
        .Custom("UniqueId", &Gameplay::Gfx::PooledTemplateFields::ReadUniqueId<Multiplayer::MultiplayerModelInfo>);
    ComponentTypeRegistry::Register<Multiplayer::DomeController>("DomeController")
        .Field("StartTime", &Multiplayer::DomeController::StartTime)
        .Field("Duration", &Multiplayer::DomeController::Duration)
        .Field("DamageAmmount", &Multiplayer::DomeController::DamageAmmount)
        .Field("InitialRadius", &Multiplayer::DomeController::InitialRadius)
        .Field("MinMeshRadius", &Multiplayer::DomeController::MinMeshRadius)
        .Field("ColliderRadius", &Multiplayer::DomeController::ColliderRadius);
    ComponentTypeRegistry::Register<Multiplayer::MultiplayerConditionManager>("MultiplayerConditionManager");
    MultiplayerPopupTemplateTypes::Register();
    MultiplayerTeamTemplateTypes::Register();
    MultiplayerChestTemplateTypes::Register();
    MultiplayerShopTemplateTypes::Register();
    MultiplayerScreenTemplateTypes::Register();
}

}  // namespace Corvane::Game
