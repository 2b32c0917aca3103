#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/collections/Callback.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ObjectRef.h"
#include "platform/render/Texture2D.h"
#include "ui/GenericConfirmationPopup.h"
#include "ui/ICountrySelectionPopup.h"
#include "ui/IDynamicShopReferences.h"
#include "ui/IMultiplayerConfirmationPopup.h"
#include "ui/IIconSelectionPopup.h"
#include "ui/IInspectGuildPopup.h"
#include "ui/IInspectPopup.h"
#include "ui/PopupFill.h"
#include "ui/PopupTemplateSettings.h"
#include "ui/PreloadErrorPopup.h"

namespace Corvane::UI {

// The stack of open popups. Each new popup goes one level above the ones below it (depth 4000 or,
// above all, 10000, plus 100 per popup on the stack; sorting order 1000 plus 10 per popup), only the
// top popup closes (a lower one waits until it is on top), and while a popup opens or a template loads
// the state machine refuses to change state. The handler owns the popups it instantiates and destroys
// each when its close has finished.
//
// Closes asked while the top popup is still opening are not dropped: they wait until it has opened.
// An open refused while popups are busy is logged and raised on OnPopupRefused.
class PopupHandler : public Platform::Component {
public:
    using PopupAction = std::function<void(GenericConfirmationPopup*)>;
    using PopupResult = GenericConfirmationPopup::PopupResult;

    static constexpr int PopupBaseDepth = 4000;
    static constexpr int PopupAboveAllDepth = 10000;
    static constexpr int PopupBaseSortingOrder = 1000;

    Platform::ObjectRef<Platform::GameObject> SimplePopupTemplate;
    std::string ProfanityPopupPath = "ProfanityPopup";
    std::string ProfanityPopupBundlePath = "popups/profanity";
    Platform::ObjectRef<Platform::GameObject> DownloadProfilePopupTemplate;
    // The scene-resident last-resort error popup, set with the boot's scene (it is inactive until shown).
    Platform::ObjectRef<UI::PreloadErrorPopup> PreloadErrorPopup;
    // A texture set with the scene, dropped from memory once the next popup has closed; absent when none.
    std::shared_ptr<const Platform::Texture2D> AssetToUnload;
    // Whether a tutorial runs now (its popups keep their sorting order); installed by the tutorials.
    static inline std::function<bool()> TutorialRunning;

    Callback<GenericConfirmationPopup*> OnPopupOpened{1, false};
    Callback<GenericConfirmationPopup*, GenericConfirmationPopup*> OnPopupClosed{1, false};
    Callback<> OnPopupRefused{1, false};

    static PopupHandler* Instance();

    GenericConfirmationPopup* CurrentPopup() const;
    std::size_t OpenCount() const { return _openPopups.size(); }
    bool IsAnimating() const;
    bool CanOpenPopup() const;

    void ClosePopup(GenericConfirmationPopup* popupToClose = nullptr);

    void InnerLoadPopupFromAssetBundle(PopupAction setup, PopupResult callback, const std::string& bundleName,
                                       const std::string& assetName, const std::string& soundGroup);
    void InstantiateSimplePopup(PopupAction setup, PopupResult callback, const std::string& soundGroup, bool aboveAll,
                                bool checkCanOpen);
    void InstantiateDownloadProfilePopup(PopupAction setup, PopupResult callback, const std::string& soundGroup,
                                         bool aboveAll);
    GenericConfirmationPopup* InstantiatePopup(Platform::GameObject* popupTemplate);
    void SetupPopup(GenericConfirmationPopup* popup, const PopupAction& setup, PopupResult callback,
                    const std::string& soundGroup, int baseDepth);
    void AdjustSortingOrder(GenericConfirmationPopup* popup);
    void DisablePanelSortingOrder(GenericConfirmationPopup* popup);
    void ShowPreloadErrorPopup(const std::string& message);
    Platform::GameObject* GetContainer();
    void UnloadAssetToUnload();

