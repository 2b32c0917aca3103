#pragma once

namespace Corvane::Game {

// The mode's shop panel, its items and filter buttons, registered for the templates that carry them.
class MultiplayerShopTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
