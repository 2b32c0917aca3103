#pragma once

namespace Corvane::UI {

// Whose pictures the icon selection popup lists.
enum class IconType : int { None = 0, Player = 1, Guild = 2 };

// What the popup handler hands the icon selection popup when it opens, and what the opener reads of
// it once it has answered. The guild client's popup implements it beside its popup base.
class IIconSelectionPopup {
public:
    virtual ~IIconSelectionPopup() = default;
    virtual void Setup(IconType iconType) = 0;
    // The picked picture's number; -1 while nothing is picked.
    virtual int PickedIcon() const = 0;
};

}  // namespace Corvane::UI
