#pragma once

#include "game/SeamPlaceholder.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Widget.h"
#include "screens/map/worldmap/ISpecialEventObjectives.h"

namespace Corvane::Game {

// Until the special events are built no level has special objectives: their space and widget hide.
class SpecialEventObjectivesPlaceholder final : public GUI::WorldMap::ISpecialEventObjectives, public SeamPlaceholder {
public:
    SpecialEventObjectivesPlaceholder() : SeamPlaceholder("ISpecialEventObjectives", "special events") {}
    void SetupLevelSpecialObjectives(int, Platform::GameObject*, Platform::Transform& space, Platform::UI::Widget& widget,
                                     Platform::GameObject*, Platform::Transform&) override {
        Asked();
        if (Platform::GameObject* go = space.GetGameObject()) go->SetActive(false);
        if (Platform::GameObject* go = widget.GetGameObject()) go->SetActive(false);
    }
};

}  // namespace Corvane::Game
