/*
 * Makes the level display's components available to scene templates by name. Register goes through
 * them, with helpers for the potion button, pause panel and objective list, and pairs names with
 * members: Field for plain values, Link for references to a component or a whole object. Click
 * actions go to UIClickAction under "Type.Method" names, and the handlers written here look for
 * their component on the target object when they run. The strings are what templates are matched
 * by, so renaming a C++ member must leave them as they are.
 */
#include "screens/map/ingame/InGameTemplateTypes.h"

#include "platform/assets/ComponentTypeRegistry.h"
#include "ui/UITemplateTypes.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "screens/map/ingame/CutsceneEmptyPanel.h"
#include "screens/map/ingame/GoToPositionGizmo.h"
#include "screens/map/ingame/InGameCounterPanel.h"
#include "screens/map/ingame/InGameDefaultPanel.h"
#include "screens/map/ingame/InGamePowerUpIcon.h"
#include "screens/map/ingame/InGameRankedPanel.h"
#include "screens/map/ingame/InGameTimerPanel.h"
#include "screens/map/ingame/InGameTutorialPanel.h"
#include "screens/map/ingame/InitialTutorialDefaultPanel.h"
#include "screens/map/ingame/InitialTutorialPanel.h"
#include "screens/map/ingame/PausePanel.h"
#include "screens/map/ingame/PotionsGUIHandler.h"
#include "screens/map/ingame/LevelConditionBossHealthGui.h"
#include "screens/map/ingame/LevelConditionGui.h"
#include "screens/map/ingame/LevelConditionHealthGui.h"
#include "screens/map/ingame/LevelConditionHealthbar.h"
#include "screens/map/ingame/LevelConditionMultipleTargetsKilledGui.h"
#include "screens/map/ingame/LevelConditionProgressPanel.h"
#include "screens/map/ingame/LevelConditionTimeGui.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Table.h"
#include "screens/map/results/TemplateLinks.h"
#include "ui/UIClickAction.h"

