/*
 * Runs the archetype's bake, then queues the unit's sound groups and bakes its shot; the helper is
 * static so that a sibling unit class can share it.
 */
#include "pvp/match/RangedDPSUnit.h"

#include "core/pools/scene/ScenePool.h"
#include "platform/engine/GameObject.h"
#include "pvp/match/MultiplayerModelInfo.h"
#include "units/core/SoundGroup.h"

namespace Corvane::Multiplayer {

void RangedDPSUnit::Bake() {
    NpcUnit::Bake();
    BakeSoundsAndShot(*this, RangedAttack);
}

void RangedDPSUnit::BakeSoundsAndShot(Gameplay::Unit::Npc::NpcUnit& unit, RangedSkillComponent& shot) {
    for (Gameplay::Unit::SoundGroup* group : unit.BasicComponents.Sound.SoundGroups) {
        Gameplay::Pool::Scene::ScenePool::AddSoundGroupToBeBaked(group);
    }
    Platform::GameObject* object = unit.GetGameObject();
    // A unit without a game object still bakes its shot, with a null model info.
    shot.Bake(object != nullptr ? object->GetComponent<MultiplayerModelInfo>() : nullptr);
}

}  // namespace Corvane::Multiplayer
