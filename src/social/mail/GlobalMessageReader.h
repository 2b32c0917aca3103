#pragma once

#include <nlohmann/json_fwd.hpp>

#include <memory>
#include <vector>

#include "net/records/config/GlobalMessageConfig.h"

namespace Corvane::Social {

// Reads the global messages authored in the mail configuration. A message is an object of
// "GlobalMessageId", "PrecompiledMessageId", "Date" (a configuration date: {"Year", "Month", "Day",
// "Hour", "Minute", "Second"}; left out for none), "SenderId", "SenderName", "SenderProfilePicture",
// "Messages" ([{"Language" (the language's number), "Title", "Content"}]) and "Rewards" (an authored
// reward). A field of the wrong kind, a date that does not exist or a language number the game does
// not know refuses the document.
class GlobalMessageReader {
public:
    static std::vector<std::shared_ptr<POCO::GlobalMessages::GlobalMessageConfig>> ReadList(const nlohmann::json& j);
    static POCO::GlobalMessages::GlobalMessageConfig ReadMessage(const nlohmann::json& j);
    static POCO::GlobalMessages::GlobalMessageLocalization ReadLocalization(const nlohmann::json& j);
};

}  // namespace Corvane::Social
