#pragma once

#include "level/flow/scene/MinigameLevelServices.h"
#include "units/npc/encounters/minigames/IMinigameServices.h"

namespace Corvane::Game {

// The minigames' services as the game gives them: the level's own for the display, the skill bar,
// the gizmos, the vouchers and the end, and the attachments of the boss's model, which the level
// layer cannot reach (the model and its dummies belong to the items layer). Installed over the
// level's services by the composition root.
class LevelMinigameServices final : public Gameplay::Unit::Encounters::IMinigameServices {
public:
    using Tween = Gameplay::Unit::Encounters::InGameCounterTween;

    void SetDefaultWidgetAlpha(Gameplay::Unit::Encounters::InGameDefaultWidget widget, float alpha) override {
        _level.SetDefaultWidgetAlpha(widget, alpha);
    }
    void AddPanelElement(const Gameplay::AdditionalPanel& panel) override { _level.AddPanelElement(panel); }
    void ShowCounter(int value, Tween tween) override { _level.ShowCounter(value, tween); }
    void ShowTimer(int seconds, Tween tween) override { _level.ShowTimer(seconds, tween); }
    void ShowSkillBar(bool shown) override { _level.ShowSkillBar(shown); }
    void SetGizmoSpeeds(float shrinkSpeed, float expandSpeed) override { _level.SetGizmoSpeeds(shrinkSpeed, expandSpeed); }
    // The visual's template, from the level's own folder, goes on the dummy of the boss's dressed
    // model; a model with no equipment switcher (the headless level model) carries it on its root,
    // where a dressed model's switcher stands. A template the level lacks is logged by its loader and
    // attaches nothing.
    void ApplyAdditionalVisual(Gameplay::Unit::IEntity& boss, const Gameplay::Unit::Encounters::AdditionalVisual& visual) override;
    void SetLevelVouchers(int vouchers) override { _level.SetLevelVouchers(vouchers); }
    void FinishLevel(bool won) override { _level.FinishLevel(won); }

private:
    Level::MinigameLevelServices _level;
};

}  // namespace Corvane::Game
