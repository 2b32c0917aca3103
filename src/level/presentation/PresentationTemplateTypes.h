#pragma once

namespace Corvane::Gameplay::UI::InGame::HealthBar {

// The component types of the level presentation that scene templates may name: the health bar widget
// ("EntityHealthBar": its UniqueId, the bar type, and links to its parts), pooled effects
// ("PoolableGFXHandler": its UniqueId) and bombs ("Bomb": its UniqueId, links to its trigger and
// blast effects).
class PresentationTemplateTypes {
public:
    static void Register();
};

}  // namespace Corvane::Gameplay::UI::InGame::HealthBar
