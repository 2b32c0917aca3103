/*
 * Builds a guided tutorial on InterfaceTutorialScript by overriding its waking, step showing,
 * finishing, destruction and reference remapping. Two public handlers take panel types: one a
 * current and a next panel, the other a single state. The scene objects and the UI state machine
 * are held through ObjectRef, not owned by value, and each of the two private flags starts out
 * false.
 */
#pragma once

#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/lair/GuildTutorialReferences.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"

namespace Corvane::UI {
class CVUIStateMachine;
}

namespace Corvane::Tutorials {

class ClassSkillsTutorialReferences;

// The guild tutorial: the guilds' screen opened from the lair's lifted button, its dialogue, and
// back by the lair's back button under the bobbing arrow; the finish records the tutorial.
class GuildTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "Guild_v1";
    static constexpr std::string_view MissingReferences =
        "Guild Tutorial References were not found! They should already be on the scene!";

    // Step numbers are ordinary members with defaults, so each instance can carry its own; the
    // version id and the message are shared constants.
    int OpenGuildIndex = 1;
    int BackButtonStep = 5;
    Platform::ObjectRef<Platform::GameObject> GenericArrowTransform;

    void SubStateChanged(UI::CVUIPanelType current, UI::CVUIPanelType next);
    void BackButtonpButtonPressed(UI::CVUIPanelType state);

    // Gives null while no references object is held, so a caller has to check the result.
    GuildTutorialReferences* References() const { return _references.Get(); }

    void RemapReferences(const Platform::CloneMap& map) override;

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    void StopListening();

    Platform::ObjectRef<GuildTutorialReferences> _references;
    Platform::ObjectRef<ClassSkillsTutorialReferences> _classSkillReferences;
    Platform::ObjectRef<Platform::GameObject> _genericArrowOldParent;
    Platform::ObjectRef<UI::CVUIState> _parentState;
    bool _onSubStateChanged = false;
    Platform::ObjectRef<UI::CVUIStateMachine> _machine;
    bool _onBackButton = false;
};

}  // namespace Corvane::Tutorials