namespace Corvane::GUI::Panels {

namespace {
// The level's display and the first level's one are laid out alike.
template <class P>
void RegisterDefaultPanel(const char* name) {
    using Platform::ComponentTypeRegistry;
    using Platform::GameObject;
    using Platform::UI::Sprite;
    using Platform::UI::Widget;
    // InitialTutorialDefaultPanel inherits these members, so for it &P::MinSize is a pointer to a
    // member of a base class. Storing it as int P::* converts it, and Field gets a pointer typed
    // for the panel being registered.
    int P::* minSize = &P::MinSize;
    int P::* maxSize = &P::MaxSize;
    // The links spell out the panel and the linked type for the same reason: deduced from the
    // member pointer, the class would be the one that declares the member. Anchors and prefabs are
    // linked as whole objects, sprites and widgets as components. A member named here must exist
    // in both panels, or one of the two instantiations fails to compile.
    ComponentTypeRegistry::Register<P>(name)
        .Field("MinSize", minSize)
        .Field("MaxSize", maxSize)
        .Link("BossHealthSprite", TemplateLinks::ToComponent<P, Sprite>(&P::BossHealthSprite))
        .Link("BossBackgroundHealthSprite", TemplateLinks::ToComponent<P, Sprite>(&P::BossBackgroundHealthSprite))
        .Link("BossIcon", TemplateLinks::ToComponent<P, Platform::UI::Texture>(&P::BossIcon))
        .Link("AutoFightToggleSprite", TemplateLinks::ToComponent<P, Sprite>(&P::AutoFightToggleSprite))
        .Link("AutoFightButton", TemplateLinks::ToComponent<P, UI::UIButtonEnhanced>(&P::AutoFightButton))
        .Link("GridPowerUps", TemplateLinks::ToComponent<P, Platform::UI::Grid>(&P::GridPowerUps))
        .Link("InGamePowerUpPrefab", TemplateLinks::ToObject<P>(&P::InGamePowerUpPrefab))
        .Link("InGameBoostPrefab", TemplateLinks::ToObject<P>(&P::InGameBoostPrefab))
        .Link("HealthBarWidget", TemplateLinks::ToComponent<P, Widget>(&P::HealthBarWidget))
        .Link("ConsumableWidget", TemplateLinks::ToComponent<P, Widget>(&P::ConsumableWidget))
        .Link("LevelConditionWidget", TemplateLinks::ToComponent<P, Widget>(&P::LevelConditionWidget))
        .Link("AutoFightWidget", TemplateLinks::ToComponent<P, Widget>(&P::AutoFightWidget))
        .Link("SkillBarWidget", TemplateLinks::ToComponent<P, Widget>(&P::SkillBarWidget))
        .Link("TopMidAnchor", TemplateLinks::ToObject<P>(&P::TopMidAnchor))
        .Link("BotMidAnchor", TemplateLinks::ToObject<P>(&P::BotMidAnchor))
        .Link("TopLeftAnchor", TemplateLinks::ToObject<P>(&P::TopLeftAnchor))
        .Link("MidRightAnchor", TemplateLinks::ToObject<P>(&P::MidRightAnchor))
        .Link("BotRightAnchor", TemplateLinks::ToObject<P>(&P::BotRightAnchor));
}
}  // namespace

void InGameTemplateTypes::Register() {
    using Platform::ComponentTypeRegistry;
    // Both displays share one member list but need a name each, because the second overrides what
    // the auto-fight toggle does.
    RegisterDefaultPanel<InGameDefaultPanel>("InGameDefaultPanel");
    RegisterDefaultPanel<InitialTutorialDefaultPanel>("InitialTutorialDefaultPanel");
    // These two have nothing to fill in, so the name alone is enough for a template to attach
    // them.
    ComponentTypeRegistry::Register<InGameTutorialPanel>("InGameTutorialPanel");
    ComponentTypeRegistry::Register<InitialTutorialPanel>("InitialTutorialPanel");
    ComponentTypeRegistry::Register<CutsceneEmptyPanel>("CutsceneEmptyPanel")
        .Link("SkipLabel", TemplateLinks::ToObject(&CutsceneEmptyPanel::SkipLabel))
        .Link("UnskipLabel", TemplateLinks::ToObject(&CutsceneEmptyPanel::UnskipLabel));
    // The panel's double tap skips the running cutscene.
    UI::UIClickAction::RegisterAction("CutsceneEmptyPanel.DoubleClickSkip", [](Platform::GameObject& target) {
        // A target without the panel ignores the tap.
        if (auto* panel = target.GetComponent<CutsceneEmptyPanel>()) panel->DoubleClickSkip();
    });
    ComponentTypeRegistry::Register<GoToPositionGizmo>("GoToPositionGizmo")
        .Link("ArrowGizmo", TemplateLinks::ToObject(&GoToPositionGizmo::ArrowGizmo))
        .Link("FloorGizmo", TemplateLinks::ToObject(&GoToPositionGizmo::FloorGizmo));
    // The counter and the timer use the same link name without a clash, as each link belongs to
    // its own type's registration.
    ComponentTypeRegistry::Register<InGameCounterPanel>("InGameCounterPanel")
        .Link("LabelGroup", TemplateLinks::ToComponent(&InGameCounterPanel::LabelGroup));
    ComponentTypeRegistry::Register<InGameTimerPanel>("InGameTimerPanel")
        .Link("LabelGroup", TemplateLinks::ToComponent(&InGameTimerPanel::LabelGroup));
    // TooltipOffset is a plain value, so a template can place the tooltip to suit its icon;
    // ShowTooltip passes it on to the handler.
    ComponentTypeRegistry::Register<In_Game::InGamePowerUpIcon>("InGamePowerUpIcon")
        .Link("PowerUpIcon", TemplateLinks::ToComponent(&In_Game::InGamePowerUpIcon::PowerUpIcon))
        .Field("TooltipOffset", &In_Game::InGamePowerUpIcon::TooltipOffset);
    // The icon template's hold shows the power-up's tooltip and its release takes it away.
    UI::UIClickAction::RegisterAction("InGamePowerUpIcon.ShowTooltip", [](Platform::GameObject& target) {
        // The icon is looked up at the press rather than captured, so one action serves all icons
        // made from the template.
        if (auto* icon = target.GetComponent<In_Game::InGamePowerUpIcon>()) icon->ShowTooltip();
    });
    UI::UIClickAction::RegisterAction("InGamePowerUpIcon.HideTooltip", [](Platform::GameObject& target) {
        // The release may come with no tooltip up, for example after a press on an unknown
        // power-up type; HideTooltip then just clears its reference.
        if (auto* icon = target.GetComponent<In_Game::InGamePowerUpIcon>()) icon->HideTooltip();
    });
    RegisterPotionButton();
    RegisterPausePanel();
    RegisterObjectiveList();
    // Only the label group comes from the template; the shown score starts at 0 and moves through
    // UpdateScore.
    ComponentTypeRegistry::Register<InGameRankedPanel>("InGameRankedPanel")
        .Link("ScoreLabelGroup", TemplateLinks::ToComponent(&InGameRankedPanel::ScoreLabelGroup));
}

void InGameTemplateTypes::RegisterPotionButton() {
    using Platform::ComponentTypeRegistry;
    using P = PotionsGUIHandler;
    ComponentTypeRegistry::Register<P>("PotionsGUIHandler")
        .Link("QuantityLabel", TemplateLinks::ToComponent(&P::QuantityLabel))
        .Link("CooldownSprite", TemplateLinks::ToComponent(&P::CooldownSprite))
        .Link("PotionSprite", TemplateLinks::ToComponent(&P::PotionSprite))
        .Link("Button", TemplateLinks::ToComponent(&P::Button));
    // The method is a template argument here, so no handler with its own component lookup has to
    // be written.
    UI::UIClickAction::RegisterMethod<P, &P::OnClick>("PotionsGUIHandler.OnClick");
}

void InGameTemplateTypes::RegisterPausePanel() {
    using Platform::ComponentTypeRegistry;
    using P = PausePanel;
    // The objective prefabs are linked as whole objects, while the table, scroll view, sliders and
    // buttons are linked straight to the component the panel works with.
    ComponentTypeRegistry::Register<PausePanel>("PausePanel")
        .Field("TimeToStop", &P::TimeToStop)
        .Link("QuestDescriptionPrefab", TemplateLinks::ToObject(&P::QuestDescriptionPrefab))
        .Link("QuestObjectivePrefab", TemplateLinks::ToObject(&P::QuestObjectivePrefab))
        .Link("QuestObjectiveCompletedPrefab", TemplateLinks::ToObject(&P::QuestObjectiveCompletedPrefab))
        .Link("QuestObjectivesTable", TemplateLinks::ToComponent(&P::QuestObjectivesTable))
        .Link("QuestObjectivesScrollview", TemplateLinks::ToComponent(&P::QuestObjectivesScrollview))
        .Link("LoadingHandler", TemplateLinks::ToComponent(&P::LoadingHandler))
        .Link("MusicSlider", TemplateLinks::ToComponent(&P::MusicSlider))
        .Link("SFXSlider", TemplateLinks::ToComponent(&P::SFXSlider))
        .Link("ChatBubblesCheckmark", TemplateLinks::ToComponent(&P::ChatBubblesCheckmark))
        .Link("RetryButtonEnhanced", TemplateLinks::ToComponent(&P::RetryButtonEnhanced))
        .Link("ResumeButtonEnhanced", TemplateLinks::ToComponent(&P::ResumeButtonEnhanced))
        .Link("QuitButtonEnhanced", TemplateLinks::ToComponent(&P::QuitButtonEnhanced));
    // The controls of the panel's sliders and toggle, and its close button, name the panel as their target.
    const auto onPanel = [](void (PausePanel::*method)()) {
        // The method pointer is captured by value because the returned handler outlives this call
        // and runs at a later press; a reference would point at a parameter that is gone by then.
        return [method](Platform::GameObject& target) {
            if (auto* panel = target.GetComponent<PausePanel>()) (panel->*method)();
        };
    };
    // A method listed here must take no arguments and return void to fit onPanel; one with a
    // parameter needs a handler of its own. That is why minimum and maximum are separate actions:
    // the action name alone carries the choice.
    UI::UIClickAction::RegisterAction("PausePanel.SetMusicToMinimum", onPanel(&P::SetMusicToMinimum));
    UI::UIClickAction::RegisterAction("PausePanel.SetMusicToMaximum", onPanel(&P::SetMusicToMaximum));
    UI::UIClickAction::RegisterAction("PausePanel.SetSFXToMinimum", onPanel(&P::SetSFXToMinimum));
    UI::UIClickAction::RegisterAction("PausePanel.SetSFXToMaximum", onPanel(&P::SetSFXToMaximum));
    UI::UIClickAction::RegisterAction("PausePanel.OnChatBubblesToggle", onPanel(&P::OnChatBubblesToggle));
    UI::UIClickAction::RegisterAction("PausePanel.CloseButton", onPanel(&P::CloseButton));
}

namespace {
// Registers a row whose template supplies just its text label. The type arguments are explicit, so
// a row type that inherits Label is still linked under its own type.
template <class Row>
void RegisterObjectiveRow(const char* name) {
    Platform::ComponentTypeRegistry::Register<Row>(name).Link("Label", TemplateLinks::ToComponent<Row, Platform::UI::Label>(&Row::Label));
}
// Registers a row with a label and a health bar prefab. LevelConditionBossHealthGui inherits the
// prefab member from LevelConditionHealthGui, so the explicit row type is needed to link it as the
// boss row's own.
template <class Row>
void RegisterHealthRow(const char* name) {
    Platform::ComponentTypeRegistry::Register<Row>(name)
        .Link("Label", TemplateLinks::ToComponent<Row, Platform::UI::Label>(&Row::Label))
        .Link("LevelConditionHealthbarPrefab", TemplateLinks::ToObject<Row>(&Row::LevelConditionHealthbarPrefab));
}
}  // namespace

// BoxCollider is a general engine type and not one of this screen's, so it is registered here only
// if the name is still free.
void InGameTemplateTypes::RegisterObjectiveList() {
    using Platform::ComponentTypeRegistry;
    using P = LevelConditionProgressPanel;
    // The frame's touch area is sized to the list by the panel.
    if (ComponentTypeRegistry::Find("BoxCollider") == nullptr) ComponentTypeRegistry::Register<Platform::BoxCollider>("BoxCollider");
    // Delays and durations are fields, so a template can tune the list's timing without a code
    // change. The row prefabs come as plain, health and boss health objects.
    ComponentTypeRegistry::Register<LevelConditionProgressPanel>("LevelConditionProgressPanel")
        .Link("ObjectivesFrame", TemplateLinks::ToComponent(&P::ObjectivesFrame))
        .Link("ScrollLevelConditions", TemplateLinks::ToComponent(&P::ScrollLevelConditions))
        .Link("ObjectivesTableContainer", TemplateLinks::ToObject(&P::ObjectivesTableContainer))
        .Link("LevelConditionGuiPrefab", TemplateLinks::ToObject(&P::LevelConditionGuiPrefab))
        .Link("FrameButton", TemplateLinks::ToComponent(&P::FrameButton))
        .Link("LevelConditionHealthGuiPrefab", TemplateLinks::ToObject(&P::LevelConditionHealthGuiPrefab))
        .Link("LevelConditionBossHealthGuiPrefab", TemplateLinks::ToObject(&P::LevelConditionBossHealthGuiPrefab))
        .Field("InitialDisplayDelay", &P::InitialDisplayDelay)
        .Field("InitialDisplayTime", &P::InitialDisplayTime)
        .Field("ExpandedWarningTime", &P::ExpandedWarningTime)
        .Field("ExpandAnimationDuration", &P::ExpandAnimationDuration)
        .Field("CollapseAnimationDuration", &P::CollapseAnimationDuration);
    // The panel's links name row objects; these registrations let the templates of those objects
    // carry the row components. The time and multiple-targets rows have no prefab link of their
    // own on the panel.
    RegisterObjectiveRow<Objective::LevelConditionGui>("LevelConditionGui");
    RegisterObjectiveRow<Objective::LevelConditionTimeGui>("LevelConditionTimeGui");
    RegisterObjectiveRow<Objective::LevelConditionMultipleTargetsKilledGui>("LevelConditionMultipleTargetsKilledGui");
    RegisterHealthRow<Objective::LevelConditionHealthGui>("LevelConditionHealthGui");
    RegisterHealthRow<Objective::LevelConditionBossHealthGui>("LevelConditionBossHealthGui");
    // The bar's sprites are linked by the bar's own template, not by the health row, which knows
    // the bar only as a prefab.
    ComponentTypeRegistry::Register<Objective::LevelConditionHealthbar>("LevelConditionHealthbar")
        .Link("TargetSprite", TemplateLinks::ToComponent(&Objective::LevelConditionHealthbar::TargetSprite))
        .Link("ForegroundSprite", TemplateLinks::ToComponent(&Objective::LevelConditionHealthbar::ForegroundSprite))
        .Link("BackgroundSprite", TemplateLinks::ToComponent(&Objective::LevelConditionHealthbar::BackgroundSprite));
}

}  // namespace Corvane::GUI::Panels
