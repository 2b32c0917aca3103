#include "Router.h"

namespace DevServer {

void AddPlayerRoutes(Router& router) {
    router.Add("POST", "api/player/heartbeat", [](RequestContext& context) {
        if (!Answers::ReadText(context.Body)) {
            return Reply::Text(400, "the heartbeat is sent a text");
        }
        return Reply::Record(Answers::ServerStatus(context.Maintenance, context.Answer));
    });
}

}  // namespace DevServer
