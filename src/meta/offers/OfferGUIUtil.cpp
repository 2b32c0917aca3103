/*
 * Fills the shop's offers tab and the lair icon from the ordered offer list that OfferClientUtil
 * hands to a callback. Opening the tab reuses or creates tiles, then selects one offer, which
 * refills its tile, fades the borders and fills the large view. Tiles, large view and lair icon
 * all go through SetupOfferInfo, which writes the texts, asks for the picture and starts the
 * countdown. The tab's functions share one static references pointer and do nothing while it is
 * null, so Setup has to come before them. Picture answers are matched against a request number per
 * texture widget.
 */
#include "meta/offers/OfferGUIUtil.h"

#include <algorithm>

#include "app/assets/CVAssetManager.h"
#include "app/localization/LocalizationUtil.h"
#include "core/collections/Action.h"
#include "core/util/TextFormat.h"
#include "meta/offers/OfferClientUtil.h"
#include "meta/offers/OfferLairIconReferences.h"
#include "meta/offers/OfferMenuItem.h"
#include "meta/offers/OfferPanelReferences.h"
#include "meta/offers/OfferUtil.h"
#include "core/loop/JobManager.h"
#include "net/records/rewards/RewardInfo.h"
#include "platform/engine/Transform.h"
#include "core/util/CVRandom.h"
#include "platform/text/Format.h"
#include "platform/ui/WidgetTweens.h"
#include "ui/ITutorialProgress.h"

