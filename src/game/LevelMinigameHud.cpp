/*
 * Passes the minigames' calls to whichever in-level panels are live at that moment and keeps
 * nothing itself. AddPanelElement comes first where the counter or timer is placed by template: it
 * creates the panels whose Instance ShowCounter and ShowTimer then look up. Without a live panel
 * those two do nothing.
 */
#include "game/LevelMinigameHud.h"

#include "platform/assets/SceneTemplate.h"
#include "platform/engine/GameObject.h"
#include "platform/log/LogSink.h"
#include "platform/ui/Widget.h"
#include "screens/map/ingame/InGameCounterPanel.h"
#include "screens/map/ingame/InGameDefaultPanel.h"
#include "screens/map/ingame/InGameTimerPanel.h"

namespace Corvane::Game {

using GUI::Panels::InGameDefaultPanel;
using GUI::Panels::TweenType;
using Gameplay::Unit::Encounters::InGameCounterTween;
using Gameplay::Unit::Encounters::InGameDefaultWidget;

namespace {
// The minigames know three of the display's four animations; the values agree.
TweenType ToTweenType(InGameCounterTween tween) { return static_cast<TweenType>(static_cast<int>(tween)); }
}  // namespace

// Takes one of two routes: a panel whose record holds a prefab is handed to the display, which
// places it, and only one without a prefab is loaded by its template's name. The prefab wins when
// both are given.
void LevelMinigameHud::AddPanelElement(const Gameplay::AdditionalPanel& panel) {
    InGameDefaultPanel* display = InGameDefaultPanel::Instance();
    if (display == nullptr) return;
    if (panel.Prefab.Get() != nullptr) {
        display->AddElement(panel);
        return;
    }
    // A configuration without this panel (Hammer Time's visual one) names no template.
    if (panel.Template.empty()) return;
    // The anchor is found before the template is loaded, so a pivot the display does not know
    // costs no load.
    Platform::GameObject* anchor = display->AnchorOf(panel.Pivot);
    if (anchor == nullptr) {
        Platform::Debug::LogWarning("LevelMinigameHud: the display has no anchor for the panel " + panel.Template);
        return;
    }
    auto loaded = Platform::SceneTemplate::Load(TemplatesFolder, panel.Template);
    if (!loaded) {
        Platform::Debug::LogError(loaded.Error);
        return;
    }
    // Made under the anchor at once, so its panels are up (their Instance set) when this returns.
    loaded.Asset->Instantiate(&anchor->GetTransform());
}

// The value goes straight to the panel, which plays the tween; a count shown before the panel
// exists is dropped and not kept for later.
void LevelMinigameHud::ShowCounter(int value, InGameCounterTween tween) {
    if (auto* counter = GUI::Panels::InGameCounterPanel::Instance()) counter->OnUpdate(value, ToTweenType(tween));
}

// Works as ShowCounter does, on the timer panel, with the time in whole seconds.
void LevelMinigameHud::ShowTimer(int seconds, InGameCounterTween tween) {
    if (auto* timer = GUI::Panels::InGameTimerPanel::Instance()) timer->OnUpdate(seconds, ToTweenType(tween));
}

void LevelMinigameHud::SetDefaultWidgetAlpha(InGameDefaultWidget widget, float alpha) {
    InGameDefaultPanel* display = InGameDefaultPanel::Instance();
    if (display == nullptr) return;
    // Stays null for a value outside the cases below, and also when the display has no such
    // widget; the one test after the switch covers both.
    Platform::UI::Widget* target = nullptr;
    switch (widget) {
        case InGameDefaultWidget::HealthBar: target = display->HealthBarWidget.Get(); break;
        case InGameDefaultWidget::Consumable: target = display->ConsumableWidget.Get(); break;
        case InGameDefaultWidget::LevelCondition: target = display->LevelConditionWidget.Get(); break;
        case InGameDefaultWidget::AutoFight: target = display->AutoFightWidget.Get(); break;
        case InGameDefaultWidget::SkillBar: target = display->SkillBarWidget.Get(); break;
    }
    // The alpha is passed on as it came, with no clamping here, so callers keep it within range
    // themselves.
    if (target != nullptr) target->SetAlpha(alpha);
}

}  // namespace Corvane::Game
