#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"
#include "Database.h"
#include "Router.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/social/FeedbackTO.h"

namespace DevServer {

namespace {

using Corvane::Network::TO::Feedback::FeedbackTO;

// The longest feedback this server takes, in bytes of UTF-8.
constexpr std::size_t MaxFeedbackLength = 1000;

std::string FeedbackKey(const std::string& playerId) { return "feedback:" + playerId; }

bool Blank(std::string_view text) { return text.find_first_not_of(" \t\n\r\f\v") == std::string_view::npos; }

}  // namespace

// The settings' one server action: a player's feedback. A message of only white space is refused with
// "InvalidFeedbackMessage", a longer one than this server takes with "FeedbackMessageMaxLength"; a
// taken one is kept, the latest per player, for "api/dev/last_feedback" (the body is the player id,
// the answer the record as it came, or 404).
void AddSettingsRoutes(Router& router) {
    router.Add("POST", "api/player/feedback", [](RequestContext& context) {
        const auto request = Answers::Read<FeedbackTO>(context.Body);
        if (!request || !request->PlayerId || request->PlayerId->empty()) {
            return Reply::Text(400, "the body of feedback does not decode as its record");
        }
        if (context.Db->PlayerById(*request->PlayerId).empty()) return Reply::Text(404, "no player " + *request->PlayerId);
        const std::string message = request->Message.value_or(std::string());
        if (Blank(message)) {
            context.Answer.Error = "InvalidFeedbackMessage";
        } else if (message.size() > MaxFeedbackLength) {
            context.Answer.Error = "FeedbackMessageMaxLength";
        } else {
            context.Db->SetGuildState(FeedbackKey(*request->PlayerId), Wire::MessagePackSerializer::Serialize(*request, Answers::Resolver()));
        }
        return Reply::Record(Answers::ReturnPackage(context.Answer));
    });
    router.Add("POST", "api/dev/last_feedback", [](RequestContext& context) {
        const auto id = Answers::ReadText(context.Body);
        if (!id) return Reply::Text(400, "the body of last_feedback is not a player id");
        std::vector<std::uint8_t> stored = context.Db->GuildState(FeedbackKey(*id));
        if (stored.empty()) return Reply::Text(404, "no feedback from " + *id);
        return Reply::Record(std::move(stored));
    });
}

}  // namespace DevServer
