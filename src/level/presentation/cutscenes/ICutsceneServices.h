#pragma once

#include <functional>
#include "level/LevelSeams.h"

namespace Platform {
class Component;
class Transform;
}  // namespace Platform

namespace Corvane::Gameplay::Cutscenes {

// What cutscene playback needs of the interface, the bosses and the units above and beside it: the
// black fades, the empty gameplay substate, pausing everyone, the skip label. The level installs one
// (the first tutorial level its own); without one nothing is paused and the fades end at once.
class ICutsceneServices {
public:
    virtual ~ICutsceneServices() = default;
    // `onEnd` runs when the fade-in has ended (now or in a later frame).
    virtual void StartFadeBlackIn(float duration, float delay, std::function<void()> onEnd) {
        (void)duration;
        (void)delay;
        if (onEnd) onEnd();
    }
    virtual void StartFadeBlackOut(float duration, float delay) {
        (void)duration;
        (void)delay;
    }
    virtual bool IsInEmptyGameplayState() { return false; }
    // Asks for the empty gameplay substate; `onSwitching` runs when the switch begins. False when the
    // request is refused (no switch will come).
    virtual bool OpenEmptyGameplayState(std::function<void()> onSwitching) {
        if (onSwitching) onSwitching();
        return true;
    }
    virtual void StopListeningForSwitch() {}
    // The same two on the first tutorial scene's gameplay state, which stands in for the level's there.
    virtual bool OpenTutorialEmptyGameplayState(std::function<void()> onSwitching) {
        if (onSwitching) onSwitching();
        return true;
    }
    virtual void StopListeningForTutorialSwitch() {}
    virtual void OpenDefaultGameplayState() {}
    virtual void PauseUnits() {}
    virtual void UnpauseUnitsAndBoss() {}
    virtual void ShowSkipLabel(bool skippable) { (void)skippable; }
    // The special encounter's boss unit, when the level has one.
    virtual Platform::Transform* SpecialEncounterBoss() { return nullptr; }
    // The scripted first level's end: its gameplay state opens the failure substate.
    virtual void OpenGameplayFailureState() {}
    // Dresses the loaded player's current boss on the placeholder (its display equipment with skins,
    // scale 1 then the placeholder scaled to the boss's own, layer "Default") and hands the boss unit
    // found there to the boss controllers, as a task of `host`; nothing without a current boss. Work
    // that arrives after the placeholder or the host is gone is dropped.
    virtual void SpawnCurrentBoss(Platform::Transform& placeholder, Platform::Component& host) {
        (void)placeholder;
        (void)host;
    }

    static ICutsceneServices& Current();
    static void Install(ICutsceneServices* services) { _installed = services; }

private:
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::CutsceneServices> _installed{};
};

}  // namespace Corvane::Gameplay::Cutscenes
