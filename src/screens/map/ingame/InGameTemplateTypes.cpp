#include "screens/map/ingame/InGameTemplateTypes.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "screens/map/ingame/InGameCounterPanel.h"
#include "screens/map/ingame/InGameDefaultPanel.h"
#include "screens/map/ingame/InGamePowerUpIcon.h"
#include "screens/map/ingame/InGameRankedPanel.h"
#include "screens/map/ingame/InGameTimerPanel.h"
#include "screens/map/results/TemplateLinks.h"
#include "ui/UIClickAction.h"

namespace Corvane::GUI::Panels {

void InGameTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    using D = InGameDefaultPanel;
    ComponentTypeRegistry::Register<D>("InGameDefaultPanel")
        .Field("MinSize", &D::MinSize)
        .Field("MaxSize", &D::MaxSize)
        .Link("BossHealthSprite", TemplateLinks::ToComponent(&D::BossHealthSprite))
        .Link("BossBackgroundHealthSprite", TemplateLinks::ToComponent(&D::BossBackgroundHealthSprite))
        .Link("BossIcon", TemplateLinks::ToComponent(&D::BossIcon))
        .Link("AutoFightToggleSprite", TemplateLinks::ToComponent(&D::AutoFightToggleSprite))
        .Link("AutoFightButton", TemplateLinks::ToComponent(&D::AutoFightButton))
        .Link("GridPowerUps", TemplateLinks::ToComponent(&D::GridPowerUps))
        .Link("InGamePowerUpPrefab", TemplateLinks::ToObject(&D::InGamePowerUpPrefab))
        .Link("InGameBoostPrefab", TemplateLinks::ToObject(&D::InGameBoostPrefab))
        .Link("HealthBarWidget", TemplateLinks::ToComponent(&D::HealthBarWidget))
        .Link("ConsumableWidget", TemplateLinks::ToComponent(&D::ConsumableWidget))
        .Link("LevelConditionWidget", TemplateLinks::ToComponent(&D::LevelConditionWidget))
        .Link("AutoFightWidget", TemplateLinks::ToComponent(&D::AutoFightWidget))
        .Link("SkillBarWidget", TemplateLinks::ToComponent(&D::SkillBarWidget))
        .Link("TopMidAnchor", TemplateLinks::ToObject(&D::TopMidAnchor))
        .Link("BotMidAnchor", TemplateLinks::ToObject(&D::BotMidAnchor))
        .Link("TopLeftAnchor", TemplateLinks::ToObject(&D::TopLeftAnchor))
        .Link("MidRightAnchor", TemplateLinks::ToObject(&D::MidRightAnchor))
        .Link("BotRightAnchor", TemplateLinks::ToObject(&D::BotRightAnchor));
    ComponentTypeRegistry::Register<InGameCounterPanel>("InGameCounterPanel")
        .Link("Label", TemplateLinks::ToComponent(&InGameCounterPanel::Label));
    ComponentTypeRegistry::Register<InGameTimerPanel>("InGameTimerPanel")
        .Link("Label", TemplateLinks::ToComponent(&InGameTimerPanel::Label));
    ComponentTypeRegistry::Register<In_Game::InGamePowerUpIcon>("InGamePowerUpIcon")
        .Link("PowerUpIcon", TemplateLinks::ToComponent(&In_Game::InGamePowerUpIcon::PowerUpIcon))
        .Field("TooltipOffset", &In_Game::InGamePowerUpIcon::TooltipOffset);
    // The icon template's hold shows the power-up's tooltip and its release takes it away.
    UI::UIClickAction::RegisterAction("InGamePowerUpIcon.ShowTooltip", [](Platform::GameObject& target) {
        if (auto* icon = target.GetComponent<In_Game::InGamePowerUpIcon>()) icon->ShowTooltip();
    });
    UI::UIClickAction::RegisterAction("InGamePowerUpIcon.HideTooltip", [](Platform::GameObject& target) {
        if (auto* icon = target.GetComponent<In_Game::InGamePowerUpIcon>()) icon->HideTooltip();
    });
    ComponentTypeRegistry::Register<InGameRankedPanel>("InGameRankedPanel")
        .Link("Label", TemplateLinks::ToComponent(&InGameRankedPanel::Label));
}

}  // namespace Corvane::GUI::Panels
