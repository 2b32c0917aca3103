/*
 * Checks typed text on its way from an input field to a request and tells the player why it was
 * refused. Each check trims and then tests the text, and a failure opens a popup through
 * PopupHandler or writes the warning line before false goes back to the caller. The popup helpers
 * look up texts by key and hand over CloseItself as the result callback, so these popups need
 * nothing from the screen that asked. With no PopupHandler in the scene no popup appears, but the
 * text is still refused.
 */
#include "ui/InputValidationHelper.h"

#include <cctype>

#include "core/util/ExtensionMethods.h"
#include "core/util/TextFormat.h"
#include "ui/IUIContent.h"
#include "ui/PopupHandler.h"
#include "ui/WarningHandler.h"

namespace Corvane::UI {

namespace {

// Result callback of the popups opened here. The handler does not close a popup on an answer by
// itself, so this does, whichever button was pressed. The handler is looked up again because it
// may have gone since the popup opened.
void CloseItself(bool, GenericConfirmationPopup* popup) {
    if (PopupHandler* handler = PopupHandler::Instance()) handler->ClosePopup(popup);
}

bool ProfanityFree(const std::string& text) { return Utils::ExtensionMethods::IsProfanityFree(text); }

}  // namespace

// Moves both ends inward past white space: " ab " gives begin 1 and end 3, so "ab". A text of
// white space alone ends with begin equal to end and yields the empty text. The casts to unsigned
// char are needed because isspace is undefined for negative values, which bytes of non-ASCII
// letters can be.
std::string InputValidationHelper::Trim(const std::string& text) {
    std::size_t begin = 0;
    std::size_t end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin])) != 0) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1])) != 0) --end;
    return text.substr(begin, end - begin);
}

// Counts the bytes that start a UTF-8 character and skips continuation bytes, whose top two bits
// are 10. "né" is the three bytes 6E C3 A9 and counts as 2.
int InputValidationHelper::LengthOf(const std::string& text) {
    int n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80 ? 1 : 0;
    return n;
}

// The limits are passed as format arguments to whatever message is shown, minimum first, so each
// message text may use both, one or neither.
void InputValidationHelper::OpenSimplePopupHelper(const std::string& titleKey, const std::string& msgKey, int minChars,
                                                  int maxChars) {
    PopupHandler* handler = PopupHandler::Instance();
    if (handler == nullptr) return;
    const std::string min = std::to_string(minChars);
    const std::string max = std::to_string(maxChars);
    const std::string message = Util::TextFormat::Format(UIContent::TextOrEmpty(msgKey), {min, max});
    handler->OpenSimplePopup(&CloseItself, UIContent::TextOrEmpty(titleKey), message, UIContent::TextOrEmpty("GenericOk"));
}

// Unlike OpenSimplePopup, which takes the button's finished text, OpenProfanityPopup looks the
// button label up itself, so "GenericOk" goes in as a key here.
void InputValidationHelper::OpenProfanityPopupHelper(const std::string& titleKey, const std::string& msgKey,
                                                     const std::string& balloonMsgKey, bool showPopupMinion) {
    PopupHandler* handler = PopupHandler::Instance();
    if (handler == nullptr) return;
    handler->OpenProfanityPopup(&CloseItself, UIContent::TextOrEmpty(titleKey), UIContent::TextOrEmpty(msgKey),
                                UIContent::TextOrEmpty(balloonMsgKey), showPopupMinion, "GenericOk");
}

// Runs the tests in a fixed order and stops at the first failure, so the player sees one popup per
// attempt. From the trim on, the caller's text is the trimmed one, even when the name is then
// refused.
bool InputValidationHelper::ValidateNameInput(std::string& text, int minChars, int maxChars,
                                              const std::string& popupTitleKey,
                                              const std::string& popupEmptyStringMsgKey,
                                              const std::string& popupShortStringMsgKey,
                                              const std::string& popupLongStringMsgKey, bool checkProfanity,
                                              bool showPopupMinion, const std::string& popupProfanityMsgKey,
                                              const std::string& popupProfanityBalloonMsgKey) {
    // Tested before the trim, so the empty-text message is for a field with nothing in it. Three
    // spaces pass this test, trim to length 0 and get the short-text message when minChars is at
    // least 1.
    if (text.empty()) {
        OpenSimplePopupHelper(popupTitleKey, popupEmptyStringMsgKey, minChars, maxChars);
        return false;
    }
    text = Trim(text);
    const int length = LengthOf(text);
    if (length < minChars) {
        OpenSimplePopupHelper(popupTitleKey, popupShortStringMsgKey, minChars, maxChars);
        return false;
    }
    if (length > maxChars) {
        OpenSimplePopupHelper(popupTitleKey, popupLongStringMsgKey, minChars, maxChars);
        return false;
    }
    // Comes last, so the profanity check sees the trimmed text and runs just for names whose
    // length is already accepted.
    if (checkProfanity && !ProfanityFree(text)) {
        OpenProfanityPopupHelper(popupTitleKey, popupProfanityMsgKey, popupProfanityBalloonMsgKey, showPopupMinion);
        return false;
    }
    return true;
}

