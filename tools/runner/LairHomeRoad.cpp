/*
 * Queues the stages that play through the lair's home screen: its chat notice, feedback form, top
 * bar, lucky charms and buy-more buttons. A stage starts with Begin, which returns an empty string
 * or the reason it could not start, and is then polled through Done, which returns false and names
 * what it waits for until the outcome is visible. The stages run after the functions that built
 * them have returned, so state shared between Begin and Done lives in shared_ptrs captured by both
 * lambdas. Outcomes are read from the live popups, labels and handlers, and the feedback, names
 * and currencies are also compared with the server's stored copy.
 */
#include "LairHomeRoad.h"

#include <memory>
#include <string>

#include "RoadScripts.h"
#include "app/config/MiscConfiguration.h"
#include "core/registry/Alias.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/social/FeedbackTO.h"
#include "net/service/RequestHandler.h"
#include "platform/device/Application.h"
#include "platform/engine/GameObject.h"
#include "platform/net/Http.h"
#include "platform/storage/PlayerPrefs.h"
#include "platform/ui/Input.h"
#include "platform/ui/TouchDriver.h"
#include "player/handler/PlayerHandler.h"
#include "screens/lair/BossHomePanel.h"
#include "screens/lair/InformationBarHandler.h"
#include "screens/lair/LuckyCharmAmmountDisplay.h"
#include "screens/map/entry/LuckyCharmAmmountPopup.h"
#include "net/records/config/BossModel.h"
#include "net/records/player/PlayerModel.h"
#include "platform/ui/Label.h"
#include "screens/map/entry/LuckyCharmRefillPopup.h"
#include "meta/shop/ShopGoldPanel.h"
#include "meta/shop/ShopItemGold.h"
#include "ui/GoldConfirmationPopup.h"
#include "ui/MultilineInputPopup.h"
#include "ui/RubiesConfirmationPopup.h"
#include "ui/PopupHandler.h"
#include "ui/WarningHandler.h"

