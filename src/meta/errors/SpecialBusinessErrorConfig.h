/*
 * Describes the popup of one business error and reads it from JSON; ErrorConfig holds a list of
 * these and searches it by error number.
 */
#pragma once

#include "platform/assets/AssetJson.h"

#include <string>
#include <vector>

namespace Corvane::Meta {

// How the popup of one business error looks and whether closing it quits.
class SpecialBusinessErrorConfig {
public:
    // The number ErrorConfig compares when searching; of two entries with the same number, the
    // first wins.
    int BusinessError{};
    std::string ErrorPopupTitleKey{};
    std::string ErrorPopupDescKey{};
    std::string ErrorPopupButtonKey{};
    std::string PlainTextTitle{};
    std::string PlainTextDesc{};
    std::string PlainTextButton{};
    bool SurpressQuit{};};

// The JSON library finds this function through the namespace of its argument, so it must stay
// beside the class.
inline void from_json(const nlohmann::json& j, SpecialBusinessErrorConfig& a) {
    Platform::Json::RequireObject(j, "SpecialBusinessErrorConfig");
    Platform::Json::Read(j, "BusinessError", a.BusinessError);
    Platform::Json::Read(j, "ErrorPopupTitleKey", a.ErrorPopupTitleKey);
    Platform::Json::Read(j, "ErrorPopupDescKey", a.ErrorPopupDescKey);
    Platform::Json::Read(j, "ErrorPopupButtonKey", a.ErrorPopupButtonKey);
    Platform::Json::Read(j, "PlainTextTitle", a.PlainTextTitle);
    Platform::Json::Read(j, "PlainTextDesc", a.PlainTextDesc);
    Platform::Json::Read(j, "PlainTextButton", a.PlainTextButton);
    // The key has the field's spelling, so renaming either means changing the data as well.
    Platform::Json::Read(j, "SurpressQuit", a.SurpressQuit);
}

}  // namespace Corvane::Meta