namespace Corvane::Offer::GUI {

namespace {

using Localization::LocalizationUtil;

void SetActive(const Platform::ObjectRef<Platform::GameObject>& object, bool active) {
    if (Platform::GameObject* go = object.Get()) go->SetActive(active);
}

// Clears the caller's handle even when there is no host to stop it on, so a second call does
// nothing.
void StopCountdown(Platform::TaskHandle& countdown, Platform::Component* host) {
    if (!countdown.IsNone() && host != nullptr) host->StopCoroutine(countdown);
    countdown = {};
}

// The pictures of a bundle through the asset manager; a picture the bundle lacks comes back empty.
void LoadFromBundle(const std::string& bundle, const std::string& asset, std::function<void(const std::string&)> loaded) {
    // The asset may be held as a regular entry or as bytes, and either counts as present. The
    // callback receives the name, not the picture, and a bundle that did not open gives an empty
    // name too.
    Assets::CVAssetManager::LoadAssetBundle(bundle, [asset, loaded = std::move(loaded)](Assets::LoadedBundle opened) {
        const bool present = opened != nullptr && (opened->Contains(asset) || opened->ContainsBytes(asset));
        if (loaded) loaded(present ? asset : std::string());
    });
}

}  // namespace

// Only the pointer is kept, so the references must stay alive until Release.
void OfferGUIUtil::Setup(OfferPanelReferences* references) {
    _panelReferences = references;
    OfferClientUtil::OnOffersChanged.Register(&OfferGUIUtil::OnOffersChanged);
}

void OfferGUIUtil::Release() {
    OfferClientUtil::OnOffersChanged.Unregister(&OfferGUIUtil::OnOffersChanged);
    _panelReferences = nullptr;
}

// A change refills the whole tab, so the selection goes back to the first offer unless
// preSelectedOffer names a listed one.
void OfferGUIUtil::OnOffersChanged() { OpenOfferPanel(); }

void OfferGUIUtil::OpenOfferPanel() {
    OfferPanelReferences* references = _panelReferences;
    if (references == nullptr) return;
    // The callback keeps the raw pointer taken at the call, so the references must still exist
    // when the list arrives.
    OfferClientUtil::GetAllAvailableOffersOrdered([references](OfferClientUtil::OfferList offers) {
        OfferMenuItemsReference& menu = references->MenuItemsReference;
        Platform::UI::Grid* grid = menu.OffersGrid.Get();
        // The tiles have to be filled before SelectOffer runs, because it looks for the offer's
        // tile among AllMenuItems.
        InstantiateAndSetupOfferMenuItems(menu.OfferMenuItemTemplate.Get(), grid != nullptr ? grid->GetGameObject() : nullptr,
                                          offers, references->AllMenuItems);
        if (Platform::UI::ScrollView* scroll = menu.OffersScrollView.Get()) scroll->ResetPosition();
        if (offers.empty()) {
            ShowNoOffersPanel();
        } else {
            // A pre-selected offer that is no longer listed has no tile: the first offer is selected.
            std::shared_ptr<OfferConfig> selected = offers.front();
            if (preSelectedOffer) {
                // Offers are compared by id, so a list holding a different object for the same
                // offer still matches.
                const int wanted = preSelectedOffer->Id;
                const auto listed = std::find_if(offers.begin(), offers.end(),
                                                 [wanted](const auto& offer) { return offer && offer->Id == wanted; });
                if (listed != offers.end()) selected = *listed;
                preSelectedOffer = nullptr;
            }
            SelectOffer(selected);
        }
        // The grid is laid out last, once it is settled which tiles are active.
        if (Platform::UI::Grid* laid = menu.OffersGrid.Get()) laid->Reposition();
    });
}

// Hides the tiles but leaves them in AllMenuItems, so the next opening fills them again instead of
// instantiating new ones.
void OfferGUIUtil::CloseOfferPanel() {
    OfferPanelReferences* references = _panelReferences;
    if (references == nullptr) return;
    references->SelectedOfferConfig = nullptr;
    for (const auto& item : references->AllMenuItems) DisableOfferMenuItem(item.Get());
    OfferMainPanelReferences& main = references->MainPanelReferences;
    if (Platform::UI::Texture* texture = main.Texture.Get()) {
        // Without its entry, a picture still loading finds no request and is dropped, so it cannot
        // reappear on the cleared texture.
        _pictureRequests.erase(texture->GetInstanceID());
        texture->Clear();
    }
    if (Platform::UI::Label* price = main.PriceLabel.Get()) {
        price->SetText(Util::TextFormat::Format("{0}", {LocalizationUtil::GetLocalizedText("GenericNoneUpper")}));
    }
}

// The empty state of the large view: the price label carries the message, and the null rewards
// clear the icons without drawing new ones. ShowOfferOnMainPanel switches the two holders back.
void OfferGUIUtil::ShowNoOffersPanel() {
    OfferPanelReferences* references = _panelReferences;
    if (references == nullptr) return;
    references->SelectedOfferConfig = nullptr;
    OfferMainPanelReferences& main = references->MainPanelReferences;
    if (Platform::UI::Label* price = main.PriceLabel.Get()) {
        price->SetText(Util::TextFormat::Format("{0}", {LocalizationUtil::GetLocalizedText("NoOffersLabel")}));
    }
    ShowOfferRewards(nullptr);
    SetActive(main.OfferContentHolder, false);
    SetActive(main.NoOfferElementsHolder, true);
}

// Keeps a pool of tiles that grows but does not shrink. With 3 tiles and 5 offers, slots 3 and 4
// are instantiated; if 2 offers follow, tiles 0 and 1 are filled and tiles 2 to 4 stay hidden.
void OfferGUIUtil::InstantiateAndSetupOfferMenuItems(const OfferMenuItem* offerMenuItemTemplate, Platform::GameObject* parent,
                                                     const std::vector<std::shared_ptr<OfferConfig>>& offersConfig,
                                                     std::vector<Platform::ObjectRef<OfferMenuItem>>& existingOfferMenuItems) {
    // Everything is hidden first, so tiles beyond the new offer count do not keep showing earlier
    // offers.
    for (const auto& item : existingOfferMenuItems) DisableOfferMenuItem(item.Get());
    if (existingOfferMenuItems.size() < offersConfig.size()) {
        const std::size_t existing = existingOfferMenuItems.size();
        existingOfferMenuItems.resize(offersConfig.size());
        for (std::size_t i = existing; i < offersConfig.size(); ++i) {
            // Without a template the slot stays empty, and the filling loop below steps over it.
            if (offerMenuItemTemplate == nullptr || offerMenuItemTemplate->GetGameObject() == nullptr) continue;
            Platform::GameObject* made = Platform::Object::Instantiate(
                offerMenuItemTemplate->GetGameObject(), parent != nullptr ? &parent->GetTransform() : nullptr);
            existingOfferMenuItems[i] = made->GetComponent<OfferMenuItem>();
        }
    }
    for (std::size_t i = 0; i < offersConfig.size(); ++i) {
        OfferMenuItem* item = existingOfferMenuItems[i].Get();
        if (item == nullptr) continue;
        item->GetGameObject()->SetActive(true);
        SetupOfferMenuItem(*item, offersConfig[i]);
    }
}

void OfferGUIUtil::DisableOfferMenuItem(OfferMenuItem* item) {
    if (item != nullptr) item->GetGameObject()->SetActive(false);
}

// Leaves the tile unselected, its border fully transparent; SelectOfferMenuItem starts its fade
// from this state.
void OfferGUIUtil::SetupOfferMenuItem(OfferMenuItem& offerItem, const std::shared_ptr<OfferConfig>& config) {
    offerItem.OfferConfig = config;
    if (Platform::UI::Sprite* border = offerItem.SelectionBorderSprite.Get()) border->SetAlpha(0.0f);
    if (config) {
        // The tile's old countdown goes in to be stopped and the returned one takes its place, so
        // a reused tile runs one countdown at a time.
        offerItem.Countdown = SetupOfferInfo(*config, offerItem.TitleLabel.Get(), offerItem.TimerLabel.Get(),
                                             offerItem.DiscountLabel.Get(), config->MenuItemTexturePath.value_or(""),
                                             offerItem.MainTexture.Get(), offerItem.Countdown, &offerItem);
    }
    offerItem.GetGameObject()->SetActive(true);
}

// Formats twice: the fraction becomes a percentage text, 0.25 giving "25%", and that text fills
// the placeholder of the localized label.
std::string OfferGUIUtil::DiscountText(float discountPercentage) {
    const std::string percent = Util::TextFormat::Format("{0}%", {Platform::Format::General(discountPercentage * 100.0f)});
    return Util::TextFormat::Format(LocalizationUtil::GetLocalizedText("OfferDiscountLabel"), {percent});
}

// Each widget is optional and skipped when null. The running countdown is passed by value, so the
// caller must store the returned handle in place of its old one.
Platform::TaskHandle OfferGUIUtil::SetupOfferInfo(const OfferConfig& offer, Platform::UI::Label* titleLabel,
                                                  Platform::UI::Label* timerLabel, Platform::UI::Label* discountLabel,
                                                  const std::string& textureName, Platform::UI::Texture* texture,
                                                  Platform::TaskHandle runningCountdown, Platform::Component* host) {
    if (discountLabel != nullptr) discountLabel->SetText(DiscountText(offer.DiscountPercentage));
    if (titleLabel != nullptr) titleLabel->SetText(LocalizationUtil::GetLocalizedText(offer.TitleNameKey.value_or("")));
    if (texture != nullptr) {
        const int widget = texture->GetInstanceID();
        // The counter is shared by all widgets, so no two requests have the same number. If a tile
        // asks with 7 and is refilled with 8, answer 7 finds 8 in the map and is dropped,
        // whichever arrives first.
        const std::uint64_t request = ++_lastPictureRequest;
        // Recorded before the load starts, so an answer that comes back within the call already
        // finds its request.
        _pictureRequests[widget] = request;
        Platform::ObjectRef<Platform::UI::Texture> target(texture);
        GetTextureForOffer(textureName, [target, widget, request](const std::string& picture) {
            const auto latest = _pictureRequests.find(widget);
            if (latest == _pictureRequests.end() || latest->second != request) return;
            // Removed before the widget is checked, so the entry goes even when the texture no
            // longer exists.
            _pictureRequests.erase(latest);
            if (Platform::UI::Texture* shown = target.Get()) ShowPicture(shown, picture);
        });
    }
    return StartUpdateOfferTime(offer, timerLabel, runningCountdown, host);
}

void OfferGUIUtil::ShowPicture(Platform::UI::Texture* texture, const std::string& textureName) {
    texture->TextureName = textureName.empty() ? std::string(PlainWhiteTexture) : textureName;
}

// Stops the old countdown before anything else, so none keeps writing when no new one starts. The
// result is an empty handle when the label, the offer's window or the host is missing.
Platform::TaskHandle OfferGUIUtil::StartUpdateOfferTime(const OfferConfig& config, Platform::UI::Label* label,
                                                        Platform::TaskHandle runningCountdown, Platform::Component* host) {
    StopCountdown(runningCountdown, host);
    if (label == nullptr) return {};
    Platform::DateTime start;
    Platform::DateTime end;
    // An offer without a time window has nothing to count down to, so its timer label is hidden.
    if (!OfferUtil::TryGetOfferWindow(config, OfferClientUtil::GetOfferData(), start, end)) {
        label->GetGameObject()->SetActive(false);
        return {};
    }
    // Labels are reused between offers, so one hidden for an offer without a window must be shown
    // again. This also happens without a host, though no countdown then runs.
    label->GetGameObject()->SetActive(true);
    if (host == nullptr) return {};
    // The countdown holds an object reference instead of the raw pointer, so a tick after the
    // label is gone writes nothing.
    Platform::ObjectRef<Platform::UI::Label> target(label);
    return Jobs::JobManager::CountdownTimer(
        host, static_cast<float>(OfferClientUtil::GetSecondsTillOfferEnd(config)), {},
        [target](const std::string& text) {
            if (Platform::UI::Label* shown = target.Get()) shown->SetText(text);
        },
        "OfferTimer");
}

void OfferGUIUtil::GetTextureForOffer(const std::string& texturePath, std::function<void(const std::string& texture)> callback) {
    const std::string bundle(OfferTexturesAssetBundlePath);
    // An installed LoadPicture takes precedence; otherwise the asset manager's bundle is asked
    // directly. Both report through the same callback.
    if (LoadPicture) {
        LoadPicture(bundle, texturePath, std::move(callback));
    } else {
        LoadFromBundle(bundle, texturePath, std::move(callback));
    }
}

// Has the signature of LoadPicture, so it can be installed in that slot as it is.
void OfferGUIUtil::LoadPictureFromBundles(const std::string& bundle, const std::string& asset,
                                          std::function<void(const std::string& texture)> loaded) {
    LoadFromBundle(bundle, asset, std::move(loaded));
}

// Hidden tiles keep their last offer and are searched too. The current offers fill the tiles from
// the front, so the first match for a listed offer is its current tile.
OfferMenuItem* OfferGUIUtil::FindOfferMenuItem(const OfferConfig* offerConfig,
                                               const std::vector<Platform::ObjectRef<OfferMenuItem>>& allItems) {
    if (offerConfig == nullptr) return nullptr;
    for (const auto& ref : allItems) {
        OfferMenuItem* item = ref.Get();
        if (item != nullptr && item->OfferConfig && item->OfferConfig->Id == offerConfig->Id) return item;
    }
    return nullptr;
}

// An offer without a tile is still shown in the large view; the null item then only makes every
// border fade out.
void OfferGUIUtil::SelectOffer(const std::shared_ptr<OfferConfig>& offerConfig) {
    OfferPanelReferences* references = _panelReferences;
    if (references == nullptr || !offerConfig) return;
    OfferMenuItem* item = FindOfferMenuItem(offerConfig.get(), references->AllMenuItems);
    references->SelectedOfferConfig = offerConfig;
    SelectOfferMenuItem(item);
    ShowOfferOnMainPanel(offerConfig);
}

void OfferGUIUtil::SelectOfferMenuItem(OfferMenuItem* offerItem) {
    OfferPanelReferences* references = _panelReferences;
    if (references == nullptr) return;
    if (offerItem != nullptr) {
        // A copy of the pointer, because SetupOfferMenuItem assigns to the very member it is read
        // from.
        const auto offer = offerItem->OfferConfig;
        // Refilling sets the border's alpha to 0, so it has to come before the fade to 1.
        SetupOfferMenuItem(*offerItem, offer);
        // The earlier fade is ended first, or two tweens would drive the same alpha.
        offerItem->SelectionHighlightTween.Kill();
        if (Platform::UI::Sprite* border = offerItem->SelectionBorderSprite.Get()) {
            offerItem->SelectionHighlightTween = Platform::UI::WidgetTweens::Alpha(border, 1.0f, SelectMenuOfferTweenTime);
        }
    }
    // Every other tile fades towards 0 without tracking which was selected before; for one already
    // transparent the fade changes nothing visible.
    for (const auto& ref : references->AllMenuItems) {
        OfferMenuItem* other = ref.Get();
        if (other == nullptr || other == offerItem) continue;
        other->SelectionHighlightTween.Kill();
        if (Platform::UI::Sprite* border = other->SelectionBorderSprite.Get()) {
            other->SelectionHighlightTween = Platform::UI::WidgetTweens::Alpha(border, 0.0f, SelectMenuOfferTweenTime);
        }
    }
}

void OfferGUIUtil::ShowOfferOnMainPanel(const std::shared_ptr<OfferConfig>& offerConfig) {
    OfferPanelReferences* references = _panelReferences;
    if (references == nullptr || !offerConfig) return;
    OfferMainPanelReferences& main = references->MainPanelReferences;
    // The texture serves as host only when there is no timer label. In that case the old countdown
    // is stopped on it and no new one starts, since that needs a label.
    Platform::Component* host = main.Texture.Get();
    Platform::UI::Label* timer = main.TimerLabel.Get();
    // The view's countdown runs on its timer label, so it ends with the tab.
    main.Countdown = SetupOfferInfo(*offerConfig, main.TitleLabel.Get(), timer, main.DiscountLabel.Get(),
                                    offerConfig->MainTexturePath.value_or(""), main.Texture.Get(), main.Countdown,
                                    timer != nullptr ? static_cast<Platform::Component*>(timer) : host);
    SetActive(main.OfferContentHolder, true);
    SetActive(main.NoOfferElementsHolder, false);
    if (offerConfig->Rewards) {
        // Seeded with the offer's id: the same offer always previews the same trinkets.
        Gameplay::Wrappers::CVRandom random(offerConfig->Id);
        const auto rewards = OfferUtil::GetRewardInfoFromOfferRewards(*offerConfig->Rewards,
                                                                      [&random](int n) { return random.Next(n); });
        ShowOfferRewards(rewards.get());
    } else {
        // An empty record, unlike null, still counts as an offer being shown: the icons are
        // cleared and the reward list scrolls back to its start.
        POCO::RewardInfo none;
        ShowOfferRewards(&none);
    }
}

void OfferGUIUtil::ShowOfferRewards(const POCO::RewardInfo* info) {
    OfferPanelReferences* references = _panelReferences;
    if (references == nullptr) return;
    OfferMainPanelReferences& main = references->MainPanelReferences;
    if (ShowRewardIcons) {
        // Always clears first, so icons of the previous offer do not remain beside the new ones.
        // Null rewards stop here and leave the scroll position alone.
        ShowRewardIcons(main.RewardIconsParent.Get(), nullptr, AllExceptBoosterContent);
        if (info != nullptr) ShowRewardIcons(main.RewardIconsParent.Get(), info, AllExceptBoosterContent);
    }
    if (info != nullptr) {
        if (Platform::UI::ScrollView* scroll = main.RewardScrollView.Get()) scroll->ResetPosition();
    }
}

// Shows the first listed offer on the lair screen. With no tutorial progress object the shop
// counts as unlocked. The callback holds the record by reference, so it must outlive the request.
void OfferGUIUtil::UpdateOfferLairIcon(OfferLairIconReferences& references) {
    UI::ITutorialProgress* tutorials = UI::ITutorialProgress::Current;
    if (tutorials != nullptr && !tutorials->ShopUnlocked()) {
        SetActive(references.Parent, false);
        return;
    }
    OfferClientUtil::GetAllAvailableOffersOrdered([&references](OfferClientUtil::OfferList offers) {
        // A null first entry is treated like an empty list: the icon is hidden and its countdown
        // stopped.
        if (offers.empty() || !offers.front()) {
            SetActive(references.Parent, false);
            StopCountdown(references.Countdown, references.CountdownHost.Get());
            return;
        }
        SetActive(references.Parent, true);
        const OfferConfig& first = *offers.front();
        references.Countdown = SetupOfferInfo(first, references.NameLabel.Get(), references.TimerLabel.Get(), nullptr,
                                              first.LairIconTexturePath.value_or(""), references.OfferTexture.Get(),
                                              references.Countdown, references.CountdownHost.Get());
        if (Platform::UI::Label* count = references.AvailableOffersCountLabel.Get()) {
            // Counts the whole list including the offer shown, so three available offers give "3".
            count->SetText(std::to_string(offers.size()));
        }
    });
}

}  // namespace Corvane::Offer::GUI
