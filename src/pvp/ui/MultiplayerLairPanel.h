#pragma once

#include "platform/engine/ObjectRef.h"
#include "platform/tween/TweenHandle.h"
#include "ui/BasePanel.h"

namespace Platform::UI {
class Widget;
}  // namespace Platform::UI
namespace Corvane::Localization {
class LocalizeLabel;
}  // namespace Corvane::Localization

namespace Corvane::Multiplayer {

// The mode's lair top bar: the player's soul stones, rubies and gold, each counting up or down to a
// new amount, and the shop button. Opening it lights the mode shop's badge once a day while the day's
// free cage waits. It follows the player's amounts only while it is open. The shop it opens is the
// scene's: handed over by the scene's reference setter, else the first of the interface's states that
// carries one.
class MultiplayerLairPanel : public UI::BasePanel {
public:
    static constexpr float CountSeconds = 0.5f;
    static constexpr float ShopFadeSeconds = 0.2f;

    Platform::ObjectRef<Platform::UI::Widget> ShopButton;
    Platform::ObjectRef<Localization::LocalizeLabel> SoulStoneLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> RubyLabel;
    Platform::ObjectRef<Localization::LocalizeLabel> GoldLabel;

    void StartOpeningPanel() override;
    void FinishClosingPanel() override;
    void OnDestroy() override;
    void RemapReferences(const Platform::CloneMap& map) override;

    void SetShopButton(bool value);
    // Opens the mode's shop (its object activated, its back action pushed), unless the back action or
    // a screen change holds the interface.
    void OnShopButton();
    UI::BasePanel* ShopPanel() const { return _shopPanel.Get(); }
    // A shop the scene holds: opened by the shop button.
    void SetCachedShopPanel(UI::BasePanel* shop);

    // What a change event does to its label: the running count jumps to its end and a new one runs
    // from the shown value to the amount.
    static void UpdateLabel(Localization::LocalizeLabel* label, Platform::Tweening::TweenHandle& running, int amount, bool animated,
                            const Platform::Object* link);

private:
    void Setup();
    void Unsubscribe();
    void CacheShopPanel();
    void OnSoulStones(int amount);
    void OnRubies(int amount);
    void OnGold(int amount);

    bool _subscribed = false;
    Platform::ObjectRef<UI::BasePanel> _shopPanel;
    Platform::Tweening::TweenHandle _soulStoneCount;
    Platform::Tweening::TweenHandle _rubyCount;
    Platform::Tweening::TweenHandle _goldCount;
};

}  // namespace Corvane::Multiplayer
