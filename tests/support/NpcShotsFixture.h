#pragma once

#include <memory>

#include "core/util/CVRandom.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "support/EngineFixture.h"
#include "support/NpcLevel.h"
#include "support/RecordingNpcProjectiles.h"
#include "units/npc/archetypes/MeleeBasicUnit.h"

namespace TestSupport {

// The ground the NPC shooting skills are tried on: an NPC level seeded with the fixture's seed, a
// recorder of projectiles, a straight ("Arrow") and an arcing ("Boulder") projectile template, and
// target dummies of the player's team that never strike back.
template <int Seed>
class NpcShotsFixture : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        Corvane::Gameplay::Wrappers::CVRandom::GlobalRandom().SetSeed(Seed);
        level = std::make_unique<NpcLevel>();
        projectiles = std::make_unique<RecordingNpcProjectiles>();
        line = Platform::GameObject::Create("Arrow");
        line->SetActive(false);
        arc = Platform::GameObject::Create("Boulder");
        arc->SetActive(false);
    }
    void TearDown() override {
        Platform::Engine::Reset();
        projectiles.reset();
        level.reset();
        EngineFixture::TearDown();
    }

    Corvane::Gameplay::Unit::Npc::MeleeBasicUnit* Dummy(Platform::Vector3 at) { return MakeNpcDummy(at); }

    Platform::GameObject* line = nullptr;
    Platform::GameObject* arc = nullptr;
    std::unique_ptr<NpcLevel> level;
    std::unique_ptr<RecordingNpcProjectiles> projectiles;
};

}  // namespace TestSupport
