#pragma once

namespace Corvane::Game {

// The mode's chest slots and their strip, the crown markers, and the chest popups' buttons,
// registered for the templates that carry them.
class MultiplayerChestTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
