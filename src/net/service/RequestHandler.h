#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "net/records/base/MessagePackSerializer.h"
#include "platform/msgpack/EncodeError.h"
#include "net/records/base/ReturnPackage.h"
#include "net/service/BusinessErrors.h"
#include "net/service/RequestCallback.h"
#include "platform/msgpack/DecodeError.h"
#include "platform/net/HttpRequest.h"
#include "platform/tasks/Task.h"

namespace POCO {
struct ProxyResult;
}

namespace Corvane::Network {
class NetworkConfiguration;
}

namespace Corvane::Network::Service {

// The one road to the game server. A request record goes out as a MessagePack POST to the server
// address followed by the request's path; the answer comes back as a record derived from
// ReturnPackage, whose envelope keeps the game manager's clock and maintenance state current, and
// is then handed to the answer callback, or its business error to the error callback or a popup
// that quits. A failed transfer opens a retry popup. Each request is its own frame-stepped task.
class RequestHandler {
public:
    using ReturnPackage = POCO::Misc::ReturnPackage;

    // One request, shared by its tasks and, after a failed transfer, its retry popup.
    template <class TRequest, class TAnswer = ReturnPackage>
    class RequestExecutionOptions {
    public:
        static_assert(std::is_base_of_v<ReturnPackage, TAnswer>, "answers derive from ReturnPackage");

        // The action's path ("api/player/heartbeat"), or the whole URL when FullAddress is set.
        std::string Address;
        // What is sent; null sends an empty body.
        std::shared_ptr<TRequest> Parameter;
        RequestCallback<> NormalCallback;
        RequestCallback<const std::shared_ptr<TAnswer>&> ObjectCallback;
        RequestCallback<BusinessErrors> BusinessErrorCallback;
        bool ShowLoadingPanel = false;
        // True: the answer is decoded as TAnswer for ObjectCallback; false: as a plain ReturnPackage
        // for NormalCallback.
        bool ExpectReturnValue = false;
        // The proxy's own calls: Address is the whole URL, so neither the server address nor its
        // resolution applies, also to a retry.
        bool FullAddress = false;
    };

    // Seconds a request waits for its answer when the configuration sets no time-out.
    static constexpr int DefaultSecondsToTimeout = 30;
    static constexpr std::string_view LogPrefix = "[REQUEST HANDLER] ";

    // Result of the last connection test; false until one has finished.
    static inline bool IsConnected = false;
    // The server address every path is appended to; empty until the address resolution found one.
    static inline std::string UrlPrefix;

    // Sends `param` to `url` and hands the answer, decoded as TAnswer, to `callback`.
    template <class TRequest, class TAnswer>
    static void ExecuteRequest(std::string url, std::shared_ptr<TRequest> param, bool showLoadingPanel,
                               RequestCallback<const std::shared_ptr<TAnswer>&> callback,
                               RequestCallback<BusinessErrors> errorCallback) {
        auto options = std::make_shared<RequestExecutionOptions<TRequest, TAnswer>>();
        options->Address = std::move(url);
        options->Parameter = std::move(param);
        options->ObjectCallback = std::move(callback);
        options->BusinessErrorCallback = std::move(errorCallback);
        options->ShowLoadingPanel = showLoadingPanel;
        options->ExpectReturnValue = true;
        StartPersistent(UpdateUrlAndExecuteRequest(std::move(options)));
    }

    // The same for an action without an answer record of its own.
    template <class TRequest>
    static void ExecuteRequest(std::string url, std::shared_ptr<TRequest> param, bool showLoadingPanel,
                               RequestCallback<> callback, RequestCallback<BusinessErrors> errorCallback) {
        auto options = std::make_shared<RequestExecutionOptions<TRequest, ReturnPackage>>();
        options->Address = std::move(url);
        options->Parameter = std::move(param);
        options->NormalCallback = std::move(callback);
        options->BusinessErrorCallback = std::move(errorCallback);
        options->ShowLoadingPanel = showLoadingPanel;
        options->ExpectReturnValue = false;
        StartPersistent(UpdateUrlAndExecuteRequest(std::move(options)));
    }

    // The request's task: the address resolution, then the sending task.
    template <class TRequest, class TAnswer>
    static Platform::Task UpdateUrlAndExecuteRequest(std::shared_ptr<RequestExecutionOptions<TRequest, TAnswer>> options) {
        if (!options->FullAddress) {
            co_yield UpdateUrlPrefix();
            if (UrlPrefix.empty()) {
                // The proxy gave no address (its own retry popup may be open): sending to a bare path
                // cannot succeed, so this request waits for the player as after a failed transfer.
                LogError("Error: no server address is known");
                OpenRetryPanel(options);
                co_return;
            }
        }
        co_yield ExecuteRequest(options);
    }

    // The sending task: encodes, posts, waits, dispatches. Does not resolve the address.
    template <class TRequest, class TAnswer>
    static Platform::Task ExecuteRequest(std::shared_ptr<RequestExecutionOptions<TRequest, TAnswer>> options) {
        std::vector<std::uint8_t> body;
        if (options->Parameter) {
            try {
                body = Encode(*options->Parameter);
            } catch (const Platform::MsgPack::EncodeError& e) {
                // Nothing the server could read back (nor our own reader): the request is not sent.
                LogError(std::string("Error: the request cannot be written: ") + e.what());
                ShowGenericError("EPRP");
                co_return;
            }
        } else {
            Log("No parameter sent");
        }
        std::string url = options->FullAddress ? options->Address : UrlPrefix + options->Address;
        if (IsVerbose()) {
            Log("Connecting to host '" + url + "'.");
            if (options->Parameter) {
                Log("Sending parameter (JSON representation): '" + BodyForLog(body, SensitiveKeys<TRequest>()) + "'");
            }
        }
        auto exchange = BeginExchange(std::move(url), std::move(body), options->ShowLoadingPanel);
        co_yield AwaitExchange(exchange);
        switch (EndExchange(*exchange)) {
        case ExchangeOutcome::Answered: ProcessReturnedData(exchange->Request->Body(), options); break;
        case ExchangeOutcome::Empty: ShowGenericError("RID"); break;
        case ExchangeOutcome::Failed: OpenRetryPanel(options); break;
        }
    }

