/*
 * Connects a lucky-charm chooser to the shared VIP helpers, which do the stepping and drawing on
 * its Widget. Setup has to fill the Widget before the buttons or the popup are used, since they
 * work from the values stored there.
 */
#include "screens/lair/LuckyCharmAmmountDisplay.h"

#include "level/flow/Level.h"
#include "level/flow/scene/LevelManager.h"
#include "meta/vip/VIPClientUtil.h"
#include "meta/vip/VIPGUIUtil.h"
#include "platform/engine/ObjectRef.h"

namespace Corvane::Lair {

void LuckyCharmAmmountDisplay::Setup(int luckyCharmRate, bool isRaiding) {
    // The default amount and the ceiling both come from the same rate, so a new rate needs a full
    // Setup, not just a changed field.
    VIP::VIPGUIUtil::SetupLuckyCharmWidget(Widget, luckyCharmRate, VIP::VIPClientUtil::GetDefaultLuckyCharmAmmount(luckyCharmRate),
                                           isRaiding, VIP::VIPClientUtil::GetMaximumLuckyCharmForLevel(luckyCharmRate));
}

void LuckyCharmAmmountDisplay::OnEnable() {
    if (!FollowsChosenLevel) return;
    const Level::Level* level = Level::LevelManager::CurrentLevel;
    // The level is read anew at each enable, so a choice made while the display was hidden is
    // picked up, and an amount picked earlier is replaced by the default.
    Setup(level != nullptr ? level->LuckyCharmRate : 0, false);
}

void LuckyCharmAmmountDisplay::OnIncreaseClicked() { VIP::VIPGUIUtil::IncreaseLuckyCharmClicked(Widget); }

void LuckyCharmAmmountDisplay::OnDecreaseClicked() { VIP::VIPGUIUtil::DecreaseLuckyCharmClicked(Widget); }

void LuckyCharmAmmountDisplay::EditQuantity() {
    // The popup answers later, so the callback holds a reference it can test instead of a bare
    // this.
    Platform::ObjectRef<LuckyCharmAmmountDisplay> self(this);
    VIP::VIPGUIUtil::ShowLuckyCharmAmmountPopup(
        [self](int chosen) {
            LuckyCharmAmmountDisplay* display = self.Get();
            if (display == nullptr) return;
            // The choice is stored as it comes, without a bounds check here; the refresh must
            // follow so that the display shows it.
            display->Widget.CurrentSelectedLuckyCharm = chosen;
            VIP::VIPGUIUtil::RefreshWidget(display->Widget);
        },
        Widget.CurrentSelectedLuckyCharm, Widget.LuckyCharmChangeRate, Widget.RequiredMinimumLuckyCharm);
}

}  // namespace Corvane::Lair
