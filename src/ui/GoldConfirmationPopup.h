#pragma once

#include <string>

#include "platform/ui/Texture.h"
#include "ui/EventBaloonBase.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/GoldShopPanel.h"
#include "ui/ITimedEventSource.h"

namespace Corvane::UI {

// A confirmation with the gold shop inside: buying gold in it confirms the popup. It shows a minion's
// picture and, while a soft-currency event runs (or is next), the event's balloon.
//
// Lifetime contract: it listens to the gold panel and the balloon (its own children) from opening
// to closing, and to the event source's changes from opening to the end of closing or its
// destruction, whichever comes first; a picture that arrives after it is gone reaches nothing.
class GoldConfirmationPopup : public GenericConfirmationPopup {
public:
    Platform::ObjectRef<GoldShopPanel> GoldPanel;
    Platform::ObjectRef<Platform::UI::Texture> MinionTexture;
    Platform::ObjectRef<EventBaloonBase> EventBaloon;
    std::string TextureName;

    void StartOpeningPanel() override;
    void StartClosingPanel() override;
    void FinishClosingPanel() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void SetupEventMultiplierLabel();

private:
    void HandleOnGoldsBought(int amount);
    void OnEventTimerEnded();
    void StopListeningToEvents();

    ITimedEventSource* _eventSource = nullptr;
    Platform::ObjectRef<EventBaloonBase> _timerBaloon;
};

}  // namespace Corvane::UI
