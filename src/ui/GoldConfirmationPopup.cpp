/*
 * Ties a confirmation popup to the gold panel, the current timed event source and an event balloon
 * for as long as it is open. Opening registers the handlers and requests the picture; a purchase
 * then goes straight to Confirm, while an event change or the end of the balloon's timer runs the
 * balloon setup again. Handlers are registered and removed by the same object and method pair, so
 * both sides must name the same method.
 */
#include "ui/GoldConfirmationPopup.h"

#include "platform/engine/CloneMap.h"
#include "ui/ProfanityPopup.h"

namespace Corvane::UI {

void GoldConfirmationPopup::StartOpeningPanel() {
    GenericConfirmationPopup::StartOpeningPanel();
    if (GoldShopPanel* panel = GoldPanel.Get()) panel->OnGoldBought.Register({this, &GoldConfirmationPopup::HandleOnGoldsBought});
    // The minion pictures come through the same loader the tutorials install for every popup.
    if (ProfanityPopup::LoadMinionTexture && MinionTexture.Get() != nullptr) {
        // The loader may answer after the popup is destroyed, so the callback holds a reference it
        // can test instead of a bare this.
        Platform::ObjectRef<GoldConfirmationPopup> self(this);
        ProfanityPopup::LoadMinionTexture(TextureName, [self](const std::string& texture) {
            GoldConfirmationPopup* popup = self.Get();
            if (popup == nullptr) return;
            if (Platform::UI::Texture* widget = popup->MinionTexture.Get()) widget->TextureName = texture;
        });
    }
    SetupEventMultiplierLabel();
    // Opening again before the last closing finished would otherwise register a second time on the
    // same source.
    StopListeningToEvents();
    if ((_eventSource = ITimedEventSource::Current) != nullptr) {
        _eventSource->OnEventChange().Register({this, &GoldConfirmationPopup::SetupEventMultiplierLabel});
    }
}

void GoldConfirmationPopup::SetupEventMultiplierLabel() {
    EventBaloonBase* balloon = EventBaloon.Get();
    if (balloon == nullptr) return;
    ITimedEventSource* source = ITimedEventSource::Current;
    const auto event = source != nullptr ? source->CurrentOrNextEvent() : std::nullopt;
    // An event of type 2 gets past this test; no source, no event or an event of type 1 fades the
    // balloon out.
    if (!event || event->Type != ITimedEventSource::SoftCurrencyType) {
        balloon->Fadeout();
        return;
    }
    balloon->Setup(event->Id);
    // Once per balloon, however often the event changes.
    balloon->OnTimerEnded.Unregister({this, &GoldConfirmationPopup::OnEventTimerEnded});
    balloon->OnTimerEnded.Register({this, &GoldConfirmationPopup::OnEventTimerEnded});
    // Remembers which balloon carries the registration, so that OnDestroy removes it from that
    // one.
    _timerBaloon = balloon;
}

void GoldConfirmationPopup::OnEventTimerEnded() {
    if (EventBaloonBase* balloon = EventBaloon.Get()) {
        // Removed before the setup runs, which registers again only if a soft-currency event is
        // still there to show.
        balloon->OnTimerEnded.Unregister({this, &GoldConfirmationPopup::OnEventTimerEnded});
    }
    SetupEventMultiplierLabel();
}

void GoldConfirmationPopup::HandleOnGoldsBought(int amount) {
    (void)amount;
    // Any purchase confirms, whatever its amount; the base ignores a second report in the same
    // opening.
    Confirm();
}

void GoldConfirmationPopup::StartClosingPanel() {
    GenericConfirmationPopup::StartClosingPanel();
    // Purchases stop counting as soon as closing starts, whereas event changes are still followed
    // until FinishClosingPanel.
    if (GoldShopPanel* panel = GoldPanel.Get()) panel->OnGoldBought.Unregister({this, &GoldConfirmationPopup::HandleOnGoldsBought});
}

void GoldConfirmationPopup::FinishClosingPanel() {
    if (Platform::UI::Texture* widget = MinionTexture.Get()) widget->Clear();
    StopListeningToEvents();
    GenericConfirmationPopup::FinishClosingPanel();
}

// A popup destroyed with its scene never finishes closing: it must not stay on the event source.
void GoldConfirmationPopup::OnDestroy() {
    StopListeningToEvents();
    if (GoldShopPanel* panel = GoldPanel.Get()) panel->OnGoldBought.Unregister({this, &GoldConfirmationPopup::HandleOnGoldsBought});
    if (EventBaloonBase* balloon = _timerBaloon.Get()) {
        balloon->OnTimerEnded.Unregister({this, &GoldConfirmationPopup::OnEventTimerEnded});
    }
    GenericConfirmationPopup::OnDestroy();
}

void GoldConfirmationPopup::StopListeningToEvents() {
    // The source may have been replaced meanwhile; only the one listened to is told.
    if (_eventSource != nullptr && _eventSource == ITimedEventSource::Current) {
        _eventSource->OnEventChange().Unregister({this, &GoldConfirmationPopup::SetupEventMultiplierLabel});
    }
    _eventSource = nullptr;
}

void GoldConfirmationPopup::RemapReferences(const Platform::CloneMap& map) {
    GenericConfirmationPopup::RemapReferences(map);
    GoldPanel = map.Map(GoldPanel);
    MinionTexture = map.Map(MinionTexture);
    EventBaloon = map.Map(EventBaloon);
}

}  // namespace Corvane::UI
