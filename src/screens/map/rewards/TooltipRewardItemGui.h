#pragma once

#include <optional>
#include <string>

#include "items/equipment/InventoryItem.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "platform/engine/ObjectRef.h"
#include "platform/math/Vector3.h"
#include "meta/shop/BaseBooster.h"
#include "player/helpers/RewardItemGui.h"

namespace Corvane::GUI::Rewards {

// A reward widget whose touch shows a tooltip of what it stands for (the templates bind the touch
// events to ShowTooltip and HideTooltip). The base tooltip is, first that applies: a booster's
// description, a crafted item's stats, or an equipment recipe's comparison with the worn piece and
// the player's fragments of it against the need.
//
// Lifetime: a widget holds at most one tooltip: showing again replaces the one shown rather than
// leaving it on screen, and a widget destroyed while its tooltip shows takes the tooltip with it.
class TooltipRewardItemGui : public Players::RewardItemGui {
public:
    Platform::Vector3 PositionToShowTooltip{0.0f, 100.0f, 0.0f};
    // The crafted item the widget stands for; its equipment stands in for an unset `Equipment`.
    std::optional<Units::Items::InventoryItem> InventoryItem;

    virtual void ShowTooltip();
    virtual void HideTooltip();
    bool TooltipShown() const { return _tooltip.Get() != nullptr; }
    Followers::Tooltip::TooltipFollower* Tooltip() const { return _tooltip.Get(); }
    // The kind of the tooltip shown ("Recipe", "Gem", ...); the tooltip itself does not show it.
    const std::string& TooltipType() const { return _tooltipType; }

    // The recipe line: "{owned}/{needed}", white while short of the need and in the success colour
    // once it is met; no fragments (-1) count as 0.
    static std::string RecipeProgressText(int owned, int needed);
    // "Equipment" for a trinket recipe (ids 100000 to 199999), else "Recipe".
    static std::string RecipeTooltipType(int equipmentId);

    void OnDestroy() override;

protected:
    // Shows a tooltip on this widget and keeps it, removing the one shown before.
    Followers::Tooltip::TooltipFollower* ShowKept(const std::string& title, const std::string& stats, const std::string& type,
                                                  const Platform::Vector3& offset);
    // The same with a description tooltip (title and text, no type).
    Followers::Tooltip::TooltipFollower* ShowKeptDescription(const std::string& title, const std::string& description,
                                                             const Platform::Vector3& offset);
    // The catalogue entry of `Booster`; none when unset or unknown.
    const Corvane::Booster::BaseBooster* ShownBooster() const;
    // The booster's shop description; none for a booster without a description key.
    static std::string BoosterDescription(const Corvane::Booster::BaseBooster& booster);

    Platform::ObjectRef<Followers::Tooltip::TooltipFollower> _tooltip;
    std::string _tooltipType;
};

}  // namespace Corvane::GUI::Rewards
