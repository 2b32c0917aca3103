#pragma once

#include <vector>

#include "app/hud/InGameBoostIcon.h"
#include "net/records/config/BoostType.h"
#include "platform/engine/ObjectRef.h"
#include "platform/ui/Grid.h"
#include "platform/ui/Label.h"
#include "ui/BasePanel.h"

namespace Corvane::Lair {

// The lair's home screen: the player's VIP tier, an icon per running boost of the current boss, and
// the button to the shop's offers. Each boost type has at most one icon, made from the template the
// first time that type runs; a boost that starts while the screen is closed shows on its next opening.
// The offer icon, the news board's own opening and the daily VIP reward are the home screen's
// companion's (`game/LairHomeOffersAndNews`).
class BossHomePanel : public UI::BasePanel {
public:
    Platform::ObjectRef<Platform::UI::Label> VIPTierLabel;
    Platform::ObjectRef<Platform::GameObject> BoostTemplate;
    Platform::ObjectRef<Platform::UI::Grid> BoostGrid;
    std::vector<Platform::ObjectRef<InGameBoostIcon>> BoostItems;
    // Where the boost grid rests while the screen is open, and where it waits while it is closed.
    static constexpr float BoostGridX = 614.0f;
    static constexpr float BoostGridOpenY = -180.0f;
    static constexpr float BoostGridClosedY = 200.0f;
    static constexpr float BoostGridSeconds = 0.2f;

    static BossHomePanel* Instance() { return _instance.Get(); }

    void OnBoostChanged(POCO::Boss::BoostType type);
    void SetVipTierLabel();
    void OpenShopOffers();

    void Awake() override;
    void OnDestroy() override;
    void StartOpeningPanel() override;
    void StartClosingPanel() override;

private:
    void MoveBoostGrid(float y);
    static inline Platform::ObjectRef<BossHomePanel> _instance;
};

}  // namespace Corvane::Lair