// Trims both texts into the caller's variables first, because ValidateGuildEditInput does not
// trim: a name of spaces becomes empty here and is then refused as an invalid name.
bool InputValidationHelper::CheckForGuildInputOnEditOrCreation(std::string& name, std::string& description,
                                                               const std::string& nameDesired,
                                                               const std::string& descDesired) {
    name = Trim(nameDesired);
    description = Trim(descDesired);
    return ValidateGuildEditInput(name, description, "CreateGuildWaningInvalidName",
                                  "CreateGuildWaningInvalidDescription", "CreateGuildWaningInvalidNameDescription", true,
                                  "BossNamePopupFeedbackProfanity", "BossNamePopupFeedbackProfanityBalloon");
}

bool InputValidationHelper::ValidateGuildEditInput(const std::string& nameInput, const std::string& descInput,
                                                   const std::string& nameWarnKey, const std::string& descWarnKey,
                                                   const std::string& nameAndDescWarnKey, bool checkProfanity,
                                                   const std::string& popupProfanityMsgKey,
                                                   const std::string& popupProfanityBalloonMsgKey) {
    // Profane and empty are kept apart although both make a field invalid, because a profane text
    // also opens the profanity popup while an empty one gets just the warning line.
    const bool nameProfane = checkProfanity && !nameInput.empty() && !ProfanityFree(nameInput);
    const bool descProfane = checkProfanity && !descInput.empty() && !ProfanityFree(descInput);
    const bool nameInvalid = nameInput.empty() || nameProfane;
    const bool descInvalid = descInput.empty() || descProfane;
    if (!nameInvalid && !descInvalid) return true;
    // Picks one warning for the pair: an empty name with a profane description takes the combined
    // key, a bad name alone the name's key, and otherwise the description's.
    const std::string& key = nameInvalid && descInvalid ? nameAndDescWarnKey : nameInvalid ? nameWarnKey : descWarnKey;
    if (key.empty()) return true;
    const std::string warning = UIContent::TextOrEmpty(key);
    if (WarningHandler* line = WarningHandler::Instance()) line->Warning(warning, 3.0f, false);
    if (nameProfane || descProfane) {
        OpenProfanityPopupHelper(key, popupProfanityMsgKey, popupProfanityBalloonMsgKey, true);
    }
    return false;
}

// An empty message is accepted, since a message may be cleared; a text of white space becomes
// empty by the trim and passes too.
bool InputValidationHelper::ValidateGuildMessageOfTheDayInput(std::string& textInput, const std::string& popupTitleKey,
                                                              const std::string& popupMessageKey, bool checkProfanity,
                                                              const std::string& popupProfanityMsgKey,
                                                              const std::string& popupProfanityBalloonMsgKey) {
    (void)popupMessageKey;
    textInput = IsTextIsEmpty(&textInput);
    if (!textInput.empty()) textInput = Trim(textInput);
    if (checkProfanity && !textInput.empty() && !ProfanityFree(textInput)) {
        OpenProfanityPopupHelper(popupTitleKey, popupProfanityMsgKey, popupProfanityBalloonMsgKey, true);
        return false;
    }
    return true;
}

bool InputValidationHelper::ValidateBossForHireFeedbackInput(std::string& textInput, const std::string& popupTitleKey,
                                                             const std::string& popupMessageKey, bool checkProfanity,
                                                             const std::string& popupProfanityMsgKey,
                                                             const std::string& popupProfanityBalloonMsgKey) {
    return ValidateGuildMessageOfTheDayInput(textInput, popupTitleKey, popupMessageKey, checkProfanity, popupProfanityMsgKey,
                                             popupProfanityBalloonMsgKey);
}

std::string InputValidationHelper::IsTextIsEmpty(const std::string* text) {
    return text == nullptr || text->empty() ? std::string() : *text;
}

}  // namespace Corvane::UI
