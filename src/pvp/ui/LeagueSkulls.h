#pragma once

#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Sprite.h"

namespace Corvane::Multiplayer {

// A card's league marks: the league's step within its rank as up to five skulls, smaller and
// closer the more there are. The minion, formation and box cards draw them alike.
class LeagueSkulls {
public:
    static constexpr int Count = 5;

    struct Layout {
        int Skulls = 0;
        float Scale = 1.0f;
        float CellWidth = 55.5f;
    };
    // League 0 shows none; a league past the configuration's ranks still counts within its rank.
    static Layout For(int league, int maxSkullsPerLeague);

    // The five skull sprites (the last `Skulls` shown) and their grid, laid out again only when the
    // number shown changes.
    std::vector<Platform::ObjectRef<Platform::UI::Sprite>> Sprites;
    Platform::ObjectRef<Platform::UI::Grid> SkullsGrid;

    // Once, at a card's set-up: five copies of the skull template under the grid, then the template
    // goes. A card authored without either draws no skulls.
    void Build(Platform::GameObject* skullTemplate, Platform::UI::Grid* grid);
    void Set(int league, int maxSkullsPerLeague);
    // With the mode's configuration's leagues per rank (none loaded: no skulls).
    void Set(int league);
    int PreviousSkulls() const { return _previousSkulls; }

private:
    int _previousSkulls = 0;
};

}  // namespace Corvane::Multiplayer
