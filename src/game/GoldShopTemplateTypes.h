#pragma once

namespace Corvane::Game {

// The component types of the gold, consumables and mystery shops, their balloon and their popups,
// as scene templates name them; registered once by the composition root.
class GoldShopTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
