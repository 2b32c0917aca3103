/*
 * Turns changes in the player's ticket and voucher amounts into short counting animations on two
 * labels. While the component is enabled, the player's change events call the two update methods,
 * and each one hands its own counter to `Count`, which builds a tween towards the new amount. The
 * tween reads and writes the counter member itself, so that member is both the number on screen
 * and the starting point of the next count.
 */
#include "screens/map/worldmap/CrawlingDragonWorldMapInfo.h"

#include <string>

#include "core/util/TextFormat.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"

namespace Corvane::GUI::WorldMap {

namespace {
using Amount = Callback<int>::ActionType;
}  // namespace

void CrawlingDragonWorldMapInfo::OnEnable() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    if (player == nullptr) return;
    UpdateTicketLabel(player->Tickets());
    UpdateVoucherLabel(player->Vouchers());
    player->TicketAmmountChange.Register(Amount(this, &CrawlingDragonWorldMapInfo::UpdateTicketLabel));
    player->VoucherAmmountChange.Register(Amount(this, &CrawlingDragonWorldMapInfo::UpdateVoucherLabel));
    // Set once both listeners are registered, so enabling without a player leaves nothing for
    // `StopListening` to undo.
    _listening = true;
}

// Runs from both `OnDisable` and `OnDestroy`. The flag is cleared on the first call, which makes
// the second one do nothing.
void CrawlingDragonWorldMapInfo::StopListening() {
    if (!_listening) return;
    _listening = false;
    if (Players::Player* player = Players::PlayerHandler::CurrentPlayer()) {
        player->TicketAmmountChange.Unregister(Amount(this, &CrawlingDragonWorldMapInfo::UpdateTicketLabel));
        player->VoucherAmmountChange.Unregister(Amount(this, &CrawlingDragonWorldMapInfo::UpdateVoucherLabel));
    }
}

void CrawlingDragonWorldMapInfo::OnDisable() { StopListening(); }

void CrawlingDragonWorldMapInfo::OnDestroy() {
    StopListening();
    _ticketTween.Kill();
    _voucherTween.Kill();
}

void CrawlingDragonWorldMapInfo::UpdateTicketLabel(int newAmmount) {
    // The running count is stopped first, or two tweens would write the same counter. If a count
    // from 10 to 20 is cut off at 14 by a new amount of 30, the next one runs from 14 to 30.
    _ticketTween.Kill();
    _ticketTween = Count(&CrawlingDragonWorldMapInfo::_ticketQuantity, newAmmount, TicketQuantityLabel);
}

void CrawlingDragonWorldMapInfo::UpdateVoucherLabel(int newAmmount) {
    _voucherTween.Kill();
    _voucherTween = Count(&CrawlingDragonWorldMapInfo::_voucherQuantity, newAmmount, VoucherQuantityLabel);
}

// The pointer to member selects which counter to animate, so tickets and vouchers share one
// implementation. Both lambdas look the component up through a weak handle on each call, because
// the tween holds them beyond this method's return.
Platform::Tweening::TweenHandle CrawlingDragonWorldMapInfo::Count(int CrawlingDragonWorldMapInfo::*shown, int target,
                                                                   const Platform::ObjectRef<Localization::LabelGroup>& label) {
    Platform::ObjectRef<CrawlingDragonWorldMapInfo> self(this);
    return Platform::Tweening::Tweens::To(
               [self, shown] {
                   CrawlingDragonWorldMapInfo* info = self.Get();
                   return info != nullptr ? static_cast<float>(info->*shown) : 0.0f;
               },
               [self, shown, label](float value) {
                   CrawlingDragonWorldMapInfo* info = self.Get();
                   if (info == nullptr) return;
                   // The tween works in floats while the counter holds whole numbers: a step at
                   // 13.6 stores and shows 14.
                   info->*shown = Platform::Mathf::RoundToInt(value);
                   if (Localization::LabelGroup* group = label.Get()) {
                       group->SetText(Util::TextFormat::FormatOrAsIs("{0}", {std::to_string(info->*shown)}));
                   }
               },
               static_cast<float>(target), CountSeconds)
        .SetLink(GetGameObject());
}

void CrawlingDragonWorldMapInfo::RemapReferences(const Platform::CloneMap& map) {
    TicketQuantityLabel = map.Map(TicketQuantityLabel);
    VoucherQuantityLabel = map.Map(VoucherQuantityLabel);
}

}  // namespace Corvane::GUI::WorldMap
