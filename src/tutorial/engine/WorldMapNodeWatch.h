#pragma once

#include "core/collections/Action.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::GUI::WorldMap {
class MapPanel;
class Node;
}

namespace Corvane::Tutorials {

class InterfaceTutorialScript;

// A world map node's step the lair tutorials share: any node's selection on the map completes the
// script's step once (one inside the step's cooldown is held past it).
//
// A member of its script: it holds the script and the map weakly, and leaves the map's list at
// `Stop`, which the script calls when it finishes or goes. A copy (a cloned template's) starts out
// hearing nothing.
class WorldMapNodeWatch {
public:
    using Hook = Gameplay::Callbacks::Action<GUI::WorldMap::Node*>;
    static constexpr int AnyStep = -1;
    // A script's own handler of the map's selections, registered on the map in the watch's place; it
    // passes its call on to `NodeSelected`, so that the map's list names the script's handler.
    using Handler = Hook;

    WorldMapNodeWatch() = default;
    WorldMapNodeWatch(const WorldMapNodeWatch&) {}
    WorldMapNodeWatch& operator=(const WorldMapNodeWatch&) { return *this; }
    ~WorldMapNodeWatch() { Stop(); }

    // Listens on `map` unless already listening. A selection heard while the script is on another
    // step than `step` (unless `AnyStep`) is dropped and the watch keeps listening; `selected` is
    // called, the script there, before the step completes.
    void Listen(InterfaceTutorialScript& script, GUI::WorldMap::MapPanel& map, int step = AnyStep, Hook selected = {}, Handler handler = {});
    void Stop();
    bool Listening() const { return _listening; }

    void NodeSelected(GUI::WorldMap::Node* node);

private:
    Platform::ObjectRef<InterfaceTutorialScript> _script;
    Platform::ObjectRef<GUI::WorldMap::MapPanel> _map;
    int _step = AnyStep;
    Hook _selected;
    Handler _handler;
    bool _listening = false;
};

}  // namespace Corvane::Tutorials
