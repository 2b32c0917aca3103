/*
 * Shows the stored auto-fight choice on each enabling and sends toggles to the tutorial's boss
 * controller.
 */
#include "screens/map/ingame/InitialTutorialDefaultPanel.h"

#include "platform/storage/PlayerPrefs.h"
#include "units/boss/controllers/InitialTutorialBossController.h"

namespace Corvane::GUI::Panels {

void InitialTutorialDefaultPanel::OnEnable() {
    InGameDefaultPanel::OnEnable();
    // Only a stored 1 means on; a missing key reads as off.
    _isAutoFightActive = Platform::PlayerPrefs::GetInt(AutoFightKey, 0) == 1;
    AdjustAutoFightVisuals();
}

void InitialTutorialDefaultPanel::SetAutoAttack(bool state) {
    Gameplay::Unit::Controllers::InitialTutorialBossController::SetAutoAttack(state);
}

}  // namespace Corvane::GUI::Panels
