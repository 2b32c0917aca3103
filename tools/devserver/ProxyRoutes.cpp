#include "Database.h"
#include "Router.h"

namespace DevServer {

void AddProxyRoutes(Router& router) {
    // Nobody reads the body of the connection test; an envelope keeps it a well-formed answer.
    router.Add("GET", "api/proxy/is_online",
               [](RequestContext& context) { return Reply::Record(Answers::ReturnPackage(context.Answer)); });

    router.Add("POST", "api/proxy/get_uri_full", [](RequestContext& context) {
        const auto request = Answers::ReadProxyRequest(context.Body);
        if (!request) {
            return Reply::Text(400, "undecodable proxy request");
        }
        if (request->DeviceId && !request->DeviceId->empty()) {
            context.Db->RecordProxyCall(*request->DeviceId, request->Version.value_or(""), context.Answer.ServerTime);
        }
        // This server is the game server and the asset server too.
        return Reply::Record(Answers::ProxyResult(context.BaseUrl, context.BaseUrl + "assets/", context.Maintenance,
                                                  context.Answer));
    });
}

}  // namespace DevServer
