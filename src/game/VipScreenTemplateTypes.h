#pragma once

namespace Corvane::Game {

// The component types of the lair's VIP screen and its tier entries, as scene templates name them;
// registered once by the composition root.
class VipScreenTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
