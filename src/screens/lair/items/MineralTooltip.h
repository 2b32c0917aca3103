#pragma once

#include <string>

#include "items/minerals/MineralAsset.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"

namespace Corvane::Lair::Items {

// The tooltip of a mineral on the crafting screen, held while a finger rests on a list entry or an
// alloy slot: its name in its quality's colour, its attributes and its kind. A tooltip that is gone
// (its handler released it) is simply forgotten.
class MineralTooltip {
public:
    // "[colour]name[-]" with the rarity's colour and the mineral's text.
    static std::string Title(const Minerals::MineralAsset& mineral);
    // Shown at once beside the target; an empty handle without a tooltip handler.
    static Platform::ObjectRef<Followers::Tooltip::TooltipFollower> Show(Platform::GameObject* target,
                                                                         const Minerals::MineralAsset& mineral,
                                                                         const std::string& type,
                                                                         Platform::Vector3 offset);
    static void Hide(Platform::ObjectRef<Followers::Tooltip::TooltipFollower>& tooltip);
};

}  // namespace Corvane::Lair::Items
