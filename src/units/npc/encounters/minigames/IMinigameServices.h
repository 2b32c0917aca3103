#pragma once

#include <string>

#include "units/npc/AdditionalPanel.h"
#include "units/npc/encounters/minigames/AdditionalVisual.h"
#include "units/npc/encounters/minigames/InGameCounterTween.h"
#include "units/UnitSeams.h"

namespace Corvane::Gameplay::Unit {
class IEntity;
}

namespace Corvane::Gameplay::Unit::Encounters {

// What the minigames need above the unit layer: the in-level HUD (its default panel, the counter and
// timer panels, the boss's skill bar), the ground gizmos, the boss model's attachments, and the end of
// the level with its vouchers. The level scene's composition installs it as Current while a level
// runs; without one the games play on and nothing is shown or ended.
class IMinigameServices {
public:
    virtual ~IMinigameServices() = default;
    virtual void SetDefaultWidgetAlpha(InGameDefaultWidget widget, float alpha) = 0;
    virtual void AddPanelElement(const AdditionalPanel& panel) = 0;
    virtual void ShowCounter(int value, InGameCounterTween tween) = 0;
    virtual void ShowTimer(int seconds, InGameCounterTween tween) = 0;
    virtual void ShowSkillBar(bool shown) = 0;
    virtual void SetGizmoSpeeds(float shrinkSpeed, float expandSpeed) = 0;
    virtual void ApplyAdditionalVisual(IEntity& boss, const AdditionalVisual& visual) = 0;
    // The level's voucher count, then the end of the level (a minigame always wins it).
    virtual void SetLevelVouchers(int vouchers) = 0;
    virtual void FinishLevel(bool won) = 0;

    static constexpr Util::TableSlot<&::Corvane::Gameplay::Unit::UnitSeams::MinigameServices> Current{};
};

}  // namespace Corvane::Gameplay::Unit::Encounters