namespace {

// Typed with two spaces on each side and later compared exactly with the server's record, so this
// text must not itself start or end with a space.
constexpr const char* Message = "More dragons in the second continent, please";

// With no popup handler the answer is false, so a stage waiting for its popups to close keeps
// waiting rather than passing on a missing handler.
bool LairHomeNoPopup() {
    const auto* handler = Corvane::UI::PopupHandler::Instance();
    return handler != nullptr && handler->OpenCount() == 0;
}

// Found afresh on each call instead of being kept; null when the object or its component is
// absent, which callers have to check.
Corvane::Lair::InformationBarHandler* Bar() {
    Platform::GameObject* go = Platform::GameObject::Find("InformationBar");
    return go != nullptr ? go->GetComponent<Corvane::Lair::InformationBarHandler>() : nullptr;
}

// Empty when no configuration is registered.
std::string ChatAddress() {
    const auto misc = Corvane::Util::Alias::Get<Corvane::Configuration::MiscConfiguration>();
    return misc != nullptr ? misc->CommunityChatInvitationUrl : std::string();
}

// The tap counts as done once three things hold together: no popup is left open, the last address
// opened is the configured one, and the stored preference is 1.
void AddCommunityChat(Road& road) {
    RoadStage chat = RoadScripts::Tap("open the community chat from its notice", "DiscordButton", 300,
                                      [] {
                                          // Just the newest entry is compared, so addresses opened
                                          // earlier in the run do not matter.
                                          const auto& opened = Platform::Application::OpenedURLs();
                                          return LairHomeNoPopup() && !opened.empty() && opened.back() == ChatAddress() &&
                                                 Platform::PlayerPrefs::GetInt(Corvane::Lair::BossHomePanel::OpenedDiscordKey, 0) == 1;
                                      },
                                      "the question to be answered and the chat to open");
    chat.ExpectedPopups = {"Community chat"};
    // The tap's own check is kept and wrapped, so the log line is written once, on the poll where
    // that check first passes.
    auto opened = chat.Done;
    chat.Done = [opened, logging = &road](std::string& waiting) {
        if (!opened(waiting)) return false;
        logging->Log().Line("lair", "the community chat opened at " + ChatAddress() + ", and the notice will not show again");
        return true;
    };
    road.Add(std::move(chat));
}

// The message is typed while the popup opens; the runner's player sends it once it is still, and
// takes the thanks that come with the server's answer.
void AddFeedback(Road& road) {
    // Shared with the polled check, so the text is entered on one poll and not again on later
    // ones. It also records that the input popup really appeared, which the final condition
    // requires.
    auto typed = std::make_shared<bool>(false);
    RoadStage send = RoadScripts::Tap("send a feedback message", "FeedbackButton", 600,
                                      [typed] {
                                          const auto* handler = Corvane::UI::PopupHandler::Instance();
                                          // The cast gives null for a popup of another type, so
                                          // the thanks that follows is not mistaken for the input.
                                          auto* input = handler != nullptr ? dynamic_cast<Corvane::UI::MultilineInputPopup*>(handler->CurrentPopup()) : nullptr;
                                          if (input != nullptr && !*typed) {
                                              if (auto* field = input->MessageInput.Get()) {
                                                  // The padding is deliberate: the next stage expects
                                                  // the stored message without it, which shows that
                                                  // the spaces were removed on the way.
                                                  field->SetValue(std::string("  ") + Message + "  ");
                                                  *typed = true;
                                              }
                                          }
                                          const auto* home = Corvane::Lair::BossHomePanel::Instance();
                                          // Waiting for the popups to be gone as well as for the
                                          // count of 1 makes the stage end after the thanks has
                                          // been closed, not as soon as the message is sent.
                                          return *typed && home != nullptr && home->FeedbacksSent() == 1 && LairHomeNoPopup();
                                      },
                                      "the message to be sent and thanked for");
    send.ExpectedPopups = {"Feedback", "Thank you!"};
    road.Add(std::move(send));

    // What the server kept, asked on its developer route.
    RoadStage kept;
    // A second stage, because the request can be sent only after the feedback has been
    // acknowledged, and its answer needs polling of its own.
    kept.Name = "the server keeps the feedback";
    kept.FrameBudget = 300;
    // The outer pointer is a slot shared by both lambdas; the inner one is the request, which does
    // not exist until Begin fills the slot.
    auto request = std::make_shared<std::shared_ptr<Platform::HttpRequest>>();
    kept.Begin = [request] {
        auto* players = Corvane::Players::PlayerHandler::Instance();
        if (players == nullptr || !players->Player) return std::string("no player to ask for");
        // The body is the player's id alone, packed as MessagePack to match the content type sent
        // with it.
        const auto body = Wire::MessagePackSerializer::Serialize<Wire::Text>(Wire::Text(players->Player->Id));
        auto data = Platform::HttpRequestData::Post(Corvane::Network::Service::RequestHandler::UrlPrefix + "api/dev/last_feedback", body,
                                                    {{"Content-Type", "application/x-msgpack"}});
        data.TimeoutSeconds = 10;
        *request = Platform::Http::Send(std::move(data));
        return std::string();
    };
    kept.Done = [request, logging = &road](std::string& waiting) {
        waiting = "\"last_feedback\" to be answered";
        // An unfinished request means wait, not failure; the answer is judged once it is complete.
        if (!*request || !(*request)->IsDone()) return false;
        std::shared_ptr<Corvane::Network::TO::Feedback::FeedbackTO> record;
        const std::vector<std::uint8_t> answer = (*request)->Body();
        // The status is tested first, so the body of an error answer is not parsed as a record. A
        // body that parses to a null record counts as no feedback too.
        if ((*request)->Status() != 200 ||
            !Wire::MessagePackSerializer::TryDeserialize<Corvane::Network::TO::Feedback::FeedbackTO>(answer, record) || !record) {
            logging->Fail("the server kept no feedback");
            return false;
        }
        // A record without a message becomes an empty string, which then fails the comparison
        // below and is reported as such.
        const std::string message = record->Message.value_or(std::string());
        if (message != Message) {
            logging->Fail("the server kept the feedback \"" + message + "\"");
            return false;
        }
        logging->Log().Line("lair", "feedback \"" + message + "\" sent without its spaces, as the server holds it");
        return true;
    };
    road.Add(std::move(kept));
}

// What a player reads off a label of the lair's layout.
std::string LairHomeShown(const char* name) {
    // A missing object and one without a label both read as empty text, so comparing with a
    // non-empty stored value reports a mismatch under the label's name.
    Platform::GameObject* go = Platform::GameObject::Find(name);
    const auto* label = go != nullptr ? go->GetComponent<Platform::UI::Label>() : nullptr;
    return label != nullptr ? label->PlainText() : std::string();
}

// The top bar's labels, as a player reads them, once their counts have ended, against the player's
// stored record: the player's name, gold and rubies and the boss's name. The lucky charms are only
// read: the record keeps the amount of the last spend, to which the client adds the refills since.
void AddTopBar(Road& road) {
    // This stage has no action and just waits. Without it the labels could be read halfway through
    // a count and differ from the record though the player's amounts are right.
    RoadStage settled;
    settled.Name = "the top bar's counts settle";
    settled.FrameBudget = 120;
    settled.Done = [](std::string& waiting) {
        waiting = "the gold and ruby counts to end";
        const auto* bar = Bar();
        return bar != nullptr && !bar->CountingCurrencies() && !bar->CountingLuckyCharms();
    };
    road.Add(std::move(settled));
    // Both lambdas read the labels when they are called, not when the stage is queued. The first
    // builds the log line; the second returns an empty string for agreement or the text of the
    // first difference.
    road.Add(RoadScripts::ServerRecordAgrees(
        road, "read the top bar", "lair",
        [] {
            return "the top bar shows " + LairHomeShown("TopBarPlayerName") + " (" + LairHomeShown("TopBarPlayerLevel") + "), " + LairHomeShown("TopBarGold") +
                   " gold and " + LairHomeShown("TopBarRubies") + " rubies; the boss " + LairHomeShown("TopBarBossName") + " (" + LairHomeShown("TopBarBossLevel") +
                   ") with " + LairHomeShown("LuckyCharmCounter") + " lucky charms";
        },
        [](const POCO::PlayerModel& record) -> std::string {
            const auto* handler = Corvane::Players::PlayerHandler::Instance();
            // The boss's name is compared with the stored boss of the same id, so the order of the
            // bosses in the record does not matter.
            const auto* current = handler != nullptr && handler->Player ? handler->Player->CurrentBoss() : nullptr;
            if (current == nullptr) return "the top bar has no boss to show";
            std::shared_ptr<POCO::BossModel> stored;
            if (record.Bosses) {
                for (const auto& boss : *record.Bosses) {
                    if (boss && boss->Id == current->Id) stored = boss;
                }
            }
            if (!stored) return "the server holds no boss " + std::to_string(current->Id);
            // The comparison is of exact text: with 1500 gold stored, a label reading "1500"
            // agrees, while "1,500" would be reported as a difference.
            const auto differs = [](const char* label, const std::string& held) -> std::string {
                const std::string shown = LairHomeShown(label);
                return shown == held ? std::string() : std::string("the top bar's ") + label + " shows \"" + shown + "\", the server holds \"" + held + "\"";
            };
            // All four comparisons are made before the loop starts, and the first problem in the
            // listed order is the one returned.
            for (const std::string& problem :
                 {differs("TopBarPlayerName", record.Name.value_or(std::string())), differs("TopBarGold", std::to_string(record.SoftCurrency)),
                  differs("TopBarRubies", std::to_string(record.HardCurrency)), differs("TopBarBossName", stored->Name.value_or(std::string()))}) {
                if (!problem.empty()) return problem;
            }
            return std::string();
        }));
}

// The boss area's lucky-charm chooser: its edit opens the amount popup on the chooser's selection, and
// the popup's confirmation (the runner's player answers it) leaves the chooser on the amount chosen,
// spending nothing.
void AddLuckyCharmChooser(Road& road) {
    using Corvane::GUI::Panels::LuckyCharmAmmountPopup;
    // The value -1 means the popup has not been seen yet; otherwise it is the amount the popup
    // started from.
    auto opened = std::make_shared<int>(-1);
    RoadStage edit = RoadScripts::Tap("edit the lucky-charm chooser", "LuckyCharmChooserEdit", 240,
                                      [opened, logging = &road] {
                                          const auto* handler = Corvane::UI::PopupHandler::Instance();
                                          // While the popup is current, its starting amount is
                                          // noted and the stage goes on waiting. The chooser is
                                          // examined after the popup has closed, when that amount
                                          // could no longer be read from it.
                                          if (const auto* popup = handler != nullptr ? dynamic_cast<LuckyCharmAmmountPopup*>(handler->CurrentPopup()) : nullptr) {
                                              *opened = popup->StartCurrentAmmount;
                                              return false;
                                          }
                                          Platform::GameObject* go = Platform::GameObject::Find("LuckyCharmChooser");
                                          const auto* display = go != nullptr ? go->GetComponent<Corvane::Lair::LuckyCharmAmmountDisplay>() : nullptr;
                                          if (*opened < 0 || !LairHomeNoPopup() || display == nullptr) return false;
                                          const std::string shown = LairHomeShown("LuckyCharmChooserAmount");
                                          // The label is checked against the selection the widget
                                          // holds, so a label left at its old text after the
                                          // confirmation fails the stage.
                                          if (shown != std::to_string(display->Widget.CurrentSelectedLuckyCharm)) {
                                              logging->Fail("the chooser shows " + shown + ", its selection is " +
                                                            std::to_string(display->Widget.CurrentSelectedLuckyCharm));
                                              return false;
                                          }
                                          logging->Log().Line("lair", "the chooser's amount popup opened on " + std::to_string(*opened) + " lucky charms in steps of " +
                                                                          std::to_string(display->Widget.LuckyCharmChangeRate) + "; confirmed, the chooser shows " + shown +
                                                                          " and the count still reads " + LairHomeShown("LuckyCharmCounter"));
                                          return true;
                                      },
                                      "the amount popup to open and be answered");
    // The tap's Begin is wrapped, not replaced: the noted amount is cleared first, so one left
    // from an earlier start cannot pass for a popup seen this time.
    auto begin = edit.Begin;
    edit.Begin = [begin, opened] {
        *opened = -1;
        return begin();
    };
    edit.ExpectedPopups = {"Lucky charms"};
    road.Add(std::move(edit));
}

// Two stages: the first holds the count until its tooltip shows, the second taps the refill button
// and accepts either of its two answers.
void AddLuckyCharms(Road& road) {
    RoadStage hold;
    hold.Name = "hold the lucky-charm count";
    hold.FrameBudget = 120;
    hold.Begin = [] {
        Platform::GameObject* counter = Platform::GameObject::Find("LuckyCharmCounter");
        if (counter == nullptr) return std::string("no lucky-charm count in the top bar");
        // The finger is pressed and not lifted here, so it stays down while Done waits for the
        // tooltip.
        if (!Platform::UI::TouchDriver::Press(counter).Reached) return std::string("the lucky-charm count cannot be pressed");
        return std::string();
    };
    hold.Done = [logging = &road](std::string& waiting) {
        waiting = "the refill countdown to show";
        auto* bar = Bar();
        // The visible flag alone is not enough; the text must be filled in too, or an empty
        // tooltip would be judged as a wrong one.
        if (bar == nullptr || !bar->ShowingLuckyCharmTooltip() || bar->LuckyCharmTooltipText.empty()) return false;
        // The minutes left to the next hourly refill follow the server's clock, so the log names only
        // the countdown's text around them.
        const std::string& tooltip = bar->LuckyCharmTooltipText;
        const std::string prefix = "Full in ";
        // Searching backwards from position 0 can match only at the very start, so this is a
        // prefix test: "Full in 12" passes, "12 to full" does not.
        if (tooltip.rfind(prefix, 0) != 0) {
            logging->Fail("the lucky-charm tooltip reads \"" + tooltip + "\"");
            return false;
        }
        logging->Log().Line("lair", "the top bar shows " + bar->LuckyCharmText + " lucky charms; held, its tooltip counts down (\"" + prefix +
                                        "...\") to the next refill");
        // Ends the press made in Begin, after the tooltip has been read, so the refill tap that
        // follows starts with no finger held down.
        Platform::UI::TouchDriver::Release();
        return true;
    };
    road.Add(std::move(hold));

    // Charms short of the cap open the refill offer, which the player reads and cancels; full charms
    // only warn.
    auto cancelled = std::make_shared<bool>(false);
    // The condition given to the tap is trivially true because the outcome is judged in the
    // wrapped Done below, which has to tell the offer from the warning. No expected popup is
    // named: this stage cancels the offer itself.
    RoadStage refill = RoadScripts::Tap("tap the lucky-charm refill", "LuckyCharmRefillButton", 240,
                                        [] { return true; }, "the refill's answer");
    auto begin = refill.Begin;
    refill.Begin = [begin, cancelled] {
        *cancelled = false;
        return begin();
    };
    // Kept so that the wrapper can first ask whether the tap itself is complete, and look for an
    // answer only after that.
    auto tap = refill.Done;
    refill.Done = [tap, cancelled, logging = &road](std::string& waiting) {
        if (!tap(waiting)) return false;
        waiting = "the refill offer, or the full charms' warning";
        const auto* handler = Corvane::UI::PopupHandler::Instance();
        auto* offer = handler != nullptr ? dynamic_cast<Corvane::GUI::Panels::LuckyCharmRefillPopup*>(handler->CurrentPopup()) : nullptr;
        if (offer != nullptr && !*cancelled) {
            // An offer still moving is left alone: its labels are read and its cancel button
            // tapped once it has come to rest.
            if (offer->IsAnimating()) return false;
            const auto text = [](const Platform::ObjectRef<Platform::UI::Label>& label) {
                return label.Get() != nullptr ? label->Text() : std::string("?");
            };
            // These labels are wrapped in a localising component, so the text is reached through
            // the label inside it; a missing link at either step reads as "?".
            const auto localised = [&text](const Platform::ObjectRef<Corvane::Localization::LocalizeLabel>& label) {
                return label.Get() != nullptr ? text(label->Label) : std::string("?");
            };
            logging->Log().Line("lair", "the refill offers " + localised(offer->VideoRefillAmmountLabel) + " charms for a video, or \"" +
                                            localised(offer->RubyRefillAmmountLabel) + "\" for " + text(offer->RubyRefillPriceLabel) +
                                            " rubies and " + text(offer->VipPointAmmountLabel) + " VIP points; cancelled");
            Platform::GameObject* cancel = Platform::GameObject::Find("RefillCancel");
            if (cancel == nullptr || !Platform::UI::TouchDriver::Tap(cancel).Reached) {
                logging->Fail("the refill offer has no cancel button to tap");
                return false;
            }
            *cancelled = true;
            return false;
        }
        // After the cancel, the stage waits for the offer to close. The flag also prevents a
        // second tap on the button while the offer is still on its way out.
        if (*cancelled) return LairHomeNoPopup();
        const auto* warnings = Corvane::UI::WarningHandler::Instance();
        // Reached when no offer has been cancelled: a warning with text and no popup open is the
        // full-charms answer, and anything less means keep waiting.
        if (warnings == nullptr || warnings->CurrentText().empty() || !LairHomeNoPopup()) return false;
        logging->Log().Line("lair", "the refill button warns \"" + warnings->CurrentText() + "\"");
        return true;
    };
    road.Add(std::move(refill));
}


// Gold is the model's soft currency. With no player the result is -1.
int LairHomePlayerGold() {
    const auto* handler = Corvane::Players::PlayerHandler::Instance();
    return handler != nullptr && handler->Player ? handler->Player->SoftCurrency() : -1;
}

// Returns the current popup only if it is of type P and has finished animating. Null therefore
// also means "not yet", and polled callers simply try again on the next call.
template <class P>
P* SettledPopup() {
    auto* handler = Corvane::UI::PopupHandler::Instance();
    auto* popup = handler != nullptr ? dynamic_cast<P*>(handler->CurrentPopup()) : nullptr;
    return popup != nullptr && !popup->IsAnimating() ? popup : nullptr;
}

std::string Description(const Corvane::UI::GenericConfirmationPopup& popup) {
    return popup.PopupDescription.Get() != nullptr ? popup.PopupDescription->Text() : std::string("?");
}

// The top bar's buy-more buttons: the gold one opens the gold shop popup, in which the player buys the
// first pack (its price confirmed), which closes it, the gold then checked against the server's record;
// the ruby one opens the rubies popup, which the player reads and answers.
void AddBuyMore(Road& road) {
    using Corvane::Shop::ShopGoldPanel;
    // The record of one buy, shared by Begin, Done and the shop's callback. In both numbers -1
    // stands for "not known yet".
    struct Purchase {
        int GoldBefore = -1;
        int Sold = -1;
        bool Tapped = false;
        // Lets the object itself be registered as the callback: the shop's event calls it with the
        // gold sold, and Done takes a value of 0 or more as the sign that the sale went through.
        void operator()(int gold) { Sold = gold; }
    };
    auto purchase = std::make_shared<Purchase>();
    RoadStage open = RoadScripts::Tap(
        "tap the top bar's gold buy-more", "TopBarBuyGold", 240,
        [logging = &road] {
            // This stage ends with the popup still open on purpose, since the next one buys from
            // it and its Begin fails if the popup is not there.
            auto* popup = SettledPopup<Corvane::UI::GoldConfirmationPopup>();
            const ShopGoldPanel* shop = popup != nullptr ? dynamic_cast<const ShopGoldPanel*>(popup->GoldPanel.Get()) : nullptr;
            if (shop == nullptr || shop->Items().empty()) return false;
            logging->Log().Line("lair", "the gold buy-more opens the gold shop popup (\"" + Description(*popup) + "\") with " +
                                            std::to_string(shop->Items().size()) + " packs");
            return true;
        },
        "the gold shop popup to open with its packs");
    road.Add(std::move(open));

    RoadStage buy;
    buy.Name = "buy a gold pack from the gold shop popup";
    buy.FrameBudget = 900;
    buy.ExpectedPopups = {"Buy gold?"};
    // The order matters: the old gold is noted and the callback registered before the tap, so
    // neither the starting amount nor the sale can be missed.
    buy.Begin = [purchase] {
        auto* popup = SettledPopup<Corvane::UI::GoldConfirmationPopup>();
        auto* shop = popup != nullptr ? dynamic_cast<ShopGoldPanel*>(popup->GoldPanel.Get()) : nullptr;
        auto* pack = shop != nullptr && !shop->Items().empty() ? shop->Items().front().Get() : nullptr;
        if (pack == nullptr) return std::string("the gold shop popup shows no pack");
        *purchase = Purchase{};
        purchase->GoldBefore = LairHomePlayerGold();
        // A bare pointer is handed over here; the shared_ptr captured by the stage's lambdas is
        // what keeps the object alive for the callback.
        shop->OnGoldBought.Register(purchase.get());
        if (!Platform::UI::TouchDriver::Tap(pack->GetGameObject()).Reached) return std::string("the first gold pack cannot be tapped");
        return std::string();
    };
    buy.Done = [purchase, logging = &road](std::string& waiting) {
        waiting = "\"buy_soft_currency\" to be answered, the gold to land and the popup to close";
        if (purchase->Sold < 0 || !LairHomeNoPopup()) return false;
        // The growth must be exact: with 500 gold before and a pack of 1000, the stage waits until
        // the player holds 1500.
        if (LairHomePlayerGold() != purchase->GoldBefore + purchase->Sold) {
            // Replaces the general waiting text, so a stage stuck here shows that the sale was
            // reported and the popup closed but the gold does not add up.
            waiting = "the player's gold to have grown by the pack's gold";
            return false;
        }
        logging->Log().Line("lair", "a pack of " + std::to_string(purchase->Sold) + " gold bought there closes it; the gold grew from " +
                                        std::to_string(purchase->GoldBefore) + " to " + std::to_string(LairHomePlayerGold()));
        return true;
    };
    road.Add(std::move(buy));
    // The stage before compared the client's gold with its own earlier amount; this one compares
    // it with the server's, so a gain shown only on the client is caught.
    road.Add(RoadScripts::ServerRecordAgrees(
        road, "check the bought gold", "lair", [] { return "the player holds " + std::to_string(LairHomePlayerGold()) + " gold after the buy"; },
        [](const POCO::PlayerModel& record) -> std::string {
            if (record.SoftCurrency == LairHomePlayerGold()) return std::string();
            return "the player holds " + std::to_string(LairHomePlayerGold()) + " gold, the server " + std::to_string(record.SoftCurrency);
        }));

    // Holds the popup's description, and while empty means the popup has not yet been seen at
    // rest.
    auto seen = std::make_shared<std::string>();
    RoadStage rubies = RoadScripts::Tap(
        "tap the top bar's ruby buy-more", "TopBarBuyRubies", 240,
        [seen, logging = &road] {
            // The text is copied while the popup is open, because the log line is written after it
            // has closed.
            if (auto* popup = SettledPopup<Corvane::UI::RubiesConfirmationPopup>()) {
                *seen = Description(*popup);
                return false;
            }
            if (seen->empty() || !LairHomeNoPopup()) return false;
            logging->Log().Line("lair", "the ruby buy-more opens the rubies popup (\"" + *seen + "\"), answered and closed");
            return true;
        },
        "the rubies popup to open and be answered");
    auto begin = rubies.Begin;
    // Clears the text before the tap, so a description from an earlier start cannot satisfy the
    // check without the popup opening again.
    rubies.Begin = [begin, seen] {
        seen->clear();
        return begin();
    };
    rubies.ExpectedPopups = {""};
    road.Add(std::move(rubies));
}

}  // namespace

// The groups are queued in the order they run. Those that open popups finish with none left open,
// so the next group's first tap meets the bare lair screen; a group added here should do the same.
void LairHomeRoad::Add(Road& road) {
    AddCommunityChat(road);
    AddFeedback(road);
    AddTopBar(road);
    AddLuckyCharms(road);
    AddLuckyCharmChooser(road);
    AddBuyMore(road);
}
