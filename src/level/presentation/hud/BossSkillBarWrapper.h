#pragma once

#include "platform/engine/GameObject.h"

namespace Corvane::Gameplay::UI::Ingame {

// The templates of the boss skill bar, as the in-level HUD provides them.
struct BossSkillBarWrapper {
    Platform::GameObject* FirstSkillItem = nullptr;
    Platform::GameObject* MidSkillItem = nullptr;
    Platform::GameObject* FinalSkillItem = nullptr;
    Platform::GameObject* SingleSkillItem = nullptr;
    Platform::GameObject* SpecialSkillItem = nullptr;
    // The row; it carries a grid.
    Platform::GameObject* SkillContainer = nullptr;
    Platform::GameObject* SkillParent = nullptr;
};

}  // namespace Corvane::Gameplay::UI::Ingame
