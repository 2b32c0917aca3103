#pragma once

namespace Corvane::Guild {

// The scene template types and click actions of the guild client's popups: "InspectGuildPopup" and
// its join button's action ("InspectGuildPopup.JoinButton"); "IconSelectionPopup" with its entries
// ("IconSelectionItem", tapped through "IconSelectionItem.Select"), whose avatar is the player profile's
// "AvatarComponent". The composition root registers them after the interface's own types.
class GuildTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Guild
