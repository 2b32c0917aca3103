#pragma once

#include "level/presentation/cutscenes/CutsceneController.h"

namespace Corvane::Gameplay::Cutscenes {

// The first tutorial level's opening: its conversation, seen through its first camera.
class InitialTutorialIntroCutsceneController : public CutsceneController {};

}  // namespace Corvane::Gameplay::Cutscenes
