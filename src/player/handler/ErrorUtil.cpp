/*
 * Shows error popups and decides what follows the player's answer. The Show methods pick title,
 * message and button, from the text table when it is loaded and from plain texts otherwise, and
 * end in OpenErrorPopup. There an empty callback means that answering the popup quits the game, so
 * a caller that wants play to go on must pass a callable. Errors with an entry in SpecialErrors
 * take their texts and their quit rule from that entry.
 */
#include "player/handler/ErrorUtil.h"

#include <charconv>
#include <cstdint>
#include <memory>
#include <stdexcept>

#include "net/service/RequestServices.h"
#include "platform/device/Application.h"
#include "platform/log/LogSink.h"

namespace Corvane::Players {
namespace {

using Network::Service::RequestServices;

// False as well when no table is installed, so callers need one test to choose between localised
// and built-in texts.
bool BundlesLoaded() { return RequestServices::Texts != nullptr && RequestServices::Texts->LoadedCorrectly(); }

// A text of the main table: the key itself stands in for a missing one (logged when the caller
// requires the key).
std::string Localized(const std::string& key, bool required) {
    if (RequestServices::Texts != nullptr) {
        if (auto text = RequestServices::Texts->MainText(key)) return *text;
    }
    if (required) Platform::Debug::LogError("ErrorUtil: the text table has no \"" + key + "\"");
    return key;
}

// Reads the whole text as one int32 or gives none. Outer blanks and a leading plus are cut off
// first, because from_chars would stop at them: " +42 " gives 42, while "42a", an empty text and a
// number beyond int32 give none.
std::optional<std::int32_t> WholeNumber(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f'; };
    while (!text.empty() && blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && blank(text.back())) text.remove_suffix(1);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    std::int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

// Fills SpecialErrors on first need; an empty answer is asked for again next time. The first
// matching entry wins. The result points into SpecialErrors, so it must not be kept past a change
// to that list.
const SpecialBusinessError* ErrorUtil::GetSpecialBusinessErrorConfig(BusinessErrors error) {
    if (SpecialErrors.empty() && ConfiguredErrors) SpecialErrors = ConfiguredErrors();
    for (const auto& entry : SpecialErrors) {
        if (entry.BusinessError == static_cast<int>(error)) return &entry;
    }
    return nullptr;
}

void ErrorUtil::ShowBusinessErrorPopup(BusinessErrors error, Action callback) {
    if (IsSpecialBusinessError(error)) {
        HandleSpecialBusinessError(error);
        return;
    }
    if (!BundlesLoaded()) {
        ShowGenericErrorPopup(Network::Service::ToString(error), nullptr);
        return;
    }
    const std::string name = Network::Service::ToString(error);
    std::string message = name;
    if (RequestServices::Texts != nullptr) {
        if (auto text = RequestServices::Texts->MainText(name)) message = *text;
    }
    OpenErrorPopup(Localized("GenericErrorPopupTitle", false), message, Localized("QuitGameConfirm", false),
                   std::move(callback));
}

void ErrorUtil::HandleSpecialBusinessError(BusinessErrors error) {
    const SpecialBusinessError* entry = GetSpecialBusinessErrorConfig(error);
    if (entry == nullptr) {
        ShowGenericErrorPopup("HBETINS", nullptr);
        return;
    }
    const bool localised = BundlesLoaded();
    const std::string title = localised ? Localized(entry->ErrorPopupTitleKey, true) : entry->PlainTextTitle;
    const std::string message = localised ? Localized(entry->ErrorPopupDescKey, true) : entry->PlainTextDesc;
    const std::string button = localised ? Localized(entry->ErrorPopupButtonKey, true) : entry->PlainTextButton;
    // A callable that does nothing still counts as a callback, so SurpressQuit closes the popup
    // and leaves the game running; the empty Action leads to the quit.
    OpenErrorPopup(title, message, button, entry->SurpressQuit ? Action([] {}) : Action());
}

void ErrorUtil::ShowGenericErrorPopup(std::string_view errorString, Action callback) {
    if (!BundlesLoaded()) {
        OpenErrorPopup("Error!",
                       AppendErrorCodeToMessage("An unhandled error occurred. Please restart the game.", errorString),
                       "Quit", std::move(callback));
        return;
    }
    OpenErrorPopup(Localized("GenericErrorPopupTitle", true),
                   AppendErrorCodeToMessage(Localized("GenericErrorPopupDescription", true), errorString),
                   Localized("QuitGameConfirm", true), std::move(callback));
}

void ErrorUtil::ShowGenericErrorPopupAndGoBack(std::string_view errorString, Action back) {
    // An empty `back` would make the answer quit the game, so one that does nothing takes its
    // place.
    if (!back) back = [] {};
    if (!BundlesLoaded()) {
        OpenErrorPopup("Error!", AppendErrorCodeToMessage("Something went wrong. Please try again.", errorString), "OK", std::move(back));
        return;
    }
    OpenErrorPopup(Localized("GenericErrorPopupTitle", true), AppendErrorCodeToMessage(Localized("GenericErrorPopupDescription", true), errorString),
                   Localized("GenericOk", true), std::move(back));
}

std::string ErrorUtil::AppendErrorCodeToMessage(const std::string& message, std::string_view errorString) {
    const auto code = WholeNumber(errorString);
    // Only a numeric code is shown: without loaded texts "1203" adds the line "Error code: 1203",
    // while "HBETINS" leaves the message as it is.
    if (!code) return message;
    const std::string label = BundlesLoaded() ? Localized("ErrorPopupErrorCode", true) : "Error code:";
    return message + "\n" + label + " " + std::to_string(*code);
}

void ErrorUtil::OpenErrorPopup(const std::string& title, const std::string& message, const std::string& button,
                               Action callback) {
    auto* popups = RequestServices::Popups;
    if (popups == nullptr) {
        Platform::Debug::LogError("ErrorUtil: no popup handler for \"" + title + "\": " + message);
        return;
    }
    popups->OpenSimplePopup(
        [callback = std::move(callback)](bool, int popupId) {
            // The handler is read again, as it may have been removed while the popup was open.
            // Closing comes before the callback, so the callback can open another popup.
            if (RequestServices::Popups != nullptr) RequestServices::Popups->ClosePopup(popupId);
            if (callback) {
                callback();
                return;
            }
            Platform::Debug::LogError("Quitting game!");
            Platform::Application::Quit();
        },
        title, message, button, "UIError", true, false);
}

void ErrorUtil::CheckIfObjectsIsNull(const void* object, std::string_view type) {
    if (object == nullptr) throw std::logic_error(std::string(type) + " is null");
}

}  // namespace Corvane::Players
