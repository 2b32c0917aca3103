#pragma once

#include "app/localization/LocalizationTemplateTypes.h"
#include "game/AchievementTemplateTypes.h"
#include "game/EffectTemplateTypes.h"
#include "game/InterfaceWidgetTemplateTypes.h"
#include "game/SceneTemplateTypes.h"
#include "game/VipScreenTemplateTypes.h"
#include "platform/ui/UITemplateTypes.h"
#include "social/SocialTemplateTypes.h"
#include "social/notifications/NotificationTemplateTypes.h"
#include "social/settings/AccountLinkTemplateTypes.h"
#include "ui/UITemplateTypes.h"

namespace TestSupport {

// The types and click actions the lair's social and achievements screens name in their shipped
// templates, registered as the game registers them, for a test that places one of those screens
// without the whole game.
inline void RegisterLairScreenTemplates() {
    Platform::UI::UITemplateTypes::Register();
    Corvane::UI::UITemplateTypes::Register();
    Corvane::Localization::LocalizationTemplateTypes::Register();
    Corvane::Game::SceneTemplateTypes::Register();
    Corvane::Game::VipScreenTemplateTypes::Register();
    Corvane::Game::EffectTemplateTypes::Register();
    Corvane::Social::AccountLinkTemplateTypes::Register();
    Corvane::Social::NotificationTemplateTypes::Register();
    Corvane::Social::SocialTemplateTypes::Register();
    Corvane::Game::AchievementTemplateTypes::Register();
    Corvane::Game::InterfaceWidgetTemplateTypes::Register();
}

}  // namespace TestSupport
