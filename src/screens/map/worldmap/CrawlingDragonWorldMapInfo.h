#pragma once

#include "app/localization/LabelGroup.h"
#include "platform/engine/Component.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"

namespace Corvane::GUI::WorldMap {

// The player's event tickets and vouchers on the world map: shown when enabled and counted to each
// change of the player's amounts while enabled, each label from the value it showed last (0 at
// first). The counts are linked to this object and killed when it goes.
class CrawlingDragonWorldMapInfo : public Platform::Component {
public:
    static constexpr float CountSeconds = 0.3f;

    Platform::ObjectRef<Localization::LabelGroup> TicketQuantityLabel;
    Platform::ObjectRef<Localization::LabelGroup> VoucherQuantityLabel;

    void UpdateTicketLabel(int newAmmount);
    void UpdateVoucherLabel(int newAmmount);
    int ShownTickets() const { return _ticketQuantity; }
    int ShownVouchers() const { return _voucherQuantity; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

private:
    Platform::Tweening::TweenHandle Count(int CrawlingDragonWorldMapInfo::*shown, int target,
                                          const Platform::ObjectRef<Localization::LabelGroup>& label);
    void StopListening();

    int _ticketQuantity = 0;
    int _voucherQuantity = 0;
    bool _listening = false;
    Platform::Tweening::TweenHandle _ticketTween;
    Platform::Tweening::TweenHandle _voucherTween;
};

}  // namespace Corvane::GUI::WorldMap
