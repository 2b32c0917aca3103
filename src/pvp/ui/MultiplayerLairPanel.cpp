/*
 * Shows the player's three currency totals in a bar and opens the shop panel over it. Opening runs
 * Setup, which writes the totals at once and registers for the player's change events; from then
 * on each event makes its label count towards the new amount. The registrations last until closing
 * finishes or the panel is destroyed, with one flag keeping the two in step. The shop is held as a
 * weak reference that is looked up on demand, so the opening path works whether or not it was set
 * beforehand.
 */
#include "pvp/ui/MultiplayerLairPanel.h"

#include <string>

#include "app/localization/LocalizeLabel.h"
#include "core/util/TimeUtil.h"
#include "net/records/pvp/MultiplayerData.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/model/Player.h"
#include "pvp/match/IMultiplayerBadges.h"
#include "pvp/team/shop/MultiplayerShopPanel.h"
#include "pvp/ui/MultiplayerUIUtils.h"
#include "ui/CVUIBackButton.h"
#include "ui/CVUIPanelType.h"
#include "ui/CVUIState.h"
#include "ui/CVUIStateHolder.h"

namespace Corvane::Multiplayer {

namespace {
Players::Player* ThePlayer() { return Players::PlayerHandler::CurrentPlayer(); }

// A label written by this panel holds a whole number; anything else counts from 0.
int ShownAmount(const Localization::LocalizeLabel& label) {
    // stoi throws on text without leading digits and on a number too large for int; both
    // exceptions derive from std::exception, so the count then starts from 0.
    try {
        return std::stoi(label.GetLabelValue());
    } catch (const std::exception&) {
        return 0;
    }
}
}  // namespace

void MultiplayerLairPanel::RemapReferences(const Platform::CloneMap& map) {
    BasePanel::RemapReferences(map);
    ShopButton = map.Map(ShopButton);
    SoulStoneLabel = map.Map(SoulStoneLabel);
    RubyLabel = map.Map(RubyLabel);
    GoldLabel = map.Map(GoldLabel);
    // Only a shop cloned with the bar is its own; another bar's shop is not.
    UI::BasePanel* shop = _shopPanel.Get();
    UI::BasePanel* mapped = map.Map(shop);
    // Map giving back the same pointer means the shop was not part of the clone. The reference is
    // then emptied, and CacheShopPanel looks for a shop at the next Setup or button press.
    _shopPanel = Platform::ObjectRef<UI::BasePanel>(mapped != shop ? mapped : nullptr);
}

void MultiplayerLairPanel::StartOpeningPanel() {
    // Runs before the base opening, so the labels already hold current amounts when the panel
    // starts to appear.
    Setup();
    BasePanel::StartOpeningPanel();
}

void MultiplayerLairPanel::FinishClosingPanel() {
    BasePanel::FinishClosingPanel();
    // Amounts that change while the panel is still closing are shown too, as the handlers stay
    // registered until this point.
    Unsubscribe();
}

void MultiplayerLairPanel::OnDestroy() {
    // The player outlives the scene: its lists must not keep a panel that is gone.
    Unsubscribe();
    BasePanel::OnDestroy();
}

void MultiplayerLairPanel::Setup() {
    CacheShopPanel();
    Players::Player* player = ThePlayer();
    // Without a player the labels keep their text and nothing is registered; the next opening
    // tries again.
    if (player == nullptr) return;
    // Opening twice without a finished close in between must not register the handlers twice.
    if (!_subscribed) {
        player->SoulStoneAmmountChange.Register({this, &MultiplayerLairPanel::OnSoulStones});
        player->HardCurrencyChange.Register({this, &MultiplayerLairPanel::OnRubies});
        player->SoftCurrencyChange.Register({this, &MultiplayerLairPanel::OnGold});
        _subscribed = true;
    }
    UpdateLabel(SoulStoneLabel.Get(), _soulStoneCount, player->SoulStones(), false, GetGameObject());
    UpdateLabel(RubyLabel.Get(), _rubyCount, player->HardCurrency(), false, GetGameObject());
    UpdateLabel(GoldLabel.Get(), _goldCount, player->SoftCurrency(), false, GetGameObject());
    // The day's free cage waits until it is collected on the server's day.
    const POCO::Multiplayer::MultiplayerData* data = player->MultiplayerData.get();
    IMultiplayerBadges* badges = IMultiplayerBadges::Current;
    if (data != nullptr && badges != nullptr && !Utils::TimeUtil::CompareDateWithServerDate(data->LastFreeChestCollected) &&
        !badges->HasBadge(IMultiplayerBadges::Menu::Shop)) {
        badges->AddBadge(IMultiplayerBadges::Menu::Shop, 0.0f);
    }
}

void MultiplayerLairPanel::Unsubscribe() {
    // Closing and then destroying the panel both come here; the second call finds the flag cleared
    // and does nothing.
    if (!_subscribed) return;
    _subscribed = false;
    if (Players::Player* player = ThePlayer()) {
        player->SoulStoneAmmountChange.Unregister({this, &MultiplayerLairPanel::OnSoulStones});
        player->HardCurrencyChange.Unregister({this, &MultiplayerLairPanel::OnRubies});
        player->SoftCurrencyChange.Unregister({this, &MultiplayerLairPanel::OnGold});
    }
}

void MultiplayerLairPanel::OnSoulStones(int amount) { UpdateLabel(SoulStoneLabel.Get(), _soulStoneCount, amount, true, GetGameObject()); }
void MultiplayerLairPanel::OnRubies(int amount) { UpdateLabel(RubyLabel.Get(), _rubyCount, amount, true, GetGameObject()); }
void MultiplayerLairPanel::OnGold(int amount) { UpdateLabel(GoldLabel.Get(), _goldCount, amount, true, GetGameObject()); }

void MultiplayerLairPanel::UpdateLabel(Localization::LocalizeLabel* label, Platform::Tweening::TweenHandle& running, int amount, bool animated,
                                       const Platform::Object* link) {
    if (label == nullptr) return;
    // The earlier count must end before the label is read below, otherwise two tweens would write
    // to the same label.
    if (running.IsActive()) running.Kill(true);
    if (!animated) {
        label->SetLabelValue(std::to_string(amount), "{0}");
        return;
    }
    // The getter and setter share this float, which outlives the call because both lambdas hold
    // it. Going from 100 to 250, a step at 174.6 is stored as it is and shown as 175.
    auto shown = std::make_shared<float>(static_cast<float>(ShownAmount(*label)));
    Platform::ObjectRef<Localization::LocalizeLabel> target(label);
    running = Platform::Tweening::Tweens::To([shown] { return *shown; },
                                             [shown, target](float value) {
                                                 *shown = value;
                                                 // The label can be destroyed while the count runs,
                                                 // so it is resolved again at each step.
                                                 if (Localization::LocalizeLabel* l = target.Get()) {
                                                     l->SetLabelValue(std::to_string(Platform::Mathf::RoundToInt(value)), "{0}");
                                                 }
                                             },
                                             static_cast<float>(amount), CountSeconds);
    running.SetLink(link);
}

// Cross-fades the shop button with the widget on the gold label's parent: true brings the button
// to 1 and that widget to 0, false the reverse. Either half is skipped when its widget is absent.
void MultiplayerLairPanel::SetShopButton(bool value) {
    if (Platform::UI::Widget* shop = ShopButton.Get()) Platform::UI::WidgetTweens::Alpha(shop, value ? 1.0f : 0.0f, ShopFadeSeconds);
    Localization::LocalizeLabel* gold = GoldLabel.Get();
    Platform::Transform* parent = gold != nullptr ? gold->GetGameObject()->GetTransform().Parent() : nullptr;
    auto* widget = parent != nullptr ? parent->GetGameObject()->GetComponent<Platform::UI::Widget>() : nullptr;
    if (widget != nullptr) Platform::UI::WidgetTweens::Alpha(widget, value ? 0.0f : 1.0f, ShopFadeSeconds);
}

void MultiplayerLairPanel::OnShopButton() {
    CacheShopPanel();
    if (UI::CVUIBackButton::GetIsReturnActionBlocked() || MultiplayerUIUtils::IsStateTrasitionIsBlocked()) return;
    UI::BasePanel* shop = _shopPanel.Get();
    if (shop == nullptr) {
        Platform::Debug::Log("mode lair: no shop to open");
        return;
    }
    // The shop lies over the lair rather than replacing it: its own back action closes it.
    if (shop->GetGameObject()->ActiveSelf()) return;
    shop->GetGameObject()->SetActive(true);
    shop->OpenPanel();
    Platform::ObjectRef<UI::BasePanel> opened(shop);
    // The action holds an object reference, not a raw pointer: if the shop is gone by then, both
    // branches fail and nothing happens. The second branch serves a panel given through
    // SetCachedShopPanel that is not a MultiplayerShopPanel.
    UI::CVUIBackButton::AddCustomAction(static_cast<int>(UI::CVUIPanelType::Multiplayer_Shop), [opened] {
        if (auto* panel = dynamic_cast<MultiplayerShopPanel*>(opened.Get())) {
            panel->CustomBack();
        } else if (UI::BasePanel* other = opened.Get()) {
            other->ClosePanel();
        }
    });
}

void MultiplayerLairPanel::SetCachedShopPanel(UI::BasePanel* shop) { _shopPanel = Platform::ObjectRef<UI::BasePanel>(shop); }

void MultiplayerLairPanel::CacheShopPanel() {
    // A live reference is kept, so a shop set through SetCachedShopPanel takes precedence over the
    // search. Otherwise the first state whose own object carries the shop component wins.
    if (_shopPanel.Get() != nullptr) return;
    const UI::CVUIStateHolder* holder = UI::CVUIStateHolder::Instance();
    if (holder == nullptr) return;
    for (const auto& state : holder->States) {
        Platform::Transform* at = state.Get();
        if (at == nullptr) continue;
        if (auto* shop = at->GetGameObject()->GetComponent<MultiplayerShopPanel>()) {
            _shopPanel = Platform::ObjectRef<UI::BasePanel>(shop);
            return;
        }
    }
}

}  // namespace Corvane::Multiplayer
