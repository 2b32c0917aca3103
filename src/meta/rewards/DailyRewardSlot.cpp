/*
 * Shows one day of the login rewards: its icon and quantity, whether it is collected, available or
 * locked, and a tooltip with the details. Awake records the widgets' colours, which SetLocked
 * later switches between, so it has to run before SetInfos. SetInfos stores the reward and derives
 * the status from the player's progress; UpdateReward then draws the stored reward, and draws it
 * again at each timed event change while the slot is enabled. UpdateReward and ShowTooltip test
 * the kinds of reward in the same order, so icon and tooltip agree on which one counts.
 */
#include "meta/rewards/DailyRewardSlot.h"

#include <string>

#include "app/localization/LocalizationUtil.h"
#include "core/collections/EnumCache.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/util/TextFormat.h"
#include "core/registry/Alias.h"
#include "items/ItemCollectionAsset.h"
#include "items/ItemsConfig.h"
#include "items/equipment/EquipmentUtil.h"
#include "level/presentation/followers/tooltip/TooltipFollower.h"
#include "level/presentation/followers/tooltip/TooltipHandler.h"
#include "meta/HolderAssetRows.h"
#include "meta/events/TimedEventUtil.h"
#include "meta/quests/IQuestBadges.h"
#include "meta/shop/BoosterCollectionAsset.h"
#include "meta/shop/ShopLookup.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "player/handler/PlayerHandler.h"
#include "player/helpers/RewardItemGui.h"