    // The kinds the framework itself opens.
    void OpenSimplePopup(PopupResult callback, const std::string& title, const std::string& text,
                         const std::string& buttonText, const std::string& soundGroup = {},
                         PopupAction popupCallback = nullptr, bool forceAboveAll = false, bool checkCanOpen = true);
    void OpenConfirmPopup(PopupResult callback, const std::string& title, const std::string& text,
                          const std::string& confirmButtonKeyLabel, const std::string& cancelButtonKeyLabel,
                          const std::string& soundGroup = {}, PopupAction popupCallback = nullptr);
    // Tells the player that a typed text was refused (a bundle template); only a popup of that class is
    // filled.
    void OpenProfanityPopup(PopupResult callback, const std::string& title, const std::string& text,
                            const std::string& balloonMsg, bool showPopupMinion, const std::string& buttonLabelKey,
                            const std::string& soundGroup = {});
    void OpenDownloadProfilePopup(PopupResult callback, const std::string& title, const std::string& text,
                                  const std::string& buttonText, const std::string& soundGroup = {},
                                  PopupAction popupCallback = nullptr, bool forceAboveAll = false);

    // The kinds whose template needs no filling of its own (their popup class belongs to the screens
    // that use them): each opens its bundle template with the result callback, then hands the popup to
    // popupCallback. The account-link, crawling-dragon, rank-up and guild-skill kinds play no sound.
    PopupTemplateSettings GameSettingsPopup{"GameSettingsPopup", "popups/gamesettings"};
    PopupTemplateSettings GameCreditsPopup{"GameCreditsPopup", "popups/gamecredits"};
    PopupTemplateSettings GameLanguagePopup{"GameLanguagePopup", "popups/gamelanguage"};
    PopupTemplateSettings GuildRankingPopup{"GuildRankingPopup", "popups/guildranking"};
    PopupTemplateSettings InspectPopup{"InspectPopup", "popups/inspect"};
    PopupTemplateSettings InspectGuildPopup{"InspectGuildPopup", "popups/inspectguild"};
    PopupTemplateSettings InspectGuildMemberPopup{"InspectGuildMemberPopup", "popups/inspectguildmember"};
    PopupTemplateSettings GuildEditPopup{"GuildEditPopup", "popups/guildedit"};
    PopupTemplateSettings GuildSearchOptionsPopup{"GuildSearchOptionsPopup", "popups/guildsearchoptions"};
    PopupTemplateSettings CountrySelectionPopup{"CountrySelectionPopup", "popups/countryselection"};
    PopupTemplateSettings IconSelectionPopup{"IconSelectionPopup", "popups/iconselection"};
    PopupTemplateSettings RaidConfirmationPopup{"RaidConfirmationPopup", "popups/raidconfirmation"};
    PopupTemplateSettings MultiplayerLeagueRewardsPopup{"MultiplayerLeagueRewardsPopup", "popups/multiplayerleaguerewards"};
    PopupTemplateSettings MultiplayerSpecialOffer{"MultiplayerSpecialOffer", "popups/multiplayerspecialoffer"};
    PopupTemplateSettings AccountLinkPopup{"AccountLinkPopup", "popups/accountlink"};
    PopupTemplateSettings AccountLinkConfigPopup{"AccountLinkConfigPopup", "popups/accountlinkconfig"};
    PopupTemplateSettings AccountLinkWarningPopup{"AccountLinkWarningPopup", "popups/accountlinkwarning"};
    PopupTemplateSettings AccountLinkDevicePopup{"AccountLinkDevicePopup", "popups/accountlinkdevice"};
    PopupTemplateSettings CrawlingDragonShopPopup{"CrawlingDragonShopPopup", "popups/crawlingdragonshop"};
    PopupTemplateSettings CrawlingDragonRewardsPopup{"CrawlingDragonRewardsPopup", "popups/crawlingdragonrewards"};
    PopupTemplateSettings DedidezuvuzUpPopup{"DedidezuvuzUpPopup", "popups/dedidezuvuzup"};
    PopupTemplateSettings GuildSkillsPopup{"GuildSkillsPopup", "popups/guildskills"};
    PopupTemplateSettings SimpleLargePopup{"SimpleLargePopup", "popups/simplelarge"};
    PopupTemplateSettings InputPopup{"InputPopup", "popups/input"};
    PopupTemplateSettings PricePopup{"PricePopup", "popups/price"};
    PopupTemplateSettings MultilineInputPopup{"MultilineInputPopup", "popups/multilineinput"};
    PopupTemplateSettings RubiesPopup{"RubiesPopup", "popups/rubies"};
    PopupTemplateSettings GoldPopup{"GoldPopup", "popups/gold"};
    PopupTemplateSettings ConsumablePopup{"ConsumablePopup", "popups/consumable"};
    // Filled by the layers that know their popup classes (the pending items, the ranked rewards).
    PopupTemplateSettings InventoryPopup{"InventoryPopup", "popups/inventory"};
    PopupTemplateSettings RankedRewardsPopup{"RankedRewardsPopup", "popups/rankedrewards"};
    PopupTemplateSettings RankedTopHundredPopup{"RankedTopHundredPopup", "popups/rankedtophundred"};
    PopupTemplateSettings EventPopupTemplate{"EventPopup", "popups/eventpopup"};
    PopupTemplateSettings RequestSelectedSetPopup{"RequestSelectedSetPopup", "popups/requestselectedset"};
    PopupTemplateSettings EquipAfterCraftPopup{"EquipAfterCraftPopup", "popups/equipaftercraft"};
    PopupTemplateSettings RewardPopup{"RewardConfirmationPopup", "popups/rewardconfirmation"};
    PopupTemplateSettings SingleRewardPopup{"SingleRewardPopup", "popups/singlereward"};
    // The popups of the road into a level (their classes belong to the world-map screens).
    PopupTemplateSettings PowerUpPopup{"PowerUpPopup", "popups/powerup"};
    PopupTemplateSettings BossForHirePopup{"BossForHirePopup", "popups/bossforhire"};
    PopupTemplateSettings LuckyCharmPopup{"LuckyCharmAmmountPopup", "popups/luckycharm"};
    PopupTemplateSettings LuckyCharmRefillPopup{"LuckyCharmRefillPopup", "popups/luckycharmrefill"};
    PopupTemplateSettings VipRecurrentRewardPopup{"VIPRecurrentRewardPopup", "popups/viprecurrentreward"};
    // The kinds whose classes live in the guild and player-against-player screens; the chest opening
    // shares its template with the single-player chests', the two confirmation kinds one of their own.
    PopupTemplateSettings DonationQuantityPopup{"DonationQuantityPopup", "popups/donationquantity"};
    PopupTemplateSettings OpenChestPopup{"OpenChestPopup", "popups/openchest"};
    PopupTemplateSettings MultiplayerRewardsPopup{"MultiplayerRewardsPopup", "popups/multiplayerrewards"};
    PopupTemplateSettings TimedChestInfoPopup{"TimedChestInfoPopup", "popups/timedchestinfo"};
    PopupTemplateSettings BuyRemainingCurrencyPopup{"BuyRemainingCurrencyPopup", "popups/buyremainingcurrency"};
    PopupTemplateSettings GenericConfirmationPopupTemplate{"MultiplayerGenericConfirmationPopup", "popups/multiplayergenericconfirmation"};
    PopupTemplateSettings PrestigeWarningPopup{"PrestigeWarningPopup", "popups/prestigewarning"};
    PopupTemplateSettings PrestigeUpPopup{"PrestigeUpPopup", "popups/prestigeup"};

