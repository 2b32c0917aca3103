#pragma once

#include <cstddef>
#include <string>

namespace Corvane::Game {

// What a level could leave behind it, read between levels: the live engine objects, the running tasks
// and timers, and the level's state kept in class statics (its contexts, the services' set-up, the
// unit register, the world grid, the health bars). A level that leaves nothing gives the same reading
// after its release as before it began; the level repeat test and the runner's summary compare them.
struct LevelLeftovers {
    // GameObjects and components alive over the loaded scenes.
    std::size_t Objects = 0;
    // The engine's coroutines and the game's scheduled tasks.
    std::size_t Tasks = 0;
    // Timed callbacks on game time and running tweens.
    std::size_t Timers = 0;
    // The level's state in statics, as one line.
    std::string State;
    // What the program keeps in statics that a level could change and leave changed: the seams' rows
    // that hold something, the state kept outside any context, the subscribers of the event lists kept
    // for the run. Not in Describe: the runner's line stays short.
    std::string Statics;

    static LevelLeftovers Now();
    std::string Describe() const;
    bool operator==(const LevelLeftovers&) const = default;
};

}  // namespace Corvane::Game
