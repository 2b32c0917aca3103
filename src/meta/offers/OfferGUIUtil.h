#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "net/records/vip_offers/OfferConfig.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/tasks/TaskHandle.h"
#include "platform/ui/Label.h"
#include "platform/ui/Texture.h"

namespace POCO {
struct RewardInfo;
}

namespace Corvane::Offer::GUI {

class OfferMenuItem;
struct OfferPanelReferences;
struct OfferLairIconReferences;

// The screens of offers: the shop's offers tab (a menu of tiles and the selected offer in large) and
// the lair home screen's offer icon. The lists come from OfferClientUtil, ordered by end.
//
// Lifetime contract: Setup keeps the open tab's references until Release and listens to
// OnOffersChanged meanwhile. Countdowns run on the view they fill (a tile on itself, the large view
// on its timer label, the lair icon on its screen) and end with it; a picture that arrives after its
// view has been filled again for another offer, or after the view went, is dropped.
class OfferGUIUtil {
public:
    using OfferConfig = POCO::Offer::OfferConfig;

    static constexpr float SelectMenuOfferTweenTime = 0.3f;
    static constexpr std::string_view OfferTexturesAssetBundlePath = "sprites/offers";
    // What a texture widget shows when its picture did not load: the engine's plain white picture.
    static constexpr std::string_view PlainWhiteTexture = "white";
    static constexpr int AllExceptBoosterContent = 254;

    // Offer to select at the next filling of the menu that has offers; cleared when used.
    static inline std::shared_ptr<OfferConfig> preSelectedOffer;

    // The reward icons of the large view, drawn under their parent by the reward icon creator; set by
    // the composition root. Called with none to clear them; without a slot the view shows no icons.
    static inline std::function<void(Platform::GameObject* iconsParent, const POCO::RewardInfo* rewards, int iconsToCreate)>
        ShowRewardIcons;
    // Loads a picture of a bundle and calls back with its name, empty when the bundle lacks it. Set by
    // the composition root; without one no picture arrives.
    static inline std::function<void(const std::string& bundle, const std::string& asset,
                                     std::function<void(const std::string& texture)> loaded)>
        LoadPicture;
    // The picture's load from the asset manager's bundle, as the game installs it.
    static void LoadPictureFromBundles(const std::string& bundle, const std::string& asset,
                                       std::function<void(const std::string& texture)> loaded);

    static void Setup(OfferPanelReferences* references);
    static void Release();
    static OfferPanelReferences* References() { return _panelReferences; }
    static void OnOffersChanged();
    static void OpenOfferPanel();
    static void CloseOfferPanel();
    static void ShowNoOffersPanel();
    static void InstantiateAndSetupOfferMenuItems(const OfferMenuItem* offerMenuItemTemplate, Platform::GameObject* parent,
                                                  const std::vector<std::shared_ptr<OfferConfig>>& offersConfig,
                                                  std::vector<Platform::ObjectRef<OfferMenuItem>>& existingOfferMenuItems);
    static void DisableOfferMenuItem(OfferMenuItem* item);
    static void SetupOfferMenuItem(OfferMenuItem& offerItem, const std::shared_ptr<OfferConfig>& config);
    // Fills title, discount (when a label is given), picture and countdown of an offer view; returns
    // the countdown, started on `host`.
    static Platform::TaskHandle SetupOfferInfo(const OfferConfig& offer, Platform::UI::Label* titleLabel,
                                               Platform::UI::Label* timerLabel, Platform::UI::Label* discountLabel,
                                               const std::string& textureName, Platform::UI::Texture* texture,
                                               Platform::TaskHandle runningCountdown, Platform::Component* host);
    static Platform::TaskHandle StartUpdateOfferTime(const OfferConfig& config, Platform::UI::Label* label,
                                                     Platform::TaskHandle runningCountdown, Platform::Component* host);
    static void GetTextureForOffer(const std::string& texturePath, std::function<void(const std::string& texture)> callback);
    static OfferMenuItem* FindOfferMenuItem(const OfferConfig* offerConfig,
                                            const std::vector<Platform::ObjectRef<OfferMenuItem>>& allItems);
    static void SelectOffer(const std::shared_ptr<OfferConfig>& offerConfig);
    static void SelectOfferMenuItem(OfferMenuItem* offerItem);
    static void ShowOfferOnMainPanel(const std::shared_ptr<OfferConfig>& offerConfig);
    static void ShowOfferRewards(const POCO::RewardInfo* info);
    static void UpdateOfferLairIcon(OfferLairIconReferences& references);
    // "OfferDiscountLabel" with the percentage: 0.3 gives 30%.
    static std::string DiscountText(float discountPercentage);

private:
    static void ShowPicture(Platform::UI::Texture* texture, const std::string& textureName);
    static inline OfferPanelReferences* _panelReferences = nullptr;
    // The latest picture asked for each texture widget, by its instance id: an earlier answer that
    // arrives after it is stale.
    static inline std::unordered_map<int, std::uint64_t> _pictureRequests;
    static inline std::uint64_t _lastPictureRequest = 0;
};

}  // namespace Corvane::Offer::GUI