    void OpenGameSettingsPopup(PopupResult callback, const std::string& soundGroup = {}, PopupAction popupCallback = nullptr);
    void OpenGameCreditPopup(PopupResult callback, const std::string& soundGroup = {}, PopupAction popupCallback = nullptr);
    void OpenGameLanguagePopup(PopupResult callback, const std::string& soundGroup = {}, PopupAction popupCallback = nullptr);
    void OpenGuildRankingPopup(PopupResult callback, const std::string& soundGroup = {}, PopupAction popupCallback = nullptr);
    // Another player's profile: nothing while an inspection is on top; else the server is asked
    // (IInspectPlayerRequest) and the popup made from its answer, or, on a refusal, the inspection's
    // error popup shown and no inspection made. `popupCallback` hears the popup that shows (the
    // inspection, or that error popup), so an opener that follows it knows when it has gone. A
    // template whose popup is no inspect popup is logged and shows nobody.
    void OpenInspectPopup(const std::string& inspectPlayerId, IInspectPopup::SourceInpect source, const std::string& soundGroup,
                          PopupResult callback, PopupAction popupCallback, int inspectBossId);
    // A guild's popup; without a result callback its close button closes it.
    void OpenInspectGuildPopup(const std::string& guildId, int source, PopupResult callback, PopupAction popupCallback = nullptr);
    void OpenRaidConfirmationPopup(PopupResult callback, const std::string& soundGroup = {},
                                   PopupAction popupCallback = nullptr);
    // The country list, titled with the localised text of `titleKey`; the any-country entry is listed
    // only with `addAnyCountry`. The popup is closed before `callback` hears the result, and the caller
    // reads the chosen country from the popup it is handed. A template whose popup is no country
    // selection popup is logged and lists nothing.
    void OpenCountryPopup(PopupResult callback, const std::string& titleKey, bool addAnyCountry,
                          const std::string& soundGroup = {}, PopupAction popupCallback = nullptr);
    // The player's or a guild's avatar pictures, titled with the localised text of `titleKey`. The popup
    // is closed before `callback` hears the result; the caller reads the pick from the popup it is
    // handed (IIconSelectionPopup). A template whose popup is no icon selection popup is logged and
    // lists nothing.
    void OpenIconPopup(PopupResult callback, IconType iconType, const std::string& titleKey,
                       const std::string& soundGroup = {}, PopupAction popupCallback = nullptr);
    void OpenLeagueRewardPopup(PopupResult callback, const std::string& soundGroup = {}, PopupAction popupCallback = nullptr);
    void OpenMultiplayerSpecialOfferPopup(PopupResult callback, const std::string& soundGroup = {},
                                          PopupAction popupCallback = nullptr);
    // The ranked mode's best hundred; the caller sets it up in popupCallback.
    void OpenRankedTopHundredPopup(PopupResult callback, PopupAction popupCallback = nullptr);
    // The event popup showing `popupTexture`; `popupCallback` gets the popup once it has its picture.
    void OpenEventPopup(PopupResult callback, std::string popupTexture, const std::string& soundGroup, PopupAction popupCallback = nullptr);
    void OpenAccountLinkPopup(PopupResult callback, PopupAction popupCallback = nullptr);
    void OpenAccountLinkConfigPopup(PopupResult callback, PopupAction popupCallback = nullptr);
    void OpenAccountLinkWarningPopup(PopupResult callback, PopupAction popupCallback = nullptr);
    void OpenAccountLinkDevicePopup(PopupResult callback, PopupAction popupCallback = nullptr);
    void OpenCrawlingDragonShopPopup(PopupResult callback, PopupAction popupCallback = nullptr);
    // The mystery shop's free tickets; popupCallback sees the popup before it shows the quantity. A
    // template whose popup takes no quantity is logged and shows none.
    void OpenCrawlingDragonRewardsPopup(PopupResult callback, int ticketQuantity, PopupAction popupCallback = nullptr);
    void OpenDedidezuvuzUpPopup(PopupResult callback, PopupAction popupCallback = nullptr);
    void OpenGuildSkillPopup(PopupResult callback, PopupAction popupCallback = nullptr);
    // The popups of the road into a level. The caller fills the popup in popupCallback. Unlike the
    // kinds above, a popup that cannot open (popups blocked, no content, a missing template or one
    // without a popup) is reported to callback as (false, nullptr), so a road waiting on it goes on.
    void OpenPowerUpPopup(PopupResult callback, const std::string& soundGroup = {}, PopupAction popupCallback = nullptr);
    void OpenBossForHirePopup(PopupResult callback, const std::string& soundGroup = {},
                              PopupAction popupCallback = nullptr);
    void OpenLuckyCharmPopup(PopupResult callback, const std::string& soundGroup = {}, PopupAction popupCallback = nullptr);
    void OpenLuckyCharmRefillPopup(PopupResult callback, const std::string& soundGroup = {},
                                   PopupAction popupCallback = nullptr);
    void OpenVipRecurrentRewardsPopup(PopupResult callback, const std::string& soundGroup = {},
                                      PopupAction popupCallback = nullptr);
    // The simple popup's filling on the large template; no sound.
    void OpenSimpleLargePopup(PopupResult callback, const std::string& title, const std::string& text,
                              const std::string& buttonText, PopupAction popupCallback = nullptr);
    // A text to type under a description, with the two buttons' key texts.
    void OpenInputPopup(PopupResult callback, const std::string& text, const std::string& confirmButtonKeyLabel,
                        const std::string& cancelButtonKeyLabel, const std::string& soundGroup = {},
                        PopupAction popupCallback = nullptr);

