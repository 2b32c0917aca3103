#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "net/service/BusinessErrors.h"
#include "net/service/PlayerMockStore.h"
#include "net/service/RequestCallback.h"
#include "net/service/RequestHandler.h"
#include "net/service/ServiceAction.h"

namespace Corvane::Network::Service {

// The one shape every facade action shares: a family, an action literal, what is sent, the overlay
// flag and the callbacks. The facades describe their actions through it so that the path format
// and the choice of the answer form live in one place.
class ServiceCall {
public:
    // The answer callback of an action: plain for the envelope, taking the record otherwise.
    template <class TAnswer>
    using AnswerCallback = std::conditional_t<std::is_void_v<TAnswer>, RequestCallback<>,
                                              RequestCallback<const std::shared_ptr<TAnswer>&>>;

    // Runs one row of an action table with the request its method filled: the development
    // server's gate first, then, while `offline` is set, the row's local answer (an empty record
    // or an edit of the stored player, answered at once, nothing sent), otherwise the request with
    // the row's overlay (`callerLoading` for an Overlay::Caller row). The method of an Offline::Own
    // row answers by itself while the mock is on; should one come here then, nothing is sent.
    template <class TRequest, class TAnswer>
    static void Run(const ServiceAction<TRequest, TAnswer>& action, bool offline,
                    std::type_identity_t<std::shared_ptr<TRequest>> request,
                    std::type_identity_t<AnswerCallback<TAnswer>> callback,
                    RequestCallback<BusinessErrors> errorCallback = nullptr, bool callerLoading = true) {
        if (action.Developer && !DeveloperActionsAllowed(action.Path)) {
            return;
        }
        if (offline && AnswerOffline(action, *request, callback)) {
            return;
        }
        const bool loading = action.Loading == Overlay::Caller ? callerLoading : action.Loading == Overlay::On;
        if constexpr (std::is_void_v<TAnswer>) {
            Send(action.Family, action.Path, std::move(request), loading, std::move(callback),
                 std::move(errorCallback));
        } else {
            Send<TAnswer>(action.Family, action.Path, std::move(request), loading, std::move(callback),
                          std::move(errorCallback));
        }
    }

    // "{0}/{1}": the family and the action ("api/player" and "open_level" give api/player/open_level).
    static std::string Path(std::string_view family, std::string_view action);

    // An action whose answer is a record of its own.
    template <class TAnswer, class TRequest>
    static void Send(std::string_view family, std::string_view action, std::shared_ptr<TRequest> body,
                     bool showLoadingPanel, RequestCallback<const std::shared_ptr<TAnswer>&> callback,
                     RequestCallback<BusinessErrors> errorCallback = nullptr) {
        RequestHandler::ExecuteRequest<TRequest, TAnswer>(Path(family, action), std::move(body), showLoadingPanel,
                                                          std::move(callback), std::move(errorCallback));
    }

    // An action answered by a plain envelope.
    template <class TRequest>
    static void Send(std::string_view family, std::string_view action, std::shared_ptr<TRequest> body,
                     bool showLoadingPanel, RequestCallback<> callback,
                     RequestCallback<BusinessErrors> errorCallback = nullptr) {
        RequestHandler::ExecuteRequest<TRequest>(Path(family, action), std::move(body), showLoadingPanel,
                                                 std::move(callback), std::move(errorCallback));
    }

    // The argument text itself as the body (a player id, a device id, a name).
    static std::shared_ptr<std::string> Text(std::string text) {
        return std::make_shared<std::string>(std::move(text));
    }

    // The device time zone's offset from UTC in hours at the server's current date (the device's
    // clock without a game manager), which game actions carry so the server can place daily resets
    // in the player's day.
    static float GetServerClientTimeDiff();

    // The developer and cheat actions exist only on a build configured for the development
    // server; elsewhere a call is refused and logged, and nothing is sent.
    static bool DeveloperActionsAllowed(std::string_view action);

private:
    // The local answer of an Offline::Empty or Offline::Edit row; false for a row that has none.
    // A callback whose target is gone is dropped, as the pipeline drops it.
    template <class TRequest, class TAnswer>
    static bool AnswerOffline(const ServiceAction<TRequest, TAnswer>& action, const TRequest& request,
                              const AnswerCallback<TAnswer>& callback) {
        switch (action.Local) {
            case Offline::Empty:
                break;
            case Offline::Edit:
                if (auto player = PlayerMockStore::Get()) {
                    action.OfflineEdit(*player, request);
                    PlayerMockStore::Save(*player);
                }
                break;
            case Offline::Sends:
                return false;
            case Offline::Own:
                RequestHandler::LogError("Error: '" + std::string(action.Method) +
                                         "' has its own offline answer and is not sent while offline");
                return true;
        }
        if constexpr (std::is_void_v<TAnswer>) {
            callback();
        } else {
            callback(std::make_shared<TAnswer>());
        }
        return true;
    }
};

}  // namespace Corvane::Network::Service
