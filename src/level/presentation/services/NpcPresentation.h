#pragma once

#include "level/presentation/services/GfxHandleTable.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Gameplay::Gfx {

// The level's look of the NPC skills: pooled skill effects and lines (stopped by the number they were
// handed), the quality check of effects, fading health bars, and what the scene pool bakes for a unit.
class NpcPresentation final : public Unit::Npc::INpcPresentation {
public:
    void PlayPooledGfxAt(Platform::GameObject& gfxTemplate, Platform::Transform& at, Platform::Vector3 scale, float speed) override;
    // A template that is no pooled effect counts as playable: its caller decides what to do with it.
    bool CanPlayAtCurrentQuality(Platform::GameObject& gfxTemplate) override;
    void UnregisterHealthBar(Unit::IEntity& unit, bool instantly) override;
    int PlayLineGfx(Platform::GameObject& lineTemplate, Platform::Transform& from, Platform::Transform& to, float startWidth,
                    float endWidth, Platform::Vector3 scale) override;
    void StopGfx(int handle, bool immediately) override;
    void BakeGfx(Platform::GameObject& gfxTemplate, int quantity) override;
    void BakeUnitPresentation(Unit::IEntity& unit) override;

private:
    GfxHandleTable _handles;
};

}  // namespace Corvane::Gameplay::Gfx
