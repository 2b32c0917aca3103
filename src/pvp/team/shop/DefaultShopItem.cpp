/*
 * Shows one shop entry and keeps its button in step with what can be done with it. OnUpdate copies
 * the data the later presses need, fills the labels and calls OnUpdateButtons, which picks between
 * the buy button, the collect button and the countdown. OnUpdateButtons also runs again from the
 * countdown's end and from the purchase callback, so the free cage switches state without new
 * data. Both callbacks hold the item through an ObjectRef and do nothing once it is gone.
 */
#include "pvp/team/shop/DefaultShopItem.h"

#include <utility>

#include "app/localization/LocalizationUtil.h"
#include "app/localization/LocalizeLabel.h"
#include "core/loop/JobManager.h"
#include "core/util/TimeUtil.h"
#include "platform/engine/CloneMap.h"
#include "platform/text/Format.h"
#include "player/handler/PlayerHandler.h"
#include "pvp/match/IMultiplayerBadges.h"
#include "pvp/team/chests/ChestGUIUtil.h"
#include "ui/PopupHandler.h"

namespace Corvane::Multiplayer {

namespace {

std::string Text(const char* key) { return Localization::LocalizationUtil::GetLocalizedText(key); }

void SetActive(const Platform::ObjectRef<Platform::GameObject>& target, bool active) {
    if (Platform::GameObject* go = target.Get()) go->SetActive(active);
}

// Switches the label's parent object, so whatever else sits under that parent appears and
// disappears with the text. A label without a parent is left as it is.
void SetParentActive(const Platform::ObjectRef<Localization::LocalizeLabel>& label, bool active) {
    Localization::LocalizeLabel* shown = label.Get();
    if (shown == nullptr) return;
    Platform::Transform* parent = shown->GetTransform()->Parent();
    if (parent != nullptr) parent->GetGameObject()->SetActive(active);
}

void SetLabelActive(const Platform::ObjectRef<Localization::LocalizeLabel>& label, bool active) {
    if (Localization::LocalizeLabel* shown = label.Get()) shown->GetGameObject()->SetActive(active);
}

// With no player or no multiplayer data this is false, so the cage then counts as still to be
// collected.
bool FreeCageCollectedToday() {
    Players::Player* player = Players::PlayerHandler::CurrentPlayer();
    return player != nullptr && player->MultiplayerData &&
           Utils::TimeUtil::CompareDateWithServerDate(player->MultiplayerData->LastFreeChestCollected);
}

}  // namespace

void DefaultShopItem::OnUpdate(const DefaultShopItemData& data) {
    auto& r = References;
    Id = data.Id;
    NameKey = data.NameKey;
    ItemType = data.ItemType;
    CurrencyType = data.CurrencyType;
    _description = data.Description;
    _moneyPriceText = data.MoneyPriceText;
    if (Localization::LocalizeLabel* title = r.TitleLabel.Get()) title->SetLabelKey(data.NameKey);
    if (Platform::UI::Sprite* icon = r.ButtonIconTexture.Get()) {
        icon->SpriteName = std::string(MultiplayerShopGUIUtil::CurrencyTextureByType(data.CurrencyType));
        icon->AtlasName = ChestGUIUtil::CHEST_ICONS_ASSETBUNDLE_NAME;
    }
    if (Localization::LocalizeLabel* button = r.ButtonLabel.Get()) {
        // An item paid in money shows the ready price text and ignores the numeric Price; other
        // currencies format the number.
        button->SetLabelValue(data.CurrencyType == Players::CurrencyType::Money ? data.MoneyPriceText : Platform::Format::General(data.Price));
    }
    // Must follow the type, currency and button label set above: it reads the first two, and for
    // an uncollected free cage it replaces the price just written with the collect text.
    OnUpdateButtons();
    // The general form, seven significant digits: a discount of 0.15 shows 15, not its float's 15.000001.
    if (Localization::LocalizeLabel* discount = r.DiscountLabel.Get()) {
        discount->SetLabelValue(Platform::Format::General(data.DiscountAmmount * 100.0f),
                                Text(data.ItemType == ShopItemType::OFFERS ? "OfferDiscountPercentageLabel" : "FormatPercentageExtra"));
    }
    if (Localization::LocalizeLabel* quantity = r.QuantityLabel.Get()) quantity->SetLabelValue(std::to_string(data.Quantity), "x{0}");
    if (Localization::LocalizeLabel* flag = r.FlagLabel.Get()) flag->SetLabelKey(data.FeaturedKey);
    if (Localization::LocalizeLabel* vip = r.VipPointQuantityLabel.Get()) vip->SetLabelValue(std::to_string(data.VipPointQuantity), "x{0}");
    // Labels are filled first and hidden here when they have nothing to tell: a quantity of 1
    // shows no "x1", while 2 shows "x2".
    SetLabelActive(r.DiscountLabel, data.DiscountAmmount > 0.0f);
    SetLabelActive(r.QuantityLabel, data.Quantity > 1);
    SetParentActive(r.VipPointQuantityLabel, data.VipPointQuantity > 0);
    SetParentActive(r.FlagLabel, !data.FeaturedKey.empty());
    SetActive(r.InformationButtonHolder, !data.Description.empty());
    if (Platform::UI::Texture* picture = r.IconTexture.Get()) picture->TextureName = data.ItemTextureName;
}

// Starts from both the button and the countdown hidden, then turns on the one that applies, so the
// two are not left showing together.
void DefaultShopItem::OnUpdateButtons() {
    auto& r = References;
    SetActive(r.BuyButtonHolder, false);
    SetActive(r.CountdownContainer, false);
    // Anything but the free cage can be bought at once and needs neither the date check nor the
    // shop badge.
    if (ItemType != ShopItemType::FREE_CHEST) {
        if (CurrencyType == Players::CurrencyType::Money) {
            if (Platform::UI::Sprite* icon = r.ButtonIconTexture.Get()) icon->GetGameObject()->SetActive(false);
        }
        SetActive(r.BuyButtonHolder, true);
        return;
    }
    IMultiplayerBadges* badges = IMultiplayerBadges::Current;
    if (FreeCageCollectedToday()) {
        SetActive(r.CountdownContainer, true);
        Platform::ObjectRef<DefaultShopItem> self(this);
        // When the countdown ends, the whole choice is made again: a new server day brings the
        // collect button, and if the date check still reports today, another countdown starts.
        StartCountdown(_countdownTask, Utils::TimeUtil::GetSecondsToEndDay(), r.CounterLabelGroup.Get(), [self] {
            if (DefaultShopItem* item = self.Get()) item->OnUpdateButtons();
        });
        // The shop badge follows the free cage: taken off once collected, put on below while it
        // waits. Asking HasBadge first keeps repeated refreshes from adding or removing it twice.
        if (badges != nullptr && badges->HasBadge(IMultiplayerBadges::Menu::Shop)) badges->RemoveBadge(IMultiplayerBadges::Menu::Shop);
        return;
    }
    SetActive(r.BuyButtonHolder, true);
    if (Platform::UI::Sprite* icon = r.ButtonIconTexture.Get()) icon->GetGameObject()->SetActive(false);
    if (Localization::LocalizeLabel* button = r.ButtonLabel.Get()) button->SetLabelKey("GenericCollectKey");
    if (badges != nullptr && !badges->HasBadge(IMultiplayerBadges::Menu::Shop)) badges->AddBadge(IMultiplayerBadges::Menu::Shop, 0.0f);
}

void DefaultShopItem::StartCountdown(Platform::TaskHandle& task, int seconds, Localization::LocalizeLabel* label,
                                     std::function<void()> callback) {
    // Stops the task already in the handle before the handle is overwritten; otherwise the old
    // countdown would run on out of reach and write to its label too.
    ChestGUIUtil::StopCountdownTask(task);
    // The text callback can outlive the label, so it looks the label up on each update. A null
    // label is allowed: the countdown still runs and calls back.
    Platform::ObjectRef<Localization::LocalizeLabel> target(label);
    task = Jobs::JobManager::CountdownTimer(
        Jobs::JobManager::Instance(), static_cast<float>(seconds), std::move(callback),
        [target](const std::string& text) {
            if (Localization::LocalizeLabel* shown = target.Get()) shown->SetLabelValue(text);
        },
        std::string());
}

bool DefaultShopItem::CountdownRunning() const { return !_countdownTask.IsNone() && _countdownTask.IsRunning(); }

void DefaultShopItem::OnInformationButton() {
    if (UI::PopupHandler* popups = UI::PopupHandler::Instance()) {
        // The name is a key and is translated here, while the description is passed on exactly as
        // OnUpdate received it.
        popups->OpenMultiplayerInformationPopup(nullptr, Localization::LocalizationUtil::GetLocalizedText(NameKey), _description,
                                                Text("GenericOk"));
    }
}

void DefaultShopItem::OnBuyButton() {
    Platform::ObjectRef<DefaultShopItem> self(this);
    // The callback refreshes the buttons, so a free cage just collected changes to its countdown.
    MultiplayerShopGUIUtil::OnBuyButton(Id, ItemType, [self] {
        if (DefaultShopItem* item = self.Get()) item->OnUpdateButtons();
    });
}

// Nothing here resumes the countdown on enabling; it takes another OnUpdate or OnUpdateButtons to
// start it again.
void DefaultShopItem::OnDisable() { ChestGUIUtil::StopCountdownTask(_countdownTask); }

void DefaultShopItem::OnDestroy() { ChestGUIUtil::StopCountdownTask(_countdownTask); }

void DefaultShopItem::RemapReferences(const Platform::CloneMap& map) {
    auto& r = References;
    r.IconTexture = map.Map(r.IconTexture);
    r.ButtonIconTexture = map.Map(r.ButtonIconTexture);
    r.TitleLabel = map.Map(r.TitleLabel);
    r.ButtonLabel = map.Map(r.ButtonLabel);
    r.FlagLabel = map.Map(r.FlagLabel);
    r.QuantityLabel = map.Map(r.QuantityLabel);
    r.VipPointQuantityLabel = map.Map(r.VipPointQuantityLabel);
    r.InformationButtonHolder = map.Map(r.InformationButtonHolder);
    r.BuyButtonHolder = map.Map(r.BuyButtonHolder);
    r.CountdownContainer = map.Map(r.CountdownContainer);
    r.CounterLabelGroup = map.Map(r.CounterLabelGroup);
    r.DiscountLabel = map.Map(r.DiscountLabel);
    // Any handle copied from the original is forgotten, not stopped, since its task belongs to the
    // original item.
    _countdownTask = {};
}

}  // namespace Corvane::Multiplayer