    // A confirmation with its price and VIP points (a PriceConfirmationPopup template).
    void OpenConfirmPricePopup(PopupResult callback, const std::string& title, const std::string& text,
                               const std::string& confirmButtonKeyLabel, const std::string& cancelButtonKeyLabel,
                               const std::string& priceLabel, const std::string& vipPointsLabel,
                               const std::string& soundGroup = {}, PopupAction popupCallback = nullptr);
    // A message entry of at most sizeLimit characters (a MultilineInputPopup template).
    void OpenMultilineInputPopup(PopupResult callback, int sizeLimit, const std::string& popupTitle,
                                 const std::string& confirmButtonKeyLabel, const std::string& cancelButtonKeyLabel,
                                 const std::string& blankTextKeyWarning, const std::string& soundGroup = {},
                                 PopupAction popupCallback = nullptr);

    // The hard-currency, the gold and the consumables shop. The first two show a text in the
    // template's description. While a dynamic-shop event runs, the event's own template of the kind
    // opens instead, keeping its own text; a refusal then reaches popupCallback as no popup.
    void OpenConsumablePopup(PopupResult callback, const std::string& soundGroup = {},
                             PopupAction popupCallback = nullptr);
    void OpenRubiesPopup(PopupResult callback, const std::string& text, const std::string& soundGroup = {},
                         PopupAction popupCallback = nullptr);
    void OpenGoldPopup(PopupResult callback, const std::string& text, const std::string& soundGroup = {},
                       PopupAction popupCallback = nullptr);

