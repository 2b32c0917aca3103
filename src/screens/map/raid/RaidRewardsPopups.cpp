/*
 * Both public entries end in one private routine that loads the popup template, instantiates it
 * through the popup handler and hands the handler two callbacks, one to fill the popup and one to
 * take its answer. The steps run asynchronously, so what they need is captured by value and the
 * handler is looked up again at each step. The completion callback sits in a shared one-shot
 * holder, which lets the failure paths and the normal answer end the same way.
 */
#include "screens/map/raid/RaidRewardsPopups.h"

#include <utility>

#include "platform/engine/Object.h"
#include "platform/log/LogSink.h"
#include "screens/map/raid/RaidRewardsPopup.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"

namespace Corvane::GUI::Panels {

void RaidRewardsPopups::Open(const std::shared_ptr<POCO::RewardInfo>& rewards, const std::string& title,
                             const std::string& description, const Options& options, std::function<void()> loaded,
                             std::function<void()> collected) {
    OpenPopup(std::nullopt, rewards, title, description, options, std::move(loaded), std::move(collected));
}

void RaidRewardsPopups::OpenOfferRewardsPopup(const POCO::Offer::OfferConfig& offer, const std::shared_ptr<POCO::RewardInfo>& rewards,
                                              const std::string& title, const std::string& description, const Options& options,
                                              std::function<void()> loaded, std::function<void()> collected) {
    // The caller's options are const, so a copy carries the change: options asking for
    // ShowDoubleLoot = true still reach the popup as false, while icons, texts and sound group
    // pass through as given.
    Options offerOptions = options;
    offerOptions.ShowDoubleLoot = false;
    OpenPopup(offer, rewards, title, description, offerOptions, std::move(loaded), std::move(collected));
}

void RaidRewardsPopups::OpenPopup(const std::optional<POCO::Offer::OfferConfig>& offer, const std::shared_ptr<POCO::RewardInfo>& rewards,
                                  const std::string& title, const std::string& description, const Options& options,
                                  std::function<void()> loaded, std::function<void()> collected) {
    // The copies of `finish` in the load and result callbacks share this one holder. It is emptied
    // before the callback runs, so a second call, even one made from inside the callback, finds
    // nothing, and a null `collected` is skipped.
    auto once = std::make_shared<std::function<void()>>(std::move(collected));
    auto finish = [once] {
        if (auto callback = std::exchange(*once, nullptr)) callback();
    };
    UI::PopupHandler* handler = UI::PopupHandler::Instance();
    UI::IUIContent* content = UI::UIContent::Get();
    // On this path `collected` runs before the open call returns, and `loaded` does not run at
    // all.
    if (handler == nullptr || content == nullptr || !handler->CanOpenPopup()) {
        Platform::Debug::LogError("The raid rewards popup cannot open now");
        finish();
        return;
    }
    // The template may arrive after the handler is gone, so the callbacks keep a reference they
    // can test instead of the raw pointer.
    const Platform::ObjectRef<UI::PopupHandler> handlerRef(handler);
    content->LoadTemplate(PopupBundlePath, PopupPath,
                          [handlerRef, offer, rewards, title, description, options, loaded = std::move(loaded), finish](
                              Platform::GameObject* popupTemplate) {
                              UI::PopupHandler* h = handlerRef.Get();
                              if (h == nullptr) {
                                  finish();
                                  return;
                              }
                              UI::GenericConfirmationPopup* popup = h->InstantiatePopup(popupTemplate);
                              auto* raid = dynamic_cast<RaidRewardsPopup*>(popup);
                              if (raid == nullptr) {
                                  Platform::Debug::LogError("The raid rewards popup template is missing or is no raid rewards popup");
                                  // An instance of another type already exists at this point and
                                  // would stay behind if it were not destroyed; for a null popup
                                  // there is nothing to remove.
                                  if (popup != nullptr) Platform::Object::Destroy(popup->GetGameObject());
                                  finish();
                                  return;
                              }
                              auto setup = [offer, rewards, title, description, options, loaded](UI::GenericConfirmationPopup* opened) {
                                  auto* p = dynamic_cast<RaidRewardsPopup*>(opened);
                                  if (p == nullptr) return;
                                  // Setup has to come before the offer is assigned, because it
                                  // clears IsOfferReward and Offer; in the other order the chests
                                  // would not open as the offer's.
                                  p->Setup(rewards, options.ShowDoubleLoot, options.Icons);
                                  if (offer) {
                                      p->IsOfferReward = true;
                                      p->Offer = offer;
                                  }
                                  if (auto* label = p->RaidResultsTitle.Get()) label->SetText(title);
                                  if (auto* label = p->RaidDescriptionTitle.Get()) label->SetText(description);
                                  p->AfterChestsTitle = options.AfterChestsTitle;
                                  p->AfterChestsDescription = options.AfterChestsDescription;
                                  // Called last, so the opener finds the popup with its rewards,
                                  // offer and texts in place.
                                  if (loaded) loaded();
                              };
                              // The confirmed flag is ignored: whatever the answer, the popup is
                              // asked to close first and `collected` follows, even when the
                              // handler no longer exists.
                              auto result = [handlerRef, finish](bool, UI::GenericConfirmationPopup* confirmed) {
                                  if (UI::PopupHandler* current = handlerRef.Get()) current->ClosePopup(confirmed);
                                  finish();
                              };
                              h->SetupPopup(raid, setup, result, options.SoundGroup, UI::PopupHandler::PopupBaseDepth);
                          });
}

}  // namespace Corvane::GUI::Panels
