#pragma once

#include <cstdint>

namespace Corvane::Gameplay::Cutscenes {

// Reported to the listeners of a cutscene: Preparing, Started and Finished (Paused is never reported).
enum class CutsceneStage : std::int32_t { None = 0, Preparing = 1, Started = 2, Paused = 3, Finished = 4 };

}  // namespace Corvane::Gameplay::Cutscenes
