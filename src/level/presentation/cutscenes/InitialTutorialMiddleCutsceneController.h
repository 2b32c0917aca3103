#pragma once

#include "level/presentation/cutscenes/CutsceneController.h"

namespace Corvane::Gameplay::Cutscenes {

// The first tutorial level's middle scene: its conversation, seen through its first camera.
class InitialTutorialMiddleCutsceneController : public CutsceneController {};

}  // namespace Corvane::Gameplay::Cutscenes
