#pragma once

#include <functional>
#include <typeinfo>

#include "level/presentation/cutscenes/ICutsceneServices.h"
#include "platform/engine/ObjectRef.h"
#include "ui/CVUIPanelType.h"

namespace Corvane::UI {
class CVUIState;
class CVUIStateMachine;
}  // namespace Corvane::UI

namespace Corvane::Game {

// The level's cutscene services of the game's own: a cutscene's `SpawnBoss` dresses the loaded
// player's current boss on the cutscene's placeholder and hands the boss unit there to the boss
// controller. A cutscene plays in the gameplay state's empty substate (the current state or one of
// its ancestors), with the player's bosses and every unit stopped and paused, and the black fades of
// the interface state machine; its end unpauses them and, for a spawn point's cutscene, opens the
// play substate again. Without a gameplay state the switch is refused (the cutscene plays where the
// interface is), and without a state machine a fade ends at once.
//
// Lifetime contract: the state switched on and the machine faded on are held as weak handles, and
// one wait of each kind at a time: a new request forgets the old one, a state or machine destroyed
// first is not unregistered from, and a wait whose target has gone never answers.
class LevelCutsceneServices final : public Gameplay::Cutscenes::ICutsceneServices {
public:
    ~LevelCutsceneServices() override;

    void StartFadeBlackIn(float duration, float delay, std::function<void()> onEnd) override;
    void StartFadeBlackOut(float duration, float delay) override;
    bool IsInEmptyGameplayState() override;
    bool OpenEmptyGameplayState(std::function<void()> onSwitching) override;
    void StopListeningForSwitch() override;
    void OpenDefaultGameplayState() override;
    void OpenGameplayFailureState() override;
    void PauseUnits() override;
    void UnpauseUnitsAndBoss() override;
    // The cutscene panel's skip hint for a skippable cutscene, its other hint otherwise; nothing
    // while no cutscene panel is shown.
    void ShowSkipLabel(bool skippable) override;
    // The evil boss of the level's special encounter, while it stands.
    Platform::Transform* SpecialEncounterBoss() override;

    // The model is dressed with the boss's display equipment and skins at scale 1, identity rotation,
    // layer "Default", and the placeholder takes the boss's own scale; the unit is handed over as a
    // task of `host`. A model that arrives after the placeholder or the host has gone hands over nothing.
    void SpawnCurrentBoss(Platform::Transform& placeholder, Platform::Component& host) override;

    // Installs these services unless others are (a test's recording ones stay); Uninstall removes only these.
    void Install() {
        // Read the current services once: a call inside typeid is evaluated, which some compilers warn of.
        const ICutsceneServices& current = ICutsceneServices::Current();
        if (typeid(current) == typeid(ICutsceneServices)) ICutsceneServices::Install(this);
    }
    void Uninstall() {
        if (&ICutsceneServices::Current() == this) ICutsceneServices::Install(nullptr);
    }

private:
    void OnFadeBlackInEnd();
    void OnSwitchingIn(UI::CVUIPanelType previous, UI::CVUIPanelType next);
    void StopListeningForFade();

    Platform::ObjectRef<UI::CVUIStateMachine> _fading;
    std::function<void()> _fadeEnd;
    Platform::ObjectRef<UI::CVUIState> _switching;
    std::function<void()> _onSwitching;
};

}  // namespace Corvane::Game
