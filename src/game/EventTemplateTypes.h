#pragma once

namespace Corvane::Game {

// The template types of the timed events' widgets: the event banner, the event list with its rows
// and the events button, the sprites that follow the lair's themed look, the event shop's node and the tickets and vouchers on the world map, and their
// click actions.
struct EventTemplateTypes {
    static void Register();
};

}  // namespace Corvane::Game
