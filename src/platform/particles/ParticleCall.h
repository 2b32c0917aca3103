#pragma once

namespace Platform {

// One request a particle system was given, as tests read it from its journal.
struct ParticleCall {
    enum class Kind { Play, Stop, Clear, Emission, SimulationSpeed };
    Kind Op = Kind::Play;
    float Value = 0.0f;  // emission on (1) / off (0), or the speed
    float Time = 0.0f;   // scaled game time of the request
};

}  // namespace Platform
