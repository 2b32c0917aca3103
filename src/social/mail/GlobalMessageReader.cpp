/*
 * Turns parsed JSON into global message records from the top down: the list reader calls the
 * message reader for each entry, which calls the localisation reader for each item under
 * "Messages". Refusals are exceptions that nothing here catches, so one bad entry ends the whole
 * read and no partial list comes back. The readers share no state.
 */
#include "social/mail/GlobalMessageReader.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <utility>

#include "app/config/AuthoredRewardInfo.h"
#include "core/util/SerializedDateTime.h"
#include "platform/assets/AssetJson.h"

namespace Corvane::Social {

namespace {

using Json = nlohmann::json;
using POCO::GlobalMessages::GlobalMessageConfig;
using POCO::GlobalMessages::GlobalMessageLocalization;

// Uses the library's own exception type, so a handler for nlohmann type errors also receives these
// refusals.
[[noreturn]] void RefuseGlobalMessage(const Json& j, const std::string& why) {
    throw Json::type_error::create(302, "GlobalMessages: " + why, &j);
}

// A missing or null key leaves `out` untouched, so the record keeps its default.
void ReadGlobalMessageText(const Json& j, const char* key, Wire::Text& out) {
    auto it = j.find(key);
    if (it == j.end() || it->is_null()) return;
    if (!it->is_string()) RefuseGlobalMessage(*it, std::string("\"") + key + "\" must be a text");
    out = it->get<std::string>();
}

}  // namespace

GlobalMessageLocalization GlobalMessageReader::ReadLocalization(const Json& j) {
    Platform::Json::RequireObject(j, "a global message's localisation");
    GlobalMessageLocalization entry;
    if (auto it = j.find("Language"); it != j.end() && !it->is_null()) {
        if (!it->is_number_integer()) RefuseGlobalMessage(*it, "\"Language\" must be a language's number");
        // Kept at 64 bits until the range check, since narrowing first could wrap 4294967296 to 0.
        // An unsigned 18446744073709551615 arrives as -1 and is refused as negative.
        const auto value = it->get<std::int64_t>();
        // The bound is inclusive, so the number of Unknown itself is accepted.
        if (value < 0 || value > static_cast<std::int64_t>(POCO::DeviceLanguage::Unknown)) {
            RefuseGlobalMessage(*it, "\"Language\" " + std::to_string(value) + " names no language");
        }
        entry.Language = static_cast<POCO::DeviceLanguage>(value);
    }
    ReadGlobalMessageText(j, "Title", entry.Title);
    ReadGlobalMessageText(j, "Content", entry.Content);
    return entry;
}

GlobalMessageConfig GlobalMessageReader::ReadMessage(const Json& j) {
    Platform::Json::RequireObject(j, "a global message");
    GlobalMessageConfig message;
    ReadGlobalMessageText(j, "GlobalMessageId", message.GlobalMessageId);
    Platform::Json::Read(j, "PrecompiledMessageId", message.PrecompiledMessageId);
    if (auto it = j.find("Date"); it != j.end() && !it->is_null()) {
        message.Date = it->get<Util::SerializedDateTime>().ToDateTime();
    }
    ReadGlobalMessageText(j, "SenderId", message.SenderId);
    ReadGlobalMessageText(j, "SenderName", message.SenderName);
    Platform::Json::Read(j, "SenderProfilePicture", message.SenderProfilePicture);
    if (auto it = j.find("Messages"); it != j.end() && !it->is_null()) {
        if (!it->is_array()) RefuseGlobalMessage(*it, "\"Messages\" must be a list");
        std::vector<std::shared_ptr<GlobalMessageLocalization>> entries;
        for (const Json& entry : *it) entries.push_back(std::make_shared<GlobalMessageLocalization>(ReadLocalization(entry)));
        // An empty array still assigns an empty list, whereas a missing or null key leaves the
        // default.
        message.Messages = std::move(entries);
    }
    if (auto it = j.find("Rewards"); it != j.end() && !it->is_null()) {
        message.Rewards = std::make_shared<POCO::RewardInfo>(Configuration::AuthoredRewardInfo::Read(*it, "GlobalMessages"));
    }
    return message;
}

std::vector<std::shared_ptr<GlobalMessageConfig>> GlobalMessageReader::ReadList(const Json& j) {
    // Needed because nlohmann also iterates an object's values, or a lone scalar as one element.
    if (!j.is_array()) RefuseGlobalMessage(j, "the list must be a list");
    std::vector<std::shared_ptr<GlobalMessageConfig>> messages;
    // Keeps the authored order; repeated ids are not merged.
    for (const Json& entry : j) messages.push_back(std::make_shared<GlobalMessageConfig>(ReadMessage(entry)));
    return messages;
}

}  // namespace Corvane::Social
