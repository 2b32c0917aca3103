#pragma once

#include "level/presentation/hud/HealthBarType.h"
#include "platform/math/Color.h"

namespace Corvane::Gameplay::UI::InGame::HealthBar {
class EntityHealthBar;
}

namespace Corvane::Assets {

// The health bar templates out of the health bar bundle, at the paths the unit configuration gives
// per bar type. Each template is read once and kept until the level's bars are released, which drops
// the templates and their instances.
class HealthBarTemplates {
public:
    // Null, with an error logged, when the bundle is not open, the type has no path, or the template
    // cannot be read or holds no bar.
    static Gameplay::UI::InGame::HealthBar::EntityHealthBar* Load(Gameplay::UI::InGame::HealthBar::HealthBarType type);
    static void Release();
    // The cached unit configuration's enemy and allied bar colours; false while none is cached.
    static bool Colors(Platform::Color& enemy, Platform::Color& allied);
};

}  // namespace Corvane::Assets
