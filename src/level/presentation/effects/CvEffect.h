#pragma once

#include <vector>

#include "core/collections/Callback.h"
#include "level/presentation/GraphicsQuality.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Gameplay::Gfx {

// Base of every child of a visual effect. Its owner bakes it with the template, decides whether it
// plays at the current quality, passes the simulation speed, activates it after StartDelay, asks it
// to FadeOut when stopping, and learns of its end through onBeingDisabled, which is raised every
// time the child's object is disabled.
class CvEffect : public Platform::Component {
public:
    // Authored.
    float StartDelay = 0.0f;  // seconds.frames notation (GFXUtil)
    bool WorldSimulation = false;
    bool IgnoreSimulationSpeed = false;
    GraphicsQuality PossibleQualities = GraphicsQuality::Low | GraphicsQuality::Medium | GraphicsQuality::High;

    // Set by the owner.
    bool ShouldPlay = false;
    float SimulationSpeed = 1.0f;

    Callback<> onBeingDisabled{1, false};

    CvEffect() = default;
    CvEffect(const CvEffect&) = default;

    int GfxIndex() const { return _gfxIndex; }
    void SetGfxIndex(int index) { _gfxIndex = index; }

    // The speed this child plays at: SimulationSpeed made safe, or 1 when it ignores the owner's.
    float EffectiveSpeed() const;

    // What an owner does when it bakes its template: every CvEffect below `root` (inactive ones too),
    // in hierarchy order, numbered and baked, into `children`; the staged-animation timelines below it
    // (CvEffectInfo) are baked with them.
    static void BakeChildren(Platform::GameObject* root, std::vector<Platform::ObjectRef<CvEffect>>& children);

    virtual void Bake() {}
    virtual void ResetParent() {}
    virtual void FadeOut() {}

    void OnDisable() override;
    void OnDestroy() override;

private:
    int _gfxIndex = 0;
};

}  // namespace Corvane::Gameplay::Gfx
