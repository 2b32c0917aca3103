#pragma once

namespace Corvane::Game {

// The component types of the game's sound as scene templates name them: the music and ambience
// playlists, the manager that makes each sound group once, and a boss model's sound configuration.
// Registered once by the composition root.
class SoundTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Game
