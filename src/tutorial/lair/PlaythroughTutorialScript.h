#pragma once

#include <string_view>

#include "platform/engine/ObjectRef.h"
#include "tutorial/engine/InterfaceTutorialScript.h"
#include "tutorial/engine/WorldMapButtonWatch.h"
#include "ui/CVUIPanelType.h"
#include "tutorial/lair/PlaythroughTutorialReferences.h"

namespace Corvane::Tutorials {

// The playthroughs' tutorial, due in the lair once the ninth level is cleared: it opens the world
// map and has the player switch to another playthrough from the map's strip. Its finish records it,
// which offers the player the playthroughs for good.
class PlaythroughTutorialScript : public InterfaceTutorialScript {
public:
    static constexpr std::string_view VersionId = "Playthrough_v1";
    static constexpr std::string_view MissingReferences = "Playthrough Tutorial References were not found! They should already be on the scene!";
    // A player already in this playthrough has nothing to switch to: the mode step is passed over.
    static constexpr int TaughtPlaythrough = 3;

    int ClickMapIndex = 1;
    int ChangeModeIndex = 3;

    void PlaythroughModeChanged();
    // The map button's state: the switch to the map completes the map step; the map is held still
    // once in.
    void MapButtonPressed(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate);
    void MapPanelInitialized(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate);

    PlaythroughTutorialReferences* References() const { return _references.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;
    void ShowStep(int index, float cooldown) override;
    void FinishTutorial() override;

private:
    void StopListening();

    Platform::ObjectRef<PlaythroughTutorialReferences> _references;
    WorldMapButtonWatch _mapButton;
    Platform::ObjectRef<Platform::GameObject> _playthroughButton;
    bool _listeningToModes = false;
};

}  // namespace Corvane::Tutorials
