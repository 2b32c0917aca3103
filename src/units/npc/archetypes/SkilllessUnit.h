#pragma once

#include "core/pools/scene/ScenePool.h"
#include "units/npc/archetypes/GfxHolderComponent.h"
#include "units/npc/archetypes/NpcUnit.h"

namespace Corvane::Gameplay::Unit::Npc {

// A walking unit without skills (a prop that follows its controller) with an effect holder: the
// holder joins the component table after the set-up, so it is found by id but is no part of the
// cached component list; the unit bakes the holder's effect.
class SkilllessUnit final : public NpcUnit {
public:
    GfxHolderComponent GfxHolder;

    void Bake() override {
        NpcUnit::Bake();
        Pool::Scene::ScenePool::AddGFXToBeBaked(GfxHolder.GfxHandler.Get(), 1);
    }

protected:
    void AfterSetup() override { AddEntityComponent(GfxHolder); }
};

}  // namespace Corvane::Gameplay::Unit::Npc