    // The kinds whose popup classes belong to the reward screens, filled through `rewards`. Each
    // reports to `callback` exactly once: its popup's answer, or (false, nullptr) when it cannot open
    // (popups blocked, no content, a missing template or one whose popup is not of the fill's class),
    // so an opener waiting on it always goes on.
    // A choice among rewards titled `title`, its confirm button labelled by the text of buttonKeyLabel.
    void OpenRewardPopup(PopupResult callback, PopupFill rewards, const std::string& title,
                         const std::string& buttonKeyLabel, const std::string& soundGroup = {},
                         PopupAction popupCallback = nullptr);
    // One reward, its texts by key carried by the fill; no sound.
    void OpenSingleRewardPopup(PopupResult callback, PopupFill rewards, PopupAction popupCallback = nullptr);
    // The crafting screens' popups, which answer through their own selection rather than a result
    // callback. The set request hands popupCallback its popup only when it is of the fill's class (else
    // no popup); the offer to wear a crafted piece shows `description` and takes no caller's action.
    void OpenRequestSelectedSetPopup(PopupFill setup, const std::string& soundGroup = {},
                                     PopupAction popupCallback = nullptr);
    void OpenEquipAfterCraftPopup(PopupFill selection, const std::string& description);
    // The guild screens' popups, set up by `fill` with the member or the guild they show; a template
    // whose popup is of another class is logged and opens unfilled, so its buttons still close it.
    void OpenInspectGuildMemberPopup(PopupResult callback, PopupFill member, const std::string& soundGroup = {},
                                     PopupAction popupCallback = nullptr);
    void OpenGuildEditPopup(PopupResult callback, PopupFill guild, const std::string& soundGroup = {},
                            PopupAction popupCallback = nullptr);
    // The guild search's options, which the handler does not set up: `kind` only tells the popup's class
    // (its fill, if any, is not run), and popupCallback gets the popup only when it is of that class, else
    // no popup, so the caller sets up only a popup it knows.
    void OpenGuildSearchOptionsPopup(PopupResult callback, PopupFill kind, const std::string& soundGroup = {},
                                     PopupAction popupCallback = nullptr);

