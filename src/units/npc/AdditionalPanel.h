#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Pivot.h"

namespace Corvane::Gameplay {

// A panel of a minigame (its counter, timer or visuals) that the level's display places at one of
// its anchors: where it goes and the template it is copied from.
struct AdditionalPanel {
    Platform::UI::Pivot Pivot = Platform::UI::Pivot::Top;
    Platform::ObjectRef<Platform::GameObject> Prefab;
};

}  // namespace Corvane::Gameplay
