/*
 * Waits for a node selection on the world map and turns the first one heard on the awaited step
 * into one completion of the script's step, calling an optional hook just before.
 */
#include "tutorial/engine/WorldMapNodeWatch.h"

#include "screens/map/worldmap/MapPanel.h"
#include "screens/map/worldmap/Node.h"
#include "tutorial/engine/InterfaceTutorialScript.h"

namespace Corvane::Tutorials {

namespace {

using NodeEvent = Corvane::Gameplay::Callbacks::Action<GUI::WorldMap::Node*>;

}  // namespace

void WorldMapNodeWatch::Listen(InterfaceTutorialScript& script, GUI::WorldMap::MapPanel& map, int step, Hook selected, Handler handler) {
    _script = &script;
    _step = step;
    _selected = selected;
    if (_listening) return;
    _handler = handler ? handler : NodeEvent(this, &WorldMapNodeWatch::NodeSelected);
    map.OnNodeSelected.Register(_handler);
    _map = &map;
    _listening = true;
}

void WorldMapNodeWatch::NodeSelected(GUI::WorldMap::Node* node) {
    InterfaceTutorialScript* script = _script.Get();
    if (script == nullptr || (_step != AnyStep && script->GetCurrentStep() != _step)) return;
    // Leaving the map's list before the hook runs keeps a selection made inside the hook from
    // completing the step a second time.
    Stop();
    if (_selected) _selected(node);
    // The hook may have ended the script, so the weak handle is read afresh.
    if (InterfaceTutorialScript* still = _script.Get()) still->CompleteStep(0.2f);
}

void WorldMapNodeWatch::Stop() {
    if (GUI::WorldMap::MapPanel* map = _map.Get(); map != nullptr && _listening) map->OnNodeSelected.Unregister(_handler);
    _listening = false;
    _map.Reset();
}

}  // namespace Corvane::Tutorials
