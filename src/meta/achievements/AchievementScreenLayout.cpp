/*
 * Places the achievements screen from its scene template and returns the panel component of the
 * placed object, or null when nothing was placed.
 */
#include "meta/achievements/AchievementScreenLayout.h"

#include "platform/engine/GameObject.h"
#include "ui/LairScreenTemplate.h"

namespace Corvane::Achievements {

AchievementPanel* AchievementScreenLayout::Build(Platform::Transform* parent) {
    Platform::GameObject* screen = UI::LairScreenTemplate::Place(Template, parent);
    return screen != nullptr ? screen->GetComponent<AchievementPanel>() : nullptr;
}

}  // namespace Corvane::Achievements
