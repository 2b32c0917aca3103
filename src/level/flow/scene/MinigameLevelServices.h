#pragma once

#include "level/LevelSeams.h"
#include "units/npc/encounters/minigames/IMinigameServices.h"

namespace Corvane::Level {

// The minigames' end of the level: their vouchers become the level's vouchers and the level
// condition manager ends the level. The display lives above this layer, so its calls (the panels,
// the counter and timer, the default widgets' alpha) go through hooks the composition root fills;
// an unset hook shows nothing. The skill bar and the gizmos are the level's own. Install sets it as the minigames' services; Uninstall removes it.
class MinigameLevelServices final : public Gameplay::Unit::Encounters::IMinigameServices {
public:
    static void Install();
    static void Uninstall();

    using Tween = Gameplay::Unit::Encounters::InGameCounterTween;
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::MinigameWidgetAlpha> WidgetAlpha{};
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::MinigamePanelElement> PanelElement{};
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::MinigameCounter> Counter{};
    static constexpr Util::TableSlot<&::Corvane::Gameplay::Level::LevelSeams::MinigameTimer> Timer{};

    void SetDefaultWidgetAlpha(Gameplay::Unit::Encounters::InGameDefaultWidget widget, float alpha) override {
        if (WidgetAlpha != nullptr) WidgetAlpha(widget, alpha);
    }
    void AddPanelElement(const Gameplay::AdditionalPanel& panel) override {
        if (PanelElement != nullptr) PanelElement(panel);
    }
    void ShowCounter(int value, Tween tween) override {
        if (Counter != nullptr) Counter(value, tween);
    }
    void ShowTimer(int seconds, Tween tween) override {
        if (Timer != nullptr) Timer(seconds, tween);
    }
    // The boss's skill bar slides out of sight and back (the Genius game hides it while it lights its
    // sequence); the ground gizmos grow and shrink at the given speeds for the rest of the level.
    void ShowSkillBar(bool shown) override;
    void SetGizmoSpeeds(float shrinkSpeed, float expandSpeed) override;
    void ApplyAdditionalVisual(Gameplay::Unit::IEntity&, const Gameplay::Unit::Encounters::AdditionalVisual&) override {}
    void SetLevelVouchers(int vouchers) override;
    void FinishLevel(bool won) override;
};

}  // namespace Corvane::Level