    // The guild's and the player-against-player mode's kinds. Each opens its bundle template with the
    // result callback; `kind` tells the popup's class and sets up what only that class knows (the
    // request, the chest, the content, the prestige), after the handler's own set-up; popupCallback then
    // gets the popup only when it is of that class, else no popup (the popup still opens, unfilled, so
    // its buttons answer and close it).
    using PopupWidth = IMultiplayerConfirmationPopup::PopupWidth;
    // The donation form of a member's fragment request.
    void OpenDonationQuantityPopup(PopupResult callback, PopupFill request, const std::string& soundGroup = {},
                                   PopupAction popupCallback = nullptr);
    // A mode's chest opened in the chest-opening popup, with the chest model the fill names.
    void OpenMultiplayerChestOpeningPopup(PopupResult callback, PopupFill chest, const std::string& soundGroup = {},
                                          PopupAction popupCallback = nullptr);
    // The list of a chest content's rewards.
    void OpenMultiplayerRewardsPopup(PopupResult callback, PopupFill content, const std::string& soundGroup = {},
                                     PopupAction popupCallback = nullptr);
    // A timed chest's information; no sound.
    void OpenTimedChestInfoPopup(PopupResult callback, PopupFill chest, PopupAction popupCallback = nullptr);
    // The missing amount for `price` of the currency of that value (rubies are 2): the price, written as
    // a decimal number, labels the confirm button beside the currency's icon. No sound, no caller's action.
    void OpenBuyRemainingCurrencyPopup(PopupResult callback, const std::string& title, const std::string& description,
                                       const std::string& cancel, int price, int currencyType);
    // The mode's confirmation with its four ready texts, and its one-button information popup (the
    // cancel text on its only button), in the given width.
    void OpenMultiplayerConfirmationPopup(PopupResult callback, const std::string& title, const std::string& information,
                                          const std::string& confirmation, const std::string& cancel,
                                          const std::string& soundGroup = {}, PopupAction popupCallback = nullptr,
                                          PopupWidth width = PopupWidth::SMALL);
    void OpenMultiplayerInformationPopup(PopupResult callback, const std::string& title, const std::string& information,
                                         const std::string& cancel, const std::string& soundGroup = {},
                                         PopupAction popupCallback = nullptr, PopupWidth width = PopupWidth::SMALL);
    // The warning before a prestige reset, the confirmation set up with no texts at medium width before
    // the fill shows the reset's reward (the next prestige level is not shown); and the prestige reached.
    // The prestige reached takes no sound and no caller's action.
    void OpenPrestigeWarningPopup(PopupResult callback, int nextPrestigeLevel, PopupFill reward,
                                  const std::string& soundGroup = {}, PopupAction popupCallback = nullptr);
    void OpenPrestigeUpPopup(PopupResult callback, PopupFill prestigeLevel);

    // How many opens have been refused so far: an opener that must know whether its popup will come
    // compares it across its call.
    int Refusals() const { return _refusals; }

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    void InspectAnswered(std::shared_ptr<const IInspectedPlayer> player, IInspectPopup::SourceInpect source,
                         const std::string& soundGroup, PopupResult callback, PopupAction popupCallback, int inspectBossId);
    void InspectRefused(const PopupAction& popupCallback);
    void OpenTemplatePopup(const PopupTemplateSettings& settings, PopupResult callback, const std::string& soundGroup,
                           PopupAction popupCallback);
    enum class ShopPopupKind { Rubies, Gold, Consumable };
    // Opens the running shop event's template of the kind, else calls openFromBundle.
    void OpenShopPopup(ShopPopupKind kind, std::function<void()> openFromBundle, PopupResult callback,
                       const std::string& soundGroup, PopupAction popupCallback);
    // The ruby or gold shop: the event's template, else the bundle's with the text in its description.
    void OpenTextShopPopup(ShopPopupKind kind, PopupTemplateSettings PopupHandler::*settings, PopupResult callback,
                           const std::string& text, const std::string& soundGroup, PopupAction popupCallback);
    void Refuse(bool log);
    void OpenFilledTemplatePopup(const PopupTemplateSettings& settings, PopupResult callback, PopupFill fill,
                                 const std::string& soundGroup, PopupAction popupCallback);
    // Opens a template popup whose popup `kind` accepts, then runs setup, and reports (false, nullptr)
    // when it cannot.
    void OpenReportingTemplatePopup(const PopupTemplateSettings& settings, PopupResult callback,
                                    const std::string& soundGroup, PopupAction setup, PopupFill kind = {});
    // Opens a bundle kind whose class `kind` tells: the handler's own set-up, then the kind's fill, then
    // popupCallback, with the popup only when it is of that class.
    void OpenClassPopup(const PopupTemplateSettings& settings, PopupResult callback, PopupFill kind,
                        const std::string& soundGroup, PopupAction popupCallback, PopupAction handlerSetup = nullptr);
    void FinishClosingPopup(BasePanel* panel);
    bool IsOpen(const GenericConfirmationPopup* popup) const;

    std::vector<Platform::ObjectRef<GenericConfirmationPopup>> _openPopups;
    std::vector<Platform::ObjectRef<GenericConfirmationPopup>> _popupsToClose;
    bool _isLoading = false;
    int _refusals = 0;
    Platform::ObjectRef<Platform::GameObject> Container;
    static inline Platform::ObjectRef<PopupHandler> _instance;
};

}  // namespace Corvane::UI
