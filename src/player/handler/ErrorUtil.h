#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "net/service/BusinessErrors.h"
#include "net/service/IErrorPopups.h"
#include "player/handler/SpecialBusinessError.h"

namespace Corvane::Players {

// The failures the game cannot recover from and the server's business errors no caller handles:
// picks the popup's texts (localised once the bundles loaded, built-in English before), lets the
// error configuration mark some errors special (own texts, optionally not quitting), appends a
// numeric error code, and quits when a popup without a follow-up is closed. Every error popup
// opens above all others, without the can-open check. Popups open through the request services'
// popup opener; texts come from their localised texts.
class ErrorUtil : public Network::Service::IErrorPopups {
public:
    using BusinessErrors = Network::Service::BusinessErrors;
    using Action = std::function<void()>;

    // The error configuration's special entries; the first entry of an error counts.
    static inline std::vector<SpecialBusinessError> SpecialErrors;
    // Where the entries come from when none are set: the composition root reads the built-in error
    // configuration on the first lookup (so that it is there even when the bundles failed). Without
    // it, or while it gives none, every business error takes the generic popup.
    static inline std::function<std::vector<SpecialBusinessError>()> ConfiguredErrors;

    static void ShowBusinessErrorPopup(BusinessErrors error, Action callback);
    static void ShowBusinessErrorPopupAndQuitStatic(BusinessErrors error) { ShowBusinessErrorPopup(error, nullptr); }
    static bool IsSpecialBusinessError(BusinessErrors error) { return GetSpecialBusinessErrorConfig(error) != nullptr; }
    static const SpecialBusinessError* GetSpecialBusinessErrorConfig(BusinessErrors error);
    static void HandleSpecialBusinessError(BusinessErrors error);
    static void ShowGenericErrorPopup(std::string_view errorString, Action callback);
    // The generic error of a step the game can go back from (a screen whose content could not be
    // placed): its button says OK and runs `back` instead of quitting.
    static void ShowGenericErrorPopupAndGoBack(std::string_view errorString, Action back);
    static std::string AppendErrorCodeToMessage(const std::string& message, std::string_view errorString);
    static void OpenErrorPopup(const std::string& title, const std::string& message, const std::string& button,
                               Action callback);
    // A missing object the caller cannot go on without: throws std::logic_error "<type> is null", so
    // the failure names what was missing rather than surfacing later as a read through nothing.
    static void CheckIfObjectsIsNull(const void* object, std::string_view type);

    // The request pipeline's view.
    void ShowGenericErrorPopupAndQuit(std::string_view errorString) override { ShowGenericErrorPopup(errorString, nullptr); }
    void ShowBusinessErrorPopupAndQuit(BusinessErrors error) override { ShowBusinessErrorPopup(error, nullptr); }
};

}  // namespace Corvane::Players