    template <class TRequest, class TAnswer>
    static void ProcessReturnedData(std::span<const std::uint8_t> rawData,
                                    const std::shared_ptr<RequestExecutionOptions<TRequest, TAnswer>>& options) {
        if (options->ExpectReturnValue) {
            auto record = DeserializeReturnPackage<TAnswer>(rawData);
            if (record && Settle(*record, options->BusinessErrorCallback)) options->ObjectCallback(record);
        } else {
            auto record = DeserializeReturnPackage<ReturnPackage>(rawData);
            if (record && Settle(*record, options->BusinessErrorCallback)) options->NormalCallback();
        }
    }

    // The answer record, or null after opening the "EPRP" popup for an answer that is nil or does
    // not decode as T.
    template <class T>
    static std::shared_ptr<T> DeserializeReturnPackage(std::span<const std::uint8_t> rawData) {
        std::shared_ptr<T> record;
        try {
            record = Wire::MessagePackSerializer::Deserialize<T>(rawData);
        } catch (const Platform::MsgPack::DecodeError& e) {
            LogError(std::string("Error: undecodable answer: ") + e.what());
        }
        if (!record) {
            ShowGenericError("EPRP");
        }
        return record;
    }

    // Applies the envelope to the game manager.
    static void UpdateGameManagerFromReturnPackage(const ReturnPackage& returnPackage);

    template <class TRequest, class TAnswer>
    static void OpenRetryPanel(std::shared_ptr<RequestExecutionOptions<TRequest, TAnswer>> options) {
        OpenRetryPopup([options]() -> Platform::Task {
            return options->FullAddress ? ExecuteRequest(options) : UpdateUrlAndExecuteRequest(options);
        });
    }

    // Server address, proxy and connection test.
    static std::string GetProxyPrefix();
    static Platform::Task UpdateUrlPrefix();
    // Asks the proxy for the addresses and stores them; `callback` runs once they are stored.
    static Platform::Task UpdateProxyInfo(std::function<void()> callback);
    static void OnProxyCallback(const POCO::ProxyResult& result, const std::function<void()>& callback);
    static Platform::Task PerformConnectionTest();

    // The network configuration of the static data holder; a default one while there is none.
    static const NetworkConfiguration& Configuration();
    static bool IsVerbose();
    static void Log(std::string_view message);
    static void LogError(std::string_view message);

    // Loading overlay requests still in flight.
    static int LoadingPanelRequests() { return loadingPanelRequests_; }

    // Forgets the address, the connection result and the overlay count (tests).
    static void Release();

private:
    enum class ExchangeOutcome { Answered, Empty, Failed };

    // One HTTP exchange of a sending task, with the overlay it holds up while in flight.
    struct Exchange {
        Exchange() = default;
        Exchange(const Exchange&) = delete;
        Exchange& operator=(const Exchange&) = delete;
        ~Exchange();

        std::string Url;
        std::shared_ptr<Platform::HttpRequest> Request;
        bool ShowsLoadingPanel = false;
        double Deadline = 0.0;  // real time
        bool TimedOut = false;
    };

    template <class T>
    static std::vector<std::uint8_t> Encode(const T& value) {
        if constexpr (Wire::Record<T>) {
            return Wire::MessagePackSerializer::Serialize<T>(&value);
        } else {
            return Wire::MessagePackSerializer::Serialize<T>(value);
        }
    }

    // Keys of the members that carry the device identity or an account id.
    template <class T>
    static std::vector<std::size_t> SensitiveKeys() {
        std::vector<std::size_t> keys;
        if constexpr (Wire::Record<T>) {
            Wire::Apply(
                [&keys](const auto&... entry) {
                    ((IsSensitiveMember(entry.Name) ? keys.push_back(std::remove_cvref_t<decltype(entry)>::Index)
                                                    : void()),
                     ...);
                },
                T::WireKeys.Entries);
        }
        return keys;
    }

    static bool IsSensitiveMember(std::string_view name);
    static std::string BodyForLog(std::span<const std::uint8_t> body, const std::vector<std::size_t>& sensitiveKeys);

    static std::shared_ptr<Exchange> BeginExchange(std::string url, std::vector<std::uint8_t> body,
                                                   bool showLoadingPanel);
    static Platform::Task AwaitExchange(std::shared_ptr<Exchange> exchange);
    static ExchangeOutcome EndExchange(Exchange& exchange);
    // Applies the envelope; true when the answer carries no error, else runs the business road.
    static bool Settle(const ReturnPackage& record, const RequestCallback<BusinessErrors>& errorCallback);
    static void ShowGenericError(std::string_view code);
    static void OpenRetryPopup(std::function<Platform::Task()> resend);
    static void StartPersistent(Platform::Task task);
    static void ShowLoadingPanel();
    static void HideLoadingPanel();

    static inline int loadingPanelRequests_ = 0;
};

}  // namespace Corvane::Network::Service
