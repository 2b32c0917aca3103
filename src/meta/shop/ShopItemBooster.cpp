/*
 * Fills one booster entry and drives its selection look. Setup writes the name, price and currency
 * icon at once, while the picture arrives later through a callback that checks it still belongs to
 * the latest set-up. A tap goes to the owning panel, and the look itself changes through Select
 * and Unselect. Those two share a pair of tween handles, so a new fade first stops the one before
 * it.
 */
#include "meta/shop/ShopItemBooster.h"

#include "app/localization/LocalizeLabel.h"
#include "core/collections/EnumCache.h"
#include "items/formulas/ValuesUtil.h"
#include "meta/shop/ShopBoostersPanel.h"
#include "meta/shop/ShopWidgets.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Texture.h"
#include "platform/ui/WidgetTweens.h"
#include "player/model/AvatarComponent.h"

namespace Corvane::GUI::Panels {

namespace {

using Shop::ShopWidgets;

}  // namespace

// The entry starts unselected: the highlight is transparent as well as inactive, so the first
// Select fades it in from 0. The arrow gets the same treatment in Setup.
void ShopItemBooster::Awake() {
    if (Platform::UI::Sprite* highlight = Highlight.Get()) {
        highlight->SetAlpha(0.0f);
        ShopWidgets::Show(highlight->GetGameObject(), false);
    }
}

// Stops both fades so that they do not run on past the entry they belong to.
void ShopItemBooster::OnDestroy() { KillTweens(); }

void ShopItemBooster::RemapReferences(const Platform::CloneMap& map) {
    BoosterName = map.Map(BoosterName);
    BoosterPrice = map.Map(BoosterPrice);
    BoosterBackground = map.Map(BoosterBackground);
    PriceHardIcon = map.Map(PriceHardIcon);
    PriceSoftIcon = map.Map(PriceSoftIcon);
    Highlight = map.Map(Highlight);
    BoosterArrow = map.Map(BoosterArrow);
    // A copy shows nothing and belongs to no panel until it is set up.
    Booster.reset();
    // The handles are replaced rather than killed, because a handle copied along with the entry
    // would refer to the source's fade.
    _panel = {};
    _highlightTweener = {};
    _arrowTweener = {};
}

std::string ShopItemBooster::PictureName(const Booster::BaseBooster& booster) {
    // An icon named in the info wins; the rarity is used just when that path is empty. Either way
    // the result is looked up in the bundle given by ShopIconAssetBundlePath.
    if (!booster.Infos.ShopIconPath.empty()) return booster.Infos.ShopIconPath;
    return "Booster-Background-" + Utils::EnumCache<Units::Items::ItemRarity>::String(booster.Rarity);
}

void ShopItemBooster::Setup(std::shared_ptr<Booster::BaseBooster> booster, ShopBoostersPanel* panel) {
    Booster = std::move(booster);
    _panel = Platform::ObjectRef<ShopBoostersPanel>(panel);
    // Counted before the null check, so a set-up with no booster also outdates a picture still
    // loading.
    const int setup = ++_setups;
    if (!Booster) return;
    const Shop::ShopItemInfo& info = Booster->Infos;
    if (auto* name = BoosterName.Get()) name->SetLabelKey(info.Name, "{0}");
    if (Players::IAvatarTextures* textures = Players::IAvatarTextures::Current) {
        // The callback holds a reference instead of the raw pointer, since the entry may be
        // destroyed before the picture arrives. It also keeps its set-up number: if set-up 1 is
        // still loading when set-up 2 starts, the reply carrying 1 no longer matches _setups and
        // is ignored.
        textures->LoadTexture(info.ShopIconAssetBundlePath, PictureName(*Booster),
                              [self = Platform::ObjectRef<ShopItemBooster>(this), setup](const std::string& texture) {
                                  ShopItemBooster* item = self.Get();
                                  // A picture of an earlier set-up belongs to another booster.
                                  if (item == nullptr || item->_setups != setup) return;
                                  item->OnTextureLoaded(texture);
                              });
    }
    if (Platform::UI::Sprite* arrow = BoosterArrow.Get()) {
        arrow->SetAlpha(0.0f);
        ShopWidgets::Show(arrow->GetGameObject(), false);
    }
    // A ruby price of 1 or more decides the currency, even when a gold price is set too. With
    // PriceHard 0 and PriceSoft 500 the entry passes 500 to the VIP rule and shows gold; with
    // PriceHard 5 and PriceSoft 500 it passes 5 and shows rubies.
    const bool soft = info.PriceHard < 1;
    const int price = Units::Items::ValuesUtil::GetBoosterPriceWithVipBonus(soft ? info.PriceSoft : info.PriceHard);
    if (Platform::UI::Label* label = BoosterPrice.Get()) {
        label->SetText(std::to_string(price));
        label->SetColor(soft ? PriceSoftColor : PriceHardColor);
    }
    ShopWidgets::Show(PriceSoftIcon.Get(), soft);
    ShopWidgets::Show(PriceHardIcon.Get(), !soft);
}

void ShopItemBooster::Clicked() {
    if (ShopBoostersPanel* panel = _panel.Get()) panel->SelectBooster(this);
}

void ShopItemBooster::KillTweens() {
    _highlightTweener.Kill();
    _arrowTweener.Kill();
}

void ShopItemBooster::Select() {
    // Without this, a fade-out left from Unselect could finish later and deactivate the highlight
    // or arrow just selected.
    KillTweens();
    if (Platform::UI::Sprite* highlight = Highlight.Get()) {
        // Activated before the fade, because the end of an earlier Unselect leaves the object
        // inactive.
        ShopWidgets::Show(highlight->GetGameObject(), true);
        _highlightTweener = Platform::UI::WidgetTweens::Alpha(highlight, 1.0f, FadeDuration);
    }
    if (Platform::UI::Sprite* arrow = BoosterArrow.Get()) {
        ShopWidgets::Show(arrow->GetGameObject(), true);
        _arrowTweener = Platform::UI::WidgetTweens::Alpha(arrow, 1.0f, FadeDuration);
    }
}

void ShopItemBooster::Unselect() {
    KillTweens();
    // The object is deactivated when the fade ends, not before, so that the fade stays visible.
    // The completion holds a reference to the object and does nothing if it has gone by then.
    const auto fadeOut = [](Platform::UI::Sprite* sprite) {
        Platform::ObjectRef<Platform::GameObject> object(sprite->GetGameObject());
        return Platform::UI::WidgetTweens::Alpha(sprite, 0.0f, FadeDuration).OnComplete([object] {
            if (Platform::GameObject* go = object.Get()) go->SetActive(false);
        });
    };
    if (Platform::UI::Sprite* highlight = Highlight.Get()) _highlightTweener = fadeOut(highlight);
    if (Platform::UI::Sprite* arrow = BoosterArrow.Get()) _arrowTweener = fadeOut(arrow);
}

void ShopItemBooster::OnTextureLoaded(const std::string& texture) {
    if (Platform::UI::Texture* background = BoosterBackground.Get()) background->TextureName = texture;
}

}  // namespace Corvane::GUI::Panels
