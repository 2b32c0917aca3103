#pragma once

#include "meta/offers/OfferLairIconReferences.h"
#include "platform/engine/Component.h"
#include "screens/lair/LairNotices.h"
#include "platform/engine/ObjectRef.h"
#include "ui/CVUIState.h"

namespace Corvane::Game {

// What the lair's home screen does with offers, news and the daily VIP reward: while it is shown its
// offer icon follows the offers on sale (refreshed on each OnOffersChanged), and once it has finished
// opening, outside an interface tutorial and once per showing, it opens the news board on its reports
// tab when the news rules say there is something new, or else shows the one notice waiting (free
// tickets, ranked rewards, the boss's rank-up, by that priority). It is the only listener of the daily VIP
// reward, and only while shown, so a due reward is never collected at boot or in a level: when no
// news opened after its opening, a reward the server gave while loading shows its popup (the watcher
// stays off) or else the watcher is switched on, when no other notice came first; leaving the screen switches it off again.
class LairHomeOffersAndNews : public Platform::Component {
public:
    Platform::ObjectRef<UI::CVUIState> Home;
    Offer::GUI::OfferLairIconReferences Icon;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;
    void OnOffersChanged();
    void OnHomeOpened();
    // The daily VIP reward came due while the screen is shown.
    void OpenVipRewardPopup();
    // The icon's button.
    void OnIconClick();
    bool NewsShown() const { return _newsShown; }
    // The notices shown by this screen so far, and the last.
    int NoticesShown = 0;
    Lair::LairNotice LastNotice = Lair::LairNotice::VipRewards;

private:
    void StopListening();
    void DecideVipReward();
    void HandleLairDisplayPopup();
    bool _newsShown = false;
    // Asked the frame after the home screen has finished opening, once its opening has let go.
    bool _checkPending = false;
    bool _listening = false;
};

}  // namespace Corvane::Game
