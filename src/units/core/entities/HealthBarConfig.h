#pragma once

#include <string>

namespace Corvane::Gameplay::Unit {

// How a unit's health bar looks; the presentation reads it when it registers the bar.
struct HealthBarConfig {
    int HealthBarType = 0;
    bool HasIcon = false;
    std::string IconSpriteName;
    bool HasName = false;
    std::string Nameplate;
    bool StartInvisible = false;
    bool HideAtMaxHealth = false;
};

}  // namespace Corvane::Gameplay::Unit
