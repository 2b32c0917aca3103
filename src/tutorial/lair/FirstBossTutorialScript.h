#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "items/UnitClassNew.h"
#include "items/UnitRace.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/Task.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/lair/FirstBossReferences.h"

namespace Corvane::Lair {
class CharacterSelectionPanel;
class ClassSelectionPanel;
class RaceSelectionPanel;
}  // namespace Corvane::Lair
namespace Corvane::UI {
class UIButtonEnhanced;
}

namespace Corvane::Tutorials {

// The first boss's tutorial, met as a new player enters boss creation: it has the race carousel
// turned, a race and a class chosen, the boss named and then selected. The tutorial is recorded on
// the server as the naming begins, with the mock off from there on: the first boss is created for
// real while the tutorial still shows.
class FirstBossTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "BossCreation_v1";
    static constexpr std::string_view MissingReferences = "First Boss Tutorial References were not found! They should already be on the scene!";
    // The race handler goes on from here whatever the race select step's index is.
    static constexpr int RaceSelectedStep = 3;

    Platform::ObjectRef<Platform::GameObject> RaceInputBlocker;
    Platform::ObjectRef<Platform::GameObject> ClassInputBlocker;
    int NavigateRaceTutorialIndex = -1;
    int SelectRaceTutorialIndex = -1;
    int SelectClassTutorialIndex = -1;
    int NameCreationTutorialIndex = -1;
    int CharSelectionTutorialIndex = -1;

    void RaceNavigated(Units::UnitRace race);
    void RaceSelected(Units::UnitRace race);
    void ClassSelected(Units::UnitClassNew unitClass);
    void BossCreated(bool created);
    void BossSelected();

    // The interface's back, before anything else: while an interface tutorial other than the shop's
    // runs with boss creation open and the shop hidden, the first boss's tutorial (when it is the
    // one running) goes back to its race step.
    static void OnInterfaceBack();
    // Hides the class step's lifted objects, shows the race blocker and listens for the race again
    // in place of the class.
    void PutBackTheRaceStep();

    FirstBossReferences* References() const { return _references.Get(); }
    // The naming popup's cancel button while the naming step holds it off.
    UI::UIButtonEnhanced* HeldCancelButton() const;

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    void StartNaming();
    void Named();
    // The screens wake as their state first opens, which may come after their step began: each is
    // looked for again every frame until it is there (the next step's show stops the search).
    Platform::Task ListenToRaces(int step);
    Platform::Task ListenToClasses();
    Platform::Task ListenToSelection();
    void StopListening();
    void GiveBackTheClassButtons();
    // Hides the step's lifted objects (kept for GiveBackTheClassButtons) and its supporting widgets.
    void HideTheStepsObjects(std::size_t index);

    Platform::ObjectRef<FirstBossReferences> _references;
    Platform::ObjectRef<Lair::RaceSelectionPanel> _races;
    bool _listeningToNavigation = false;
    bool _listeningToRaceSelection = false;
    Platform::ObjectRef<Lair::ClassSelectionPanel> _classes;
    bool _listeningToClasses = false;
    bool _listeningToCreation = false;
    Platform::ObjectRef<Lair::CharacterSelectionPanel> _selection;
    bool _listeningToSelection = false;
    Platform::ObjectRef<UI::UIButtonEnhanced> _cancelButton;
    // What the class pick switched off, switched on again once the tutorial no longer needs it hidden.
    std::vector<Platform::ObjectRef<Platform::GameObject>> _hiddenClassObjects;
};

}  // namespace Corvane::Tutorials
