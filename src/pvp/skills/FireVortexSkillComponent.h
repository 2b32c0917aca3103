#pragma once

#include <vector>

#include "core/loop/WaitForSecondsManager.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "pvp/skills/MinionSkillBase.h"
#include "units/core/placeables/IExplosiveFigureExplosionCallback.h"
#include "units/core/skills/EventlessSkillDataWrapper.h"

namespace Platform {
class Renderer;
}
namespace Corvane::Gameplay::Placeables {
class ExplosiveFigure;
}

namespace Corvane::Multiplayer {

// The caster vanishes, leaves an explosive figure where it stood, reappears a short way off in a
// random direction and strikes in front of itself. It searches no target: it always casts.
//
// Lifetime contract: the reappearance is a timer of the shared timer, cancelled at every end of the
// blink and at the release; the figures take themselves back to their pool once the skill is gone
// (the placer lifetime they hold expires with it); renderers and particle objects are held weakly.
class FireVortexSkillComponent final : public MinionSkillBase, public Gameplay::Placeables::IExplosiveFigureExplosionCallback {
public:
    static constexpr int KindId = 14060;

    Platform::ObjectRef<Platform::GameObject> ShowGfx;
    float BlinkDuration = 0.0f;
    float BlinkDistance = 0.0f;
    float FigureWarmupTime = 0.0f;
    float TimeBeforeExplodeAlone = 0.0f;
    Platform::ObjectRef<Platform::GameObject> FigureToPlace;

    FireVortexSkillComponent() = default;
    FireVortexSkillComponent(const FireVortexSkillComponent& other)
        : MinionSkillBase(other), IExplosiveFigureExplosionCallback(), ShowGfx(other.ShowGfx), BlinkDuration(other.BlinkDuration),
          BlinkDistance(other.BlinkDistance), FigureWarmupTime(other.FigureWarmupTime), TimeBeforeExplodeAlone(other.TimeBeforeExplodeAlone),
          FigureToPlace(other.FigureToPlace) {}
    ~FireVortexSkillComponent() override;

    bool Setup() override;
    void Release() override;
    void Cast() override;
    bool IsAvailable() override;
    Gameplay::Unit::Skills::SkillPriority CalculatePriority(Gameplay::Unit::Components::SkillCasterComponent& caster) override;
    void FillActiveSkillGameData(MultiplayerActiveSkillGameData& data) override;
    void OnExplode(Gameplay::Placeables::ExplosiveFigure& figure) override;

    bool Blinking() const { return _isBlinking; }
    std::size_t FiguresOnTheGround() const { return _figureInstances.size(); }

protected:
    int TypeId() const override { return KindId; }
    void SubBake(const MultiplayerModelInfo* modelInfo) override;
    void EndSkillCast() override;
    void OnReachTarget() override;
    Platform::Vector3 GetBestPosition() override { return OwnPosition(); }

private:
    void OnTargetChange(Gameplay::Unit::Components::CombatantComponent*) { EndSkillCast(); }
    void Hide();
    void Show();
    void LeaveFigure();

    Gameplay::Unit::Skills::EventlessSkillDataWrapper _eventlessSkillDataWrapper;
    std::vector<Platform::ObjectRef<Platform::Renderer>> renderers;
    std::vector<bool> originalRendererStatus;
    std::vector<Platform::ObjectRef<Platform::GameObject>> particleSystems;
    std::vector<bool> originalParticlesActiveStatus;
    std::vector<Gameplay::Placeables::ExplosiveFigure*> _figureInstances;
    Gameplay::Tasks::WaitForSecondsManager::WaitForSecondsInstance _waitForSeconds;
    bool _isBlinking = false;
    // Whether the vortex hid the unit's health bar, which its end then shows again.
    bool _barHidden = false;
    bool _baked = false;
};

}  // namespace Corvane::Multiplayer
