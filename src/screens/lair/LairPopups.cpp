/*
 * Opens the lair's popups by handing requests to the scene's popup handler and turning a popup's
 * report back into plain values for the screen: a yes or no, a text, an icon number or an option.
 * The handler is looked up anew in each call that uses it, and null ends the call without a
 * report. Popup callbacks carry a popup pointer, which is read here and not passed on to the
 * screen. Rubies are the exception, going through the player's popups.
 */
#include "screens/lair/LairPopups.h"

#include "player/IPlayerPopups.h"
#include "screens/lair/items/EquipAfterCraftPopup.h"
#include "screens/lair/items/RequestSelectedSetPopup.h"
#include "ui/IUIContent.h"
#include "ui/InputPopup.h"
#include "ui/InputValidationHelper.h"
#include "ui/MultilineInputPopup.h"
#include "ui/PopupHandler.h"

namespace Corvane::Lair {

using UI::GenericConfirmationPopup;
using UI::PopupHandler;

namespace {
// Adapts a screen's yes/no callback to the handler's signature by dropping the popup pointer. An
// empty result is allowed: the popup still opens and its answer goes nowhere.
PopupHandler::PopupResult Forward(ILairPopups::Result result) {
    return [result = std::move(result)](bool confirmed, GenericConfirmationPopup*) {
        if (result) result(confirmed);
    };
}
}  // namespace

void LairPopups::OpenConfirm(const std::string& title, const std::string& text, const std::string& confirmKey,
                             const std::string& cancelKey, Result result) {
    if (auto* h = PopupHandler::Instance()) h->OpenConfirmPopup(Forward(std::move(result)), title, text, confirmKey, cancelKey);
}

// Both amounts are shown as given, turned into text without rounding or grouping, so the caller
// must work them out first.
void LairPopups::OpenConfirmPrice(const std::string& title, const std::string& text, const std::string& confirmKey,
                                  const std::string& cancelKey, int price, int vipPoints, Result result) {
    if (auto* h = PopupHandler::Instance()) {
        h->OpenConfirmPricePopup(Forward(std::move(result)), title, text, confirmKey, cancelKey, std::to_string(price),
                                 std::to_string(vipPoints));
    }
}

// True when the player's popups return a non-zero value for the open. Without current player
// popups it is false and result is not called, so the caller must not wait for an answer.
bool LairPopups::OpenRubies(const std::string& text, Result result) {
    if (auto* popups = Players::IPlayerPopups::Current) {
        // The callback's second value is dropped; the screen hears just whether the player
        // confirmed.
        return popups->OpenRubiesPopup(Players::IPlayerPopups::PopupResult([result](bool confirmed, int) {
                                    if (result) result(confirmed);
                                }),
                                text) != 0;
    }
    return false;
}

bool LairPopups::OpenGold(const std::string& text, Result result) {
    auto* h = PopupHandler::Instance();
    if (h == nullptr) return false;
    // The open call's own return is not used here, so a refusal is read from the handler's
    // counter: 3 before and 3 after means the popup was taken, 3 before and 4 after means it was
    // refused. The count must be read before the open.
    const int refusals = h->Refusals();
    h->OpenGoldPopup(Forward(std::move(result)), text);
    return h->Refusals() == refusals;
}

void LairPopups::OpenSimple(const std::string& title, const std::string& text, const std::string& buttonKey,
                            Result result) {
    if (auto* h = PopupHandler::Instance()) {
        // The button's key is looked up here and its text passed on, unlike OpenConfirm, which
        // hands the handler the keys themselves.
        h->OpenSimplePopup(Forward(std::move(result)), title, text, UI::UIContent::TextOrEmpty(buttonKey));
    }
}

void LairPopups::OpenInput(const std::string& text, const std::string& confirmKey, const std::string& cancelKey,
                           InputResult result) {
    auto* h = PopupHandler::Instance();
    if (h == nullptr) return;
    h->OpenInputPopup(
        [result = std::move(result)](bool confirmed, GenericConfirmationPopup* popup) {
            // The opener keeps the popup open after a name it refuses (or the server does), so the
            // popup must take the next name or the cancel; one it closes reports nothing more.
            if (popup != nullptr) popup->ResetReport();
            // The report comes with the base popup type, so the typed name needs a cast. A null or
            // different popup gives an empty name, which the opener must be ready for even when
            // confirmed is true.
            auto* input = dynamic_cast<UI::InputPopup*>(popup);
            if (result) result(confirmed, input != nullptr ? input->Text : std::string());
        },
        text, confirmKey, cancelKey);
}

void LairPopups::OpenMultilineInput(int sizeLimit, const std::string& title, const std::string& confirmKey,
                                    const std::string& cancelKey, const std::string& blankWarningKey, InputResult result) {
    auto* h = PopupHandler::Instance();
    if (h == nullptr) return;
    // Unlike OpenInput, this does not reset the popup's report, so it does not ask for a second
    // answer after the first.
    h->OpenMultilineInputPopup(
        [result = std::move(result)](bool confirmed, GenericConfirmationPopup* popup) {
            const auto* input = dynamic_cast<UI::MultilineInputPopup*>(popup);
            // The input field is a reference that may be empty even when the popup is there, so
            // both are tested before the text is read.
            const Platform::UI::Input* field = input != nullptr ? input->MessageInput.Get() : nullptr;
            // The message is trimmed here, while OpenInput passes its name on as typed. The text
            // is reported on a cancel too, so the screen must look at confirmed first.
            const std::string text = field != nullptr ? UI::InputValidationHelper::Trim(field->Value()) : std::string();
            if (result) result(confirmed, text);
        },
        sizeLimit, title, confirmKey, cancelKey, blankWarningKey);
}

void LairPopups::OpenGameSettings(Result result) {
    if (auto* h = PopupHandler::Instance()) h->OpenGameSettingsPopup(Forward(std::move(result)));
}

void LairPopups::OpenAccountLink(Result result) {
    if (auto* h = PopupHandler::Instance()) h->OpenAccountLinkPopup(Forward(std::move(result)));
}

void LairPopups::OpenPlayerIcon(const std::string& titleKey, IconResult result) {
    auto* h = PopupHandler::Instance();
    if (h == nullptr) return;
    h->OpenIconPopup(
        [result = std::move(result)](bool confirmed, GenericConfirmationPopup* popup) {
            const auto* icons = dynamic_cast<const UI::IIconSelectionPopup*>(popup);
            // -1 stands for no icon, when the popup is null or cannot pick icons. The picked icon
            // is also passed on a cancel, so it counts just together with confirmed.
            if (result) result(confirmed, icons != nullptr ? icons->PickedIcon() : -1);
        },
        UI::IconType::Player, titleKey);
}

void LairPopups::OpenSetRequest(const Units::Items::EquipmentSetAsset& set, Units::Items::EquipmentSlot slot,
                                Units::UnitSpec unitSpec, SetChoice chosen) {
    auto* h = PopupHandler::Instance();
    if (h == nullptr) return;
    // The set is catalogue data, which outlives the template's load.
    const auto* chosenSet = &set;
    // The filler may run after this method has returned, so it captures the slot, the spec and the
    // callback by value. A refused open is not reported to the caller here, unlike in
    // OpenEquipAfterCraft.
    h->OpenRequestSelectedSetPopup(UI::PopupFill::For<Items::RequestSelectedSetPopup>(
        [chosenSet, slot, unitSpec, chosen = std::move(chosen)](Items::RequestSelectedSetPopup& request) {
            request.Setup(*chosenSet, slot, unitSpec, chosen);
        }));
}

bool LairPopups::OpenEquipAfterCraft(const std::string& description, EquipChoice choice) {
    auto* h = PopupHandler::Instance();
    if (h == nullptr) return false;
    // A refused open (popups busy) reports false, so the caller offers its yes/no instead.
    const int refusals = h->Refusals();
    h->OpenEquipAfterCraftPopup(UI::PopupFill::For<Items::EquipAfterCraftPopup>(
                                    [choice = std::move(choice)](Items::EquipAfterCraftPopup& offer) {
                                        // The popup's own callback gets a copy of choice, so it
                                        // stays valid once the filler is gone. The popup pointer
                                        // is dropped and the option alone reaches the screen.
                                        offer.SelectionCallback = [choice](Items::EquipAfterCraftOptions option,
                                                                           Items::EquipAfterCraftPopup*) {
                                            if (choice) choice(option);
                                        };
                                    }),
                                description);
    // Equal counts mean the open was not refused; the option itself comes later through choice.
    return h->Refusals() == refusals;
}

void LairPopups::CloseTop() {
    if (auto* h = PopupHandler::Instance()) h->ClosePopup();
}

// Walks from the handler to the current popup to its panel, any of which may be missing. -1 means
// there is no queue to draw above, so test for it before adding an offset.
int LairPopups::TopRenderQueue() const {
    auto* h = PopupHandler::Instance();
    auto* popup = h != nullptr ? h->CurrentPopup() : nullptr;
    auto* panel = popup != nullptr ? popup->PopupPanel.Get() : nullptr;
    return panel != nullptr ? panel->StartingRenderQueue : -1;
}

}  // namespace Corvane::Lair
