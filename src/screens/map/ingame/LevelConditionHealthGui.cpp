/*
 * Keeps an objective row and its health bar in step with a watched unit or boss. An update
 * refreshes the base row first, then Read turns the condition into one Health record, from which
 * the line colour and the bar are set. The unit and boss versions here differ in how they fill
 * that record and in how ShowHealth moves the bar. Failure takes another path: the bar fades, is
 * destroyed, and the panel is asked to resize.
 */
#include "screens/map/ingame/LevelConditionHealthGui.h"

#include "platform/engine/CloneMap.h"

#include <cmath>

#include "level/flow/conditions/BossMustKeepHealthAboveCondition.h"
#include "level/flow/conditions/UnitFromSpawnPointMustKeepHealthAboveCondition.h"
#include "platform/engine/Object.h"
#include "platform/tween/Tweens.h"
#include "screens/map/ingame/LevelConditionBossHealthGui.h"
#include "screens/map/ingame/LevelConditionProgressPanel.h"

namespace Corvane::GUI::Objective {

using Gameplay::Level::ILevelCondition;
using Gameplay::Level::LevelConditionResult;
using Platform::Tweening::Tweens;

namespace {
// Gives back an empty handle when there is no sprite, which FadeOutBar relies on to tell that no
// fade will finish. The sprite is looked up again on each step, as it can go while the tween runs.
Platform::Tweening::TweenHandle FadeAlpha(const Platform::ObjectRef<Platform::UI::Sprite>& ref, float to, float time) {
    Platform::UI::Sprite* sprite = ref.Get();
    if (sprite == nullptr) return {};
    return Tweens::To([ref] { return ref.Get() != nullptr ? ref.Get()->Alpha() : 0.0f; },
                      [ref](float value) {
                          if (Platform::UI::Sprite* s = ref.Get()) s->SetAlpha(value);
                      },
                      to, time)
        .SetLink(sprite->GetGameObject());
}
}  // namespace

bool LevelConditionHealthGui::Read(ILevelCondition& condition, Health& health) const {
    auto* unit = dynamic_cast<Gameplay::Level::UnitFromSpawnPointMustKeepHealthAboveCondition*>(&condition);
    if (unit == nullptr) return false;
    health.Percentage = unit->Percentage;
    health.WarningPercentage = unit->WarningPercentage;
    health.CurrentPercentage = unit->CurrentPercentage;
    health.HasSpawned = unit->HasSpawned();
    // Once no watched unit is alive there is nothing left to warn about, even if the last health
    // share was under the warning line.
    health.CanWarn = !unit->AliveWatchedUnits.empty();
    return true;
}

bool LevelConditionBossHealthGui::Read(ILevelCondition& condition, Health& health) const {
    auto* boss = dynamic_cast<Gameplay::Level::BossMustKeepHealthAboveCondition*>(&condition);
    if (boss == nullptr) return false;
    health.Percentage = boss->Percentage;
    health.WarningPercentage = boss->WarningPercentage;
    health.CurrentPercentage = boss->CurrentPercentage;
    health.HasSpawned = boss->HasSpawned();
    health.CanWarn = health.HasSpawned;
    return true;
}

void LevelConditionHealthGui::ShowHealth(LevelConditionHealthbar& bar, float current) {
    if (Platform::UI::Sprite* foreground = bar.ForegroundSprite.Get()) foreground->FillAmount = current;
}

// Slides the fill to its new value over 0.3 seconds, starting from what the bar shows now.
void LevelConditionBossHealthGui::ShowHealth(LevelConditionHealthbar& bar, float current) {
    Platform::UI::Sprite* foreground = bar.ForegroundSprite.Get();
    if (foreground == nullptr) return;
    // Ends the slide of an earlier update, which would otherwise go on writing its own fill value
    // against the new one.
    Tweens::Kill(foreground);
    // A foreground with an alpha under 0.001 cannot be seen, so its fill is set at once instead of
    // being animated.
    const float time = std::fabs(foreground->Alpha()) < 1e-3f ? 0.0f : 0.3f;
    if (time == 0.0f) {
        foreground->FillAmount = current;
        return;
    }
    const Platform::ObjectRef<Platform::UI::Sprite> ref = bar.ForegroundSprite;
    Tweens::To([ref] { return ref.Get() != nullptr ? ref.Get()->FillAmount : 0.0f; },
               [ref](float value) {
                   if (Platform::UI::Sprite* s = ref.Get()) s->FillAmount = value;
               },
               current, time)
        .SetTarget(foreground)
        .SetLink(foreground->GetGameObject());
}

void LevelConditionHealthGui::FadeOutBar() {
    LevelConditionHealthbar* bar = HealthbarInstance.Get();
    if (bar == nullptr) return;
    const Platform::ObjectRef<LevelConditionHealthbar> barRef = HealthbarInstance;
    const Platform::ObjectRef<LevelConditionProgressPanel> panel = ProgressPanel;
    Platform::Tweening::TweenHandle fade = FadeAlpha(bar->ForegroundSprite, 0.0f, 0.2f);
    // Works on copied references, not on the row, since it may run 0.2 seconds later. The resize
    // comes after the destroy because the panel's height depends on its child rows.
    auto removeBar = [barRef, panel] {
        if (LevelConditionHealthbar* b = barRef.Get()) Platform::Object::Destroy(b->GetGameObject());
        if (LevelConditionProgressPanel* p = panel.Get()) p->ResizePanel();
    };
    // Without a foreground sprite there is no fade to wait for, so the bar is removed right away.
    if (fade.IsActive()) {
        fade.OnComplete(removeBar);
    } else {
        removeBar();
    }
    FadeAlpha(bar->BackgroundSprite, 0.0f, 0.2f);
}

void LevelConditionHealthGui::UpdateLevelConditionGui(ILevelCondition& levelCondition) {
    LevelConditionGui::UpdateLevelConditionGui(levelCondition);
    Health health;
    if (!Read(levelCondition, health)) return;
    if (levelCondition.Result == LevelConditionResult::Failed) {
        // Further updates of a failed condition come here too; the flag keeps them from starting a
        // second fade and removal.
        if (!_hasFailed) FadeOutBar();
        _hasFailed = true;
        return;
    }
    Platform::Color color = RegularColor();
    if (levelCondition.Result == LevelConditionResult::OnGoing) {
        // The current health is a share from 0 to 1 while the thresholds are percentages. With
        // WarningPercentage 60, a current value of 0.55 is at or under 0.6 and warns, while 0.65
        // keeps the regular colour.
        color = health.CanWarn && health.CurrentPercentage <= health.WarningPercentage / 100.0f ? WarningColor()
                                                                                                 : RegularColor();
    } else {
        color = SuccessColor();
    }
    ColorizeAndDecorateLabel(levelCondition, color);
    LevelConditionHealthbar* bar = HealthbarInstance.Get();
    if (health.HasSpawned && bar != nullptr) {
        // The target mark takes a percentage as a fill share: 40 gives 0.4.
        if (Platform::UI::Sprite* target = bar->TargetSprite.Get()) target->FillAmount = health.Percentage * 0.01f;
        ShowHealth(*bar, health.CurrentPercentage);
    }
}

void LevelConditionHealthGui::RemapReferences(const Platform::CloneMap& map) {
    LevelConditionGui::RemapReferences(map);
    LevelConditionHealthbarPrefab = map.Map(LevelConditionHealthbarPrefab);
    HealthbarInstance = map.Map(HealthbarInstance);
}

}  // namespace Corvane::GUI::Objective
