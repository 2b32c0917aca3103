#pragma once

#include "level/presentation/cutscenes/CutsceneController.h"

namespace Corvane::Gameplay::Cutscenes {

// The Throne of Darkness opening: its conversation, seen through its first camera.
class ThroneOfDarknessIntroCutsceneController : public CutsceneController {};

}  // namespace Corvane::Gameplay::Cutscenes
