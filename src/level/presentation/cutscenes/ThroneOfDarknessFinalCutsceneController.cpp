/*
 * Clears the stage and refills it on two cues, "HideAllUnits" and "ShowAllUnits", and reports any
 * other operation as not its own. The player's boss and the registered units are switched off and
 * on again, while the special encounter's boss is moved instead.
 */
#include "level/presentation/cutscenes/ThroneOfDarknessFinalCutsceneController.h"

#include "level/presentation/cutscenes/ICutsceneServices.h"
#include "platform/engine/GameObject.h"
#include "units/boss/controllers/Boss.h"
#include "units/boss/controllers/BossController.h"
#include "units/core/entities/StopOption.h"
#include "units/core/entities/UnitRegister.h"
#include "units/core/rules/BossControllerUtil.h"
#include "units/core/rules/UnitUtil.h"

namespace Corvane::Gameplay::Cutscenes {

void ThroneOfDarknessFinalCutsceneController::HideAllUnits() {
    // This boss stays active and is only lowered to HiddenHeight; its local x and z are kept.
    if (Platform::Transform* evil = ICutsceneServices::Current().SpecialEncounterBoss()) {
        Platform::Vector3 local = evil->LocalPosition();
        local.y = HiddenHeight;
        evil->SetLocalPosition(local);
    }
    if (Unit::Bosses::Boss* boss = Unit::Controllers::BossController::PlayerControlledBoss()) boss->GetGameObject()->SetActive(false);
    Unit::UnitRegister::DisableAllUnits();
}

void ThroneOfDarknessFinalCutsceneController::ShowAllUnits() {
    if (Unit::Bosses::Boss* boss = Unit::Controllers::BossController::PlayerControlledBoss()) boss->GetGameObject()->SetActive(true);
    Unit::UnitRegister::EnabledAllUnits();
    // Clears just the animation bit from the full set of stop options. The same mask goes to
    // bosses and units, after both were enabled again.
    const std::int32_t keepAnimating = Unit::StopOption::All & ~Unit::StopOption::Animation;
    // The AI-controlled bosses stand still with the rest.
    Unit::BossControllerUtil::StopAndPauseAllBosses(keepAnimating);
    Unit::UnitUtil::StopAndPauseAllUnits(keepAnimating);
}

bool ThroneOfDarknessFinalCutsceneController::OnOwnCue(const std::string& operation, const int* argument) {
    (void)argument;
    if (operation == "HideAllUnits") {
        HideAllUnits();
    } else if (operation == "ShowAllUnits") {
        ShowAllUnits();
    } else {
        return false;
    }
    return true;
}

}  // namespace Corvane::Gameplay::Cutscenes
