#pragma once

#include <string>
#include <string_view>

#include "core/collections/Action.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "platform/tasks/Task.h"
#include "tutorial/engine/WorldMapButtonWatch.h"
#include "tutorial/engine/WorldMapNodeWatch.h"
#include "ui/CVUIPanelType.h"

namespace Platform {
class GameObject;
}
namespace Corvane::GUI::WorldMap {
class MapPanel;
class Node;
}
namespace Corvane::UI {
class CVUIState;
class CVUIStateMachine;
class UIButtonEnhanced;
}

namespace Corvane::Tutorials {

class InterfaceTutorialScript;

// The steps the lair's tutorials share on their way out of a screen and into a level: a lifted lair
// button heard as the switch of the state it drives, the world map held still once it has switched
// in, any node's selection and the play button's press. Each completes its script's current step
// once; the node and the play also take the script's arrow away.
//
// A member of its script, told the script with every listen (a cloned template's copy holds nothing
// until then): its lists are left by `Stop`, which the script calls when it finishes or goes.
class LairClosingSteps {
public:
    // `name` begins the lines this logs.
    explicit LairClosingSteps(std::string name) : _name(std::move(name)) {}

    // The back step: the arrow below the lifted back button, the next state's entry (whichever the
    // press opens) completing it.
    void BackStep(InterfaceTutorialScript& script, Platform::GameObject* back, const Platform::ObjectRef<Platform::GameObject>& arrow);
    // The world map's button, the arrow above it: its switch completes the step, as the switch starts
    // or ends unless `completion` says otherwise; once the map is in it counts as made and, with
    // `holdStill`, is held still (the map screen turns panning on again itself). `pressed` is called
    // as the step completes.
    void MapButtonStep(InterfaceTutorialScript& script, Platform::GameObject* button, const Platform::ObjectRef<Platform::GameObject>& arrow,
                       bool holdStill, WorldMapButtonWatch::Completion completion = WorldMapButtonWatch::Completion::AtTheSwitchOrItsEnd,
                       WorldMapButtonWatch::Hook pressed = {}, WorldMapButtonWatch::Handlers handlers = {});
    // The script's own handler of the map's switching in passes its call on here.
    void MapSwitchedIn(UI::CVUIPanelType previousSubstate, UI::CVUIPanelType nextSubstate) { _mapButton.SwitchedIn(previousSubstate, nextSubstate); }
    // The map step's press heard no more: the step was completed another way.
    void StopMapButton() { _mapButton.StopPress(); }
    // Where the arrow points at a node from, its start and its end, in the node's space.
    struct NodeArrow {
        Platform::Vector3 From;
        Platform::Vector3 To;
    };
    // A node step that waits for its node as long as the map lacks it.
    static constexpr float WaitsForTheNode = 0.0f;
    // The node step, a task of the script: the node is made as the map opens, which may be after the
    // step began. Once the map is in with the node named `node`, the arrow points at it, the map is
    // held still with `holdStill`, the node joins the step's lift and any node's selection completes
    // the step. With `giveUpSeconds` above zero a map in without the node is looked at that long, then
    // the step goes on without it, with a warning.
    // `selected`, when given, is the script's own handler of the map's selections in the step's place;
    // it passes its call on to `NodeSelectedOnMap`.
    Platform::Task NodeStep(InterfaceTutorialScript& script, int step, std::string_view node, Platform::ObjectRef<Platform::GameObject> arrow,
                            NodeArrow at, bool holdStill, float giveUpSeconds, WorldMapNodeWatch::Handler selected = {});
    void NodeSelectedOnMap(GUI::WorldMap::Node* node) { _nodes.NodeSelected(node); }
    // The play step: the press opens the level before the tutorial ends, so the mock goes off as the
    // step shows (opened on the mock, the level would be one the server never saw, and refuse to pay
    // when won). `button` is the play button's own, else the first under `play`.
    // `clicked`, when given, is the script's own handler of the press, which passes it on to
    // `PlayClicked`.
    using ClickHandler = Gameplay::Callbacks::Action<>;
    void PlayStep(InterfaceTutorialScript& script, Platform::GameObject* play, UI::UIButtonEnhanced* button,
                  const Platform::ObjectRef<Platform::GameObject>& arrow, ClickHandler clicked = {});
    // The play button's press: the arrow goes, the press is heard no more and the step completes.
    void PlayClicked();

    // `expected` is the substate whose switch completes the step; a switch elsewhere keeps the step
    // listening, since dropping the handler there would leave it waiting for a press it cannot hear.
    void ListenForSwitch(InterfaceTutorialScript& script, UI::CVUIState* state, UI::CVUIPanelType expected);
    bool MapInitialized() const { return _mapButton.MapIn(); }
    void ListenForNodes(InterfaceTutorialScript& script, GUI::WorldMap::MapPanel& map, const Platform::ObjectRef<Platform::GameObject>& arrow,
                        WorldMapNodeWatch::Handler selected = {});
    // Logs and hears nothing for a map without its play button: the step cannot be completed.
    void ListenForPlay(InterfaceTutorialScript& script, UI::UIButtonEnhanced* button, const Platform::ObjectRef<Platform::GameObject>& arrow,
                       ClickHandler clicked = {});

    void SubstateSwitching(UI::CVUIPanelType currentSubstate, UI::CVUIPanelType nextSubstate);
    void NodeSelected(GUI::WorldMap::Node* node);
    void StateEntered(UI::CVUIPanelType state);

    void StopStateEntries();
    void StopSwitches();
    void StopNodes() { _nodes.Stop(); }
    void StopPlay();
    void Stop();

private:
    void Complete();
    void HideArrow();

    std::string _name;
    Platform::ObjectRef<InterfaceTutorialScript> _script;
    Platform::ObjectRef<Platform::GameObject> _arrow;
    Platform::ObjectRef<UI::CVUIStateMachine> _machine;
    bool _listeningToStates = false;
    Platform::ObjectRef<UI::CVUIState> _switchingState;
    UI::CVUIPanelType _expectedSubstate = UI::CVUIPanelType::None;
    bool _listeningToSwitch = false;
    WorldMapButtonWatch _mapButton;
    WorldMapNodeWatch _nodes;
    Platform::ObjectRef<UI::UIButtonEnhanced> _playButton;
    int _playSubscription = -1;
};

}  // namespace Corvane::Tutorials
