#pragma once

#include "units/npc/encounters/minigames/IMinigameServices.h"

namespace Corvane::Level {

// The minigames' end of the level: their vouchers become the level's vouchers and the level
// condition manager ends the level. Until the in-level HUD lands its elements are not shown (the
// HUD calls do nothing). Install sets it as the minigames' services; Uninstall removes it.
class MinigameLevelServices final : public Gameplay::Unit::Encounters::IMinigameServices {
public:
    static void Install();
    static void Uninstall();

    void SetDefaultWidgetAlpha(Gameplay::Unit::Encounters::InGameDefaultWidget, float) override {}
    void AddPanelElement(const Gameplay::AdditionalPanel&) override {}
    void ShowCounter(int, Gameplay::Unit::Encounters::InGameCounterTween) override {}
    void ShowTimer(int, Gameplay::Unit::Encounters::InGameCounterTween) override {}
    void ShowSkillBar(bool) override {}
    void SetGizmoSpeeds(float, float) override {}
    void ApplyAdditionalVisual(Gameplay::Unit::IEntity&, const Gameplay::Unit::Encounters::AdditionalVisual&) override {}
    void SetLevelVouchers(int vouchers) override;
    void FinishLevel(bool won) override;
};

}  // namespace Corvane::Level
