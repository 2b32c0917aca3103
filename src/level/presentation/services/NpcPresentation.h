#pragma once

#include "level/presentation/services/GfxHandleTable.h"
#include "units/npc/INpcPresentation.h"

namespace Corvane::Gameplay::Gfx {

// The level's look of the NPC skills: pooled skill effects and lines (stopped by the number they were
// handed), the quality check of effects, fading health bars, what the scene pool bakes for a unit,
// kept effects and looping sounds of channels, and the warm-ups' ground markers: a kept marker's handle is its gizmo id, which is unique across the
// kinds and never reused, so cancelling a marker that has already gone (or never came: 0) does nothing.
class NpcPresentation final : public Unit::Npc::INpcPresentation {
public:
    void PlayPooledGfxAt(Platform::GameObject& gfxTemplate, Platform::Transform& at, Platform::Vector3 scale, float speed) override;
    // A template that is no pooled effect counts as playable: its caller decides what to do with it.
    bool CanPlayAtCurrentQuality(Platform::GameObject& gfxTemplate) override;
    void UnregisterHealthBar(Unit::IEntity& unit, bool instantly) override;
    int PlayLineGfx(Platform::GameObject& lineTemplate, Platform::Transform& from, Platform::Transform& to, float startWidth,
                    float endWidth, Platform::Vector3 scale) override;
    int PlayLineGfxBetween(Platform::GameObject& lineTemplate, Platform::Vector3 from, Platform::Vector3 to, float startWidth, float endWidth,
                           Platform::Vector3 scale) override;
    void StopGfx(int handle, bool immediately) override;
    void BakeUnitPresentation(Unit::IEntity& unit) override;
    int PlayKeptGfxAtPosition(Platform::GameObject& gfxTemplate, Platform::Vector3 position, Platform::Vector3 scale, float speed) override;
    int PlayKeptGfxOnUnit(Platform::GameObject& gfxTemplate, Platform::Transform& unit, float speed) override;
    // The handle is the audio manager's variation id (0: nothing played).
    int PlayLoopingSound(const std::string& soundGroup, Platform::Transform& at) override;
    void FadeOutSound(int handle, float seconds) override;
    void ShowFillingGauge(Unit::Teams casterTeam, Platform::Vector3 position, float duration, float radius) override;
    int CreateFillingGaugeGizmo(Unit::Teams casterTeam, Platform::Vector3 position, float duration, float radius) override;
    int CreateFillingLineGizmo(Unit::Teams casterTeam, Platform::Vector3 position, Platform::Quaternion rotation, float duration,
                               float length, float width) override;
    void CancelGizmo(int handle) override;

private:
    GfxHandleTable _handles;
};

}  // namespace Corvane::Gameplay::Gfx
