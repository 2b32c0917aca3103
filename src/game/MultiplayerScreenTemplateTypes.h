#pragma once

namespace Corvane::Game {

// The mode's lair scene's template types: its set-up "MultiplayerLairConfig", the top bar
// "MultiplayerLairPanel", the home "MultiplayerHomePanel", the markers "UIMarkerComponent", the
// delayed edit-team button "MultiplayerEditTeamButton", the holding state's "MultiplayerEmptyPanel",
// and the click actions of their buttons.
class MultiplayerScreenTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