namespace Corvane::LoginRewards {

namespace {

using Localization::LocalizationUtil;
using Units::Items::EquipmentConfig;

// Null while there is no player handler or it holds no player; SetInfos then falls back to no
// progress and nothing to collect.
const Players::Player* CurrentPlayer() {
    const Players::PlayerHandler* handler = Players::PlayerHandler::Instance();
    return handler != nullptr ? handler->Player.get() : nullptr;
}

// Gives null when the holder, the collection or the booster is absent, so the tooltip code checks
// before it reads a name or description.
const Booster::BaseBooster* BoosterOf(int id) {
    const Utils::ConfigAssetHolder* holder = Units::Items::ItemsConfig::Holder();
    const auto collection = holder != nullptr ? holder->Get<Booster::BoosterCollectionAsset>() : nullptr;
    return collection ? collection->BoosterById(id) : nullptr;
}

const Potions::PotionAsset* PotionOf(int id) {
    const Utils::ConfigAssetHolder* holder = Units::Items::ItemsConfig::Holder();
    return holder != nullptr ? Shop::ShopLookup::GetPotionById(*holder, id) : nullptr;
}

const EquipmentConfig* EquipmentOf(int id) {
    const auto catalogue = Util::Alias::Get<Units::Items::ItemCollectionAsset>();
    return catalogue != nullptr ? catalogue->EquipmentById(id) : nullptr;
}

// The first entry of a quantity list; a list shorter than its items counts 1.
int FirstQuantity(const std::vector<int>& quantities) { return quantities.empty() ? 1 : quantities.front(); }

void SetSprite(const Platform::ObjectRef<Platform::UI::Sprite>& sprite, const std::string& name) {
    if (Platform::UI::Sprite* s = sprite.Get()) s->SpriteName = name;
}

void SetQuantity(const Platform::ObjectRef<Platform::UI::Label>& label, int quantity) {
    if (Platform::UI::Label* l = label.Get()) l->SetText(std::to_string(quantity));
}

}  // namespace

// Halves the three colour channels and sets alpha to 1 whatever it was: (0.8, 0.6, 0.4, 0.5)
// becomes (0.4, 0.3, 0.2, 1).
Platform::Color DailyRewardSlot::Dimmed(const Platform::Color& colour) {
    return Platform::Color(colour.r * 0.5f, colour.g * 0.5f, colour.b * 0.5f, 1.0f);
}

// Fills three lists that run in parallel: index i names a widget, its original colour and its
// dimmed colour. An entry must go into all three or none, as SetLocked reads them by the same
// index. The colours are taken as they stand now, so a widget tinted earlier keeps that tint as
// its original.
void DailyRewardSlot::Awake() {
    if (Platform::UI::Sprite* frame = ItemOutterFrameSprite.Get()) _defaultOutterFrameColor = frame->GetColor();
    for (Platform::UI::Widget* widget : GetGameObject()->GetComponentsInChildren<Platform::UI::Widget>(true)) {
        _childWidgets.emplace_back(widget);
        _childWidgetsOriginalColors.push_back(widget->GetColor());
        _childWidgetsDisabledColors.push_back(Dimmed(widget->GetColor()));
    }
}

// Registered only while enabled, and paired with the same object and method in OnDisable, so a
// hidden slot is not redrawn.
void DailyRewardSlot::OnEnable() { Events::TimedEventUtil::OnEventChange.Register({this, &DailyRewardSlot::UpdateReward}); }

void DailyRewardSlot::OnDisable() {
    Events::TimedEventUtil::OnEventChange.Unregister({this, &DailyRewardSlot::UpdateReward});
    // A tooltip follows its slot; it does not stay on screen for a slot that is no longer there.
    HideTooltip();
}

void DailyRewardSlot::OnDestroy() {
    Events::TimedEventUtil::OnEventChange.Unregister({this, &DailyRewardSlot::UpdateReward});
    HideTooltip();
    // Ends a frame tween that may still be running, so it does not go on after the slot is
    // destroyed.
    _backgroundTweener.Kill();
}

// forceUnlocked changes only the colours, never the status: a forced slot can be Locked and still
// show in full colour. ignoreCollectedStatus hides the check mark and keeps it hidden, while the
// status is still worked out. A dayIndex of -1 stands outside the progress and comes out as
// Locked.
void DailyRewardSlot::SetInfos(int dayIndex, const DailyLoginReward& reward, bool forceUnlocked, bool ignoreCollectedStatus) {
    _reward = reward;
    _dayIndex = dayIndex;
    Platform::UI::Sprite* check = CollectedIcon.Get();
    if (ignoreCollectedStatus && check != nullptr) check->GetGameObject()->SetActive(false);
    bool dimmed = !forceUnlocked;
    const Players::Player* player = CurrentPlayer();
    const int collected = player != nullptr ? player->LastCollectedLoginRewardIndex : 0;
    const bool canCollect = player != nullptr && player->CanCollectNewDailyReward;
    const auto showCheck = [&](bool shown) {
        if (ignoreCollectedStatus || check == nullptr) return;
        check->GetGameObject()->SetActive(shown);
        // CollectSlot starts its fade by setting alpha to 0, so a slot set up again sets full
        // alpha itself.
        if (shown) check->SetAlpha(1.0f);
    };
    // With 3 as the last collected index, day 3 is Collected, day 4 is Available if a new reward
    // can be collected and Locked if not, and day 5 is Locked. Collected and Locked slots are
    // dimmed unless forced; the Available one is always in full colour.
    if (dayIndex != -1 && dayIndex <= collected) {
        showCheck(true);
        CollectStatus = DailyRewardStats::Collected;
    } else if (dayIndex != -1 && dayIndex == collected + 1 && canCollect) {
        showCheck(false);
        CollectStatus = DailyRewardStats::Available;
        dimmed = false;
    } else {
        showCheck(false);
        CollectStatus = DailyRewardStats::Locked;
    }
    SetLocked(dimmed, true);
    if (Platform::GameObject* badge = Notification.Get()) {
        if (DailyQuests::IQuestBadges* badges = DailyQuests::IQuestBadges::Current) badges->ShowLoginDayBadge(badge, dayIndex);
    }
    // Drawn last, from the reward stored at the top; the event handler calls the same method later
    // without any arguments.
    UpdateReward();
}

// Gives each recorded widget its dimmed or original colour, at once or over 0.2 seconds.
void DailyRewardSlot::SetLocked(bool isLocked, bool instant) {
    _dimmed = isLocked;
    const std::vector<Platform::Color>& colours = isLocked ? _childWidgetsDisabledColors : _childWidgetsOriginalColors;
    const Platform::GameObject* own = GetGameObject();
    const Platform::UI::Sprite* check = CollectedIcon.Get();
    for (std::size_t i = 0; i < _childWidgets.size(); ++i) {
        Platform::UI::Widget* widget = _childWidgets[i].Get();
        // Widgets destroyed since Awake are skipped, and so is the slot's own. The check mark is
        // left out because its alpha is handled by SetInfos and CollectSlot, and a recorded colour
        // would overwrite it.
        if (widget == nullptr || widget->GetGameObject() == own || widget == check) continue;
        if (instant) {
            widget->SetColor(colours[i]);
        } else {
            Platform::UI::WidgetTweens::Colour(widget, colours[i], 0.2f);
        }
    }
}

// The slot has two faces that exclude each other: a generic icon with a quantity, or an item icon
// in a quality frame. Each call switches both, so nothing of the previous face stays visible.
void DailyRewardSlot::SetRewardSpriteStatus(bool isItemReward) {
    if (Platform::UI::Label* label = QuantityLabel.Get()) label->GetGameObject()->SetActive(!isItemReward);
    if (Platform::GameObject* background = QuantityBackground.Get()) background->SetActive(!isItemReward);
    if (Platform::UI::Sprite* icon = GenericIcon.Get()) icon->GetGameObject()->SetActive(!isItemReward);
    if (Platform::UI::Sprite* icon = ItemIconSprite.Get()) icon->GetGameObject()->SetActive(isItemReward);
    if (Platform::UI::Sprite* frame = ItemFrameSprite.Get()) frame->GetGameObject()->SetActive(isItemReward);
}

void DailyRewardSlot::UpdateReward() {
    // An event change can arrive before SetInfos has given the slot a reward.
    if (!_reward) return;
    const DailyLoginReward& reward = *_reward;
    // Only the first kind that matches is drawn, so a reward of 500 gold and one item shows just
    // the gold. The order must stay the same as in ShowTooltip, or the icon and the tooltip would
    // describe different things.
    if (const int gold = reward.SoftCurrency(); gold >= 1) {
        SetSprite(GenericIcon, "Gold-Sprite");
        SetQuantity(QuantityLabel, gold);
        SetRewardSpriteStatus(false);
    } else if (const int rubies = reward.HardCurrency(); rubies >= 1) {
        SetSprite(GenericIcon, "Ruby-Sprite");
        SetQuantity(QuantityLabel, rubies);
        SetRewardSpriteStatus(false);
    } else if (reward.ItemIds.size() == 1) {
        ShowEquipment(reward.ItemIds.front());
    } else if (reward.ItemIds.size() >= 2) {
        // Several items share one icon with a 1 beside it instead of being drawn one by one; the
        // item face is kept for a single item.
        SetSprite(GenericIcon, "Heirloom-Sprite");
        if (Platform::UI::Label* label = QuantityLabel.Get()) label->SetText("1");
        SetRewardSpriteStatus(false);
    } else if (!reward.Boosters.empty()) {
        // The first booster's id picks the icon: 999 gives the fragment sprite, 1000 the mineral
        // one.
        SetSprite(GenericIcon, reward.Boosters.front() < 1000 ? "Fragment-Booster-Sprite" : "Mineral-Booster-Sprite");
        SetQuantity(QuantityLabel, FirstQuantity(reward.BoostersQuantities));
        SetRewardSpriteStatus(false);
    } else if (!reward.Potions.empty()) {
        const Potions::PotionAsset* potion = PotionOf(reward.Potions.front());
        // An unknown potion leaves the icon's sprite as it was, but the quantity is still written
        // and the generic face shown.
        if (potion != nullptr) SetSprite(GenericIcon, potion->SpriteName);
        SetQuantity(QuantityLabel, FirstQuantity(reward.PotionQuantities));
        SetRewardSpriteStatus(false);
    }
}

// Switches the slot to the item face for one piece of equipment. An id not in the catalogue
// returns before anything is touched, so the slot keeps what it showed.
void DailyRewardSlot::ShowEquipment(int itemId) {
    const EquipmentConfig* item = EquipmentOf(itemId);
    if (item == nullptr) return;
    SetSprite(ItemFrameSprite, "Item-Quality-" + Utils::EnumCache<Units::Items::ItemRarity>::String(item->Rarity));
    if (Players::IRewardAtlases* atlases = Players::IRewardAtlases::Current) {
        // The atlas name comes through a callback that may run after the slot is gone, hence the
        // reference looked up on arrival. The sprite names and the face below are set without
        // waiting for it.
        auto loaded = [self = Platform::ObjectRef<DailyRewardSlot>(this)](const std::string& atlas) {
            DailyRewardSlot* slot = self.Get();
            if (slot == nullptr) return;
            if (Platform::UI::Sprite* icon = slot->ItemIconSprite.Get()) icon->AtlasName = atlas;
        };
        // The id is tested before the slot type, so an item for a finger with id 200000 takes the
        // heirloom atlas, while one with id 199999 takes the trinket atlas. The remaining items
        // choose an atlas by tier, class, source and set.
        if (itemId > 199999) {
            atlases->GetHeirloomItemIconAtlas(std::move(loaded));
        } else if (item->Slot == Units::Items::EquipmentSlot::AnyFinger) {
            atlases->GetTrinketItemIconAtlas(std::move(loaded));
        } else {
            atlases->GetItemIconAtlas(std::move(loaded), item->Tier, item->Type.Class, item->Source, item->SetIndex);
        }
    }
    SetSprite(ItemIconSprite, item->IconSpriteName);
    SetRewardSpriteStatus(true);
}

void DailyRewardSlot::TweenFrame(const Platform::Color& colour) {
    // Selecting and unselecting in quick succession would otherwise leave two tweens pulling the
    // frame towards different colours.
    _backgroundTweener.Kill();
    Platform::UI::Sprite* frame = ItemOutterFrameSprite.Get();
    if (frame == nullptr) return;
    _backgroundTweener = Platform::UI::WidgetTweens::Colour(frame, colour, 0.2f);
    _backgroundTweener.SetEase(Platform::Tweening::Ease::InOutSine);
}

void DailyRewardSlot::MarkAsSelectedItem() {
    _selected = true;
    TweenFrame(ItemOutterFrameSelectedColor);
}

// Returns to the colour recorded in Awake, not to the one the frame has now, so unselecting in the
// middle of a tween still ends at the right colour.
void DailyRewardSlot::UnmarkAsSelectedItem() {
    _selected = false;
    TweenFrame(_defaultOutterFrameColor);
}

// Changes only this slot: the player's progress is neither read nor written, and a later SetInfos
// works the status out anew. The colours fade in over 0.2 seconds.
void DailyRewardSlot::UnlockSlot() {
    CollectStatus = DailyRewardStats::Available;
    SetLocked(false, false);
}

void DailyRewardSlot::CollectSlot() {
    CollectStatus = DailyRewardStats::Collected;
    if (Platform::UI::Sprite* check = CollectedIcon.Get()) {
        check->GetGameObject()->SetActive(true);
        // Alpha is set to 0 before the tween so the check mark fades in from nothing. The slot's
        // colours are not touched here, so it stays undimmed until SetInfos or SetLocked runs.
        check->SetAlpha(0.0f);
        Platform::UI::WidgetTweens::Alpha(check, 1.0f, 0.2f);
    }
}

void DailyRewardSlot::ShowTooltip() {
    if (!_reward) return;
    Followers::Tooltip::TooltipHandler* handler = Followers::Tooltip::TooltipHandler::Instance();
    if (handler == nullptr) return;
    // The slot remembers one tooltip only; the old one has to go before the new one replaces it in
    // _tooltip, or it could no longer be removed from here.
    HideTooltip();
    const DailyLoginReward& reward = *_reward;
    Platform::GameObject* target = GetGameObject();
    const auto text = [](std::string_view key) { return LocalizationUtil::GetLocalizedText(key); };
    const auto format = [](const std::string& pattern, int value) {
        return Util::TextFormat::FormatOrAsIs(pattern, {std::to_string(value)});
    };
    Followers::Tooltip::TooltipFollower* shown = nullptr;
    if (const int gold = reward.SoftCurrency(); gold >= 1) {
        shown = handler->ShowSimpleTooltip(target, format(text("RewardGoldQuantity"), gold), TooltipRelativePos, false);
    } else if (const int rubies = reward.HardCurrency(); rubies >= 1) {
        shown = handler->ShowSimpleTooltip(target, format(text("RewardRubyQuantity"), rubies), TooltipRelativePos, false);
    } else if (reward.ItemIds.size() == 1) {
        const EquipmentConfig* item = EquipmentOf(reward.ItemIds.front());
        // The previous tooltip is already gone at this point, so an unknown item leaves the slot
        // with none.
        if (item == nullptr) return;
        shown = handler->ShowTooltip(target, Units::Items::EquipmentUtil::GetColoredBaseEquipmentName(*item),
                                     Units::Items::EquipmentUtil::GetRecipeEquipmentSideComparisonWithEquippedTooltip(*item),
                                     reward.ItemIds.front() < 200000 ? "Equipment" : "Heirloom", TooltipRelativePos, -1, false);
    } else if (reward.ItemIds.size() >= 2) {
        // The first item alone decides between the heirloom and the boss texts, so the items of
        // one reward are expected to be of the same kind.
        const bool heirloom = reward.ItemIds.front() > 199999;
        shown = handler->ShowDescriptionTooltip(target, text(heirloom ? "DailyRewardHeirloomEquipTitle" : "DailyRewardBossEquipTitle"),
                                                text(heirloom ? "DailyRewardHeirloomDescription" : "DailyRewardBossEquipDescription"),
                                                TooltipRelativePos, false);
    } else if (reward.Boosters.size() == 1) {
        const Booster::BaseBooster* booster = BoosterOf(reward.Boosters.front());
        const std::string name = booster != nullptr ? text(booster->Infos.Name) : std::string();
        // A booster named Frost with a quantity of 3 reads "Frost x3" between the colour marks;
        // with no quantity listed it reads "Frost x1". An unknown booster leaves the name and the
        // description empty.
        shown = handler->ShowDescriptionTooltip(
            target, Util::TextFormat::FormatOrAsIs("[77caff]{0} x{1}[-]", {name, std::to_string(FirstQuantity(reward.BoostersQuantities))}),
            booster != nullptr ? booster->Infos.GetDescription() : std::string(), TooltipRelativePos, false);
    } else if (reward.Boosters.size() >= 2) {
        // Unlike UpdateReward, which draws one or more boosters alike, the tooltip treats two or
        // more as a chest with a choice, and only the first quantity goes into its title.
        shown = handler->ShowDescriptionTooltip(target, format(text("DailyRewardTreasureChestTitle"), FirstQuantity(reward.BoostersQuantities)),
                                                text("DailyRewardChestChoice"), TooltipRelativePos, false);
    } else if (!reward.Potions.empty()) {
        const Potions::PotionAsset* potion = PotionOf(reward.Potions.front());
        const std::string name = potion != nullptr ? text(potion->Infos.Name) : std::string();
        shown = handler->ShowDescriptionTooltip(
            target, Util::TextFormat::FormatOrAsIs("[be8fff]{0} x{1}[-]", {name, std::to_string(FirstQuantity(reward.PotionQuantities))}),
            potion != nullptr ? potion->Infos.GetDescription() : std::string(), TooltipRelativePos, false);
    } else {
        // A reward of no known kind still gets a tooltip, with empty text.
        shown = handler->ShowSimpleTooltip(target, std::string(), TooltipRelativePos, false);
    }
    _tooltip = Platform::ObjectRef<Followers::Tooltip::TooltipFollower>(shown);
}

void DailyRewardSlot::HideTooltip() {
    Followers::Tooltip::TooltipFollower* tooltip = _tooltip.Get();
    // Cleared before the removal and whether or not a handler exists, so a repeated call, as from
    // OnDisable and then OnDestroy, finds nothing left to remove.
    _tooltip = {};
    Followers::Tooltip::TooltipHandler* handler = Followers::Tooltip::TooltipHandler::Instance();
    if (tooltip != nullptr && handler != nullptr) handler->RemoveFollower(tooltip, -1, false);
}

// Points a cloned slot at its own widgets; a reference left out here would let the copy draw into
// the slot it was cloned from. A new reference to a child object needs its line here as well.
void DailyRewardSlot::RemapReferences(const Platform::CloneMap& map) {
    Notification = map.Map(Notification);
    ItemOutterFrameSprite = map.Map(ItemOutterFrameSprite);
    ItemFrameSprite = map.Map(ItemFrameSprite);
    ItemIconSprite = map.Map(ItemIconSprite);
    GenericIcon = map.Map(GenericIcon);
    QuantityLabel = map.Map(QuantityLabel);
    QuantityBackground = map.Map(QuantityBackground);
    CollectedIcon = map.Map(CollectedIcon);
}

}  // namespace Corvane::LoginRewards
