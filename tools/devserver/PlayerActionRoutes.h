#pragma once

#include <string>
#include <string_view>

#include "Answers.h"
#include "Database.h"
#include "Router.h"
#include "net/records/base/MessagePackSerializer.h"
#include "net/records/player/PlayerModel.h"

namespace DevServer {

// What answering one of these actions did: refused actions store nothing. A business error is
// answered as the game's refusal, an envelope naming it, which the client's error handling reads.
struct Outcome {
    int Status = 200;
    std::string Problem;
    std::string BusinessError;
    static Outcome Refused(int status, std::string problem) { return {status, std::move(problem), {}}; }
    static Outcome Business(std::string error) { return {200, {}, std::move(error)}; }
};

// One action on one stored player under the edit lock; `edit` decides and changes the loaded record,
// and `answer` writes the answer of an accepted action.
template <class TRequest, class Edit, class AnswerOf>
inline void AddAction(Router& router, const std::string& action, Edit edit, AnswerOf answer) {
    router.Add("POST", "api/player/" + action, [action, edit, answer](RequestContext& context) {
        auto request = Answers::Read<TRequest>(context.Body);
        if (!request || !request->PlayerId) {
            return Reply::Text(400, "the body of " + action + " does not decode as its record");
        }
        const auto editing = context.Db->EditLock();
        const auto stored = context.Db->PlayerById(*request->PlayerId);
        auto player = stored.empty() ? nullptr
                                     : Answers::Read<POCO::PlayerModel>(std::string_view(
                                           reinterpret_cast<const char*>(stored.data()), stored.size()));
        if (!player) return Reply::Text(404, "no player " + *request->PlayerId);
        const Outcome outcome = edit(*request, *player, context);
        if (!outcome.BusinessError.empty()) {
            context.Answer.Error = outcome.BusinessError;
            return Reply::Record(Answers::ReturnPackage(context.Answer));
        }
        if (outcome.Status != 200) return Reply::Text(outcome.Status, action + ": " + outcome.Problem);
        if (!context.Db->SavePlayer(*player->Id, Wire::MessagePackSerializer::Serialize(*player, Answers::Resolver()))) {
            return Reply::Text(500, "the player could not be stored");
        }
        return Reply::Record(answer(*request, *player, context));
    });
}

template <class TRequest, class Edit>
inline void AddAction(Router& router, const std::string& action, Edit edit) {
    AddAction<TRequest>(router, action, edit, [](const TRequest&, POCO::PlayerModel&, RequestContext& context) {
        return Answers::ReturnPackage(context.Answer);
    });
}

}  // namespace DevServer
