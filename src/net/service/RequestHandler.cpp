/*
 * Carries the untemplated half of a request's life, which the header's templates drive in order:
 * resolve the server address, begin an exchange, wait frame by frame, end it, then settle the
 * answer's envelope or open an error or retry popup. The shared state is static: the resolved
 * address, the connection result and a count of requests holding the loading overlay up. The
 * address is resolved by a request of its own to the proxy, whose answer goes through the stored
 * preferences back into UrlPrefix. Layers above are reached through the pointers in
 * RequestServices, each tested for null before use.
 */
#include "net/service/RequestHandler.h"

#include <array>
#include <cmath>
#include <limits>

#include "core/loop/JobManager.h"
#include "core/registry/Alias.h"
#include "core/registry/ConfigAssetHolder.h"
#include "core/registry/LocalPrefsUtils.h"
#include "net/NetworkConfiguration.h"
#include "net/records/server/ProxyResult.h"
#include "net/records/server/ProxyTO.h"
#include "net/service/RequestServices.h"
#include "platform/engine/Time.h"
#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/msgpack/Json.h"
#include "platform/msgpack/Value.h"
#include "platform/net/Http.h"
#include "platform/tasks/TaskRunner.h"

namespace Corvane::Network::Service {

namespace {

using Platform::DateTime;
using Platform::DateTimeKind;
using Utils::LocalPrefsUtils;

constexpr std::string_view MaskedText = "***";

// Zero and negative settings both mean "not set": a configured 12 gives 12 seconds, 0 or -5 gives
// the default of 30. Read anew on each call, so a changed configuration applies from the next
// request on.
double SecondsToTimeout() {
    const int configured = RequestHandler::Configuration().SecondsToTimeout;
    return configured > 0 ? configured : RequestHandler::DefaultSecondsToTimeout;
}

// Empty when no identity is installed; BodyForLog relies on that to skip its masking by value.
std::string DeviceId() {
    auto* identity = RequestServices::DeviceIdentity;
    return identity != nullptr ? identity->UniqueDeviceId() : std::string();
}

// Walks the whole decoded tree and replaces, in place, each string equal to the secret as a whole.
// Arrays and maps recurse to any depth, and map keys are treated like values; numbers, nil and
// other kinds stay as they are.
void MaskText(Platform::MsgPack::Value& value, const std::string& secret) {
    using Platform::MsgPack::Value;
    if (value.Is<std::string>()) {
        if (value.As<std::string>() == secret) {
            value = Value(std::string(MaskedText));
        }
    } else if (value.Is<Value::Array>()) {
        for (auto& element : value.As<Value::Array>()) {
            MaskText(element, secret);
        }
    } else if (value.Is<Value::Map>()) {
        for (auto& [key, element] : value.As<Value::Map>()) {
            MaskText(key, secret);
            MaskText(element, secret);
        }
    }
}

// The fallback log does not depend on the Verbose setting, so a business error leaves a trace even
// with quiet logging.
void ShowBusinessErrorPopup(BusinessErrors error) {
    if (auto* popups = RequestServices::ErrorPopups) {
        popups->ShowBusinessErrorPopupAndQuit(error);
    } else {
        Platform::Debug::LogError("No error popups installed; business error " + ToString(error));
    }
}

}  // namespace

const NetworkConfiguration& RequestHandler::Configuration() {
    // Static because the function returns a reference: it has to outlive the call when there is no
    // holder or the holder has no configuration.
    static const NetworkConfiguration fallback{};
    const auto* holder = Util::Alias::Holder.Get();
    if (holder != nullptr) {
        // The holder keeps it for the run; the reference stays good while the holder lives.
        if (const auto config = holder->Get<NetworkConfiguration>()) return *config;
    }
    return fallback;
}

bool RequestHandler::IsVerbose() { return Configuration().Verbose; }

void RequestHandler::Log(std::string_view message) {
    if (IsVerbose()) {
        Platform::Debug::Log(std::string(LogPrefix).append(message));
    }
}

// Silent unless Verbose is set, although it reports errors. Messages that have to appear
// regardless go straight to Platform::Debug::LogError, as the missing-popup ones do.
void RequestHandler::LogError(std::string_view message) {
    if (IsVerbose()) {
        Platform::Debug::LogError(std::string(LogPrefix).append(message));
    }
}

void RequestHandler::Release() {
    IsConnected = false;
    UrlPrefix.clear();
    loadingPanelRequests_ = 0;
}

// Names are compared exactly, case included. SensitiveKeys asks this for each member of a request
// record to find the positions BodyForLog masks, so a record member with a new identifying name
// has to be added to this list.
bool RequestHandler::IsSensitiveMember(std::string_view name) {
    static constexpr std::array<std::string_view, 7> Sensitive{
        "UniqueDeviceId", "UDID", "DeviceId", "AccountId", "FacebookId", "FacebookIds", "ReferralFacebookFriendId"};
    for (const auto sensitive : Sensitive) {
        if (name == sensitive) {
            return true;
        }
    }
    return false;
}

// Decodes the bytes about to be sent, masks them, then encodes again to get JSON. Masking runs in
// two passes: by position in the top-level array, then by value for the device id wherever it is
// nested. With sensitiveKeys {2}, the array ["a", 5, "x"] is logged as ["a", 5, "***"]. The body
// that is sent is not touched.
std::string RequestHandler::BodyForLog(std::span<const std::uint8_t> body, const std::vector<std::size_t>& sensitiveKeys) {
    using Platform::MsgPack::Value;
    try {
        Platform::MsgPack::Reader reader(body);
        Value value = Value::Read(reader);
        if (value.Is<Value::Array>()) {
            auto& elements = value.As<Value::Array>();
            for (const std::size_t key : sensitiveKeys) {
                // Positions beyond the end are skipped, and nil stays nil, so the log still shows
                // that the member was not set.
                if (key < elements.size() && !elements[key].IsNil()) {
                    elements[key] = Value(std::string(MaskedText));
                }
            }
        }
        // An empty secret would equal every empty string in the body and mask them all.
        if (const std::string secret = DeviceId(); !secret.empty()) {
            MaskText(value, secret);
        }
        Platform::MsgPack::Writer writer;
        value.Write(writer);
        return Platform::MsgPack::ToJson(writer.Bytes());
    } catch (const Platform::MsgPack::DecodeError&) {
        // Bytes that do not decode cannot be masked, so their size is logged in place of their
        // content.
        return "(" + std::to_string(body.size()) + " bytes)";
    }
}

void RequestHandler::StartPersistent(Platform::Task task) { Platform::TaskRunner::Persistent().StartCoroutine(std::move(task)); }

void RequestHandler::ShowLoadingPanel() {
    // Counted even with no overlay installed, so that each later HideLoadingPanel has its matching
    // step up.
    ++loadingPanelRequests_;
    if (auto* overlay = RequestServices::LoadingOverlay) {
        overlay->Show();
    }
}

void RequestHandler::HideLoadingPanel() {
    // Release may reset the count while an exchange is still alive, and its late call arrives here
    // at zero. A count of -1 would make two following requests reach 1 instead of 2, and the first
    // to finish would hide the overlay under the second.
    if (loadingPanelRequests_ > 0) {
        --loadingPanelRequests_;
    }
    // The overlay stays while another request that asked for it is still in flight.
    if (loadingPanelRequests_ == 0) {
        if (auto* overlay = RequestServices::LoadingOverlay) {
            overlay->Hide();
        }
    }
}

RequestHandler::Exchange::~Exchange() {
    // A task stopped mid-flight must not leave the overlay up for good.
    if (ShowsLoadingPanel) {
        // EndExchange clears the flag before it lowers the count, so an exchange that ended
        // normally is not counted down twice.
        HideLoadingPanel();
    }
}

std::shared_ptr<RequestHandler::Exchange> RequestHandler::BeginExchange(std::string url, std::vector<std::uint8_t> body,
                                                                       bool showLoadingPanel) {
    auto exchange = std::make_shared<Exchange>();
    exchange->Url = std::move(url);
    if (showLoadingPanel) {
        ShowLoadingPanel();
        // Set right after the count goes up, so that from here on the destructor undoes it if the
        // exchange is dropped before EndExchange.
        exchange->ShowsLoadingPanel = true;
    }
    auto data = Platform::HttpRequestData::Post(exchange->Url, std::move(body),
                                                {{"Content-Type", "application/x-msgpack"},
                                                 {"Accept", "application/x-msgpack"}});
    data.TimeoutSeconds = SecondsToTimeout();
    // Has to come before Send, which takes `data` by move. The deadline uses real time: a 30
    // second time-out begun at 100.0 runs out at 130.0.
    exchange->Deadline = Platform::Time::RealtimeAsDouble() + data.TimeoutSeconds;
    exchange->Request = Platform::Http::Send(std::move(data));
    return exchange;
}

// Takes the shared pointer by value, so the task's own frame keeps the exchange alive between
// steps. It yields before the first check, hence at least one frame passes even for a request that
// is done at once.
Platform::Task RequestHandler::AwaitExchange(std::shared_ptr<Exchange> exchange) {
    do {
        co_yield nullptr;
        // IsDone is tested first, so an answer that arrived by the frame in which the deadline
        // passes still counts as an answer. After an abort the loop goes on until the request
        // reports itself done.
        if (!exchange->Request->IsDone() && Platform::Time::RealtimeAsDouble() >= exchange->Deadline) {
            // A server that never answers is a failed transfer, not a request in flight for ever.
            exchange->TimedOut = true;
            exchange->Request->Abort();
        }
    } while (!exchange->Request->IsDone());
}

// Call it once AwaitExchange has finished, since it reads the request's final state. The overlay
// is released before the outcome is returned, so callbacks and popups run without this request's
// hold on it. An error-free transfer with no body is Empty, which the sending task turns into an
// error popup, not a retry.
RequestHandler::ExchangeOutcome RequestHandler::EndExchange(Exchange& exchange) {
    const bool verbose = IsVerbose();
    if (verbose) {
        Log("Request to '" + exchange.Url + "' complete.");
    }
    if (exchange.ShowsLoadingPanel) {
        exchange.ShowsLoadingPanel = false;
        HideLoadingPanel();
    }
    const Platform::HttpRequest& request = *exchange.Request;
    if (!request.HasError()) {
        return request.Body().empty() ? ExchangeOutcome::Empty : ExchangeOutcome::Answered;
    }
    if (verbose) {
        const std::string seconds = std::to_string(Platform::Mathf::FloatToInt(SecondsToTimeout()));
        // The flag tells a time-out apart from other failures, which are reported with the
        // request's own error text.
        LogError("Error: " + (exchange.TimedOut ? "no answer within " + seconds + " seconds" : request.Error()));
    }
    return ExchangeOutcome::Failed;
}

void RequestHandler::UpdateGameManagerFromReturnPackage(const ReturnPackage& returnPackage) {
    IServerClock* clock = RequestServices::ServerClock;
    if (clock == nullptr) {
        return;
    }
    const std::int64_t serverTicks = returnPackage.ServerTime;
    // Ticks outside this range are rejected before a DateTime is built from them.
    if (serverTicks > 0 && serverTicks <= DateTime::MaxTicks) {
        const DateTime serverTime(serverTicks, DateTimeKind::Utc);
        // Device time minus server time, so positive when the device runs ahead: 12:00:05.4
        // against 12:00:00 gives 5.4, rounded to 5.
        const double skew = std::nearbyint((DateTime::UtcNow() - serverTime).TotalSeconds());
        // Keeps the difference within a 32-bit integer, about 68 years either way, before it is
        // converted.
        if (std::abs(skew) <= static_cast<double>(std::numeric_limits<std::int32_t>::max())) {
            clock->SetServerTime(Platform::Mathf::FloatToInt(skew), serverTime, Platform::Time::realtimeSinceStartup());
        } else {
            LogError("Error: the server time of the answer is too far from the device clock; clock left as it was");
        }
    } else {
        // A missing server time would put the clock at the year 1; keep the last good one.
        LogError("Error: the answer carries no server time; clock left as it was");
    }

    // A zero or missing maintenance time would read as a maintenance already due and close the
    // game; it means the answer announces none.
    if (const auto nextMaintenance = returnPackage.NextMaintenance()) {
        clock->SetMaintenanceTime(*nextMaintenance);
    } else {
        Log("The answer announces no maintenance time; the last one stands");
    }
    if (returnPackage.MaintenanceHappened) {
        clock->OnMaintenance();
    }
}

// The envelope is applied first, so an answer carrying a business error still updates clock and
// maintenance. The return value decides whether ProcessReturnedData goes on to the success
// callback.
bool RequestHandler::Settle(const ReturnPackage& record, const RequestCallback<BusinessErrors>& errorCallback) {
    UpdateGameManagerFromReturnPackage(record);
    if (record.Succeeded()) {
        return true;
    }
    // Relies on Succeeded() being false only when Error is set.
    const std::string& text = *record.Error;
    if (auto* analytics = RequestServices::Analytics) {
        analytics->CustomEvent("Errors - Business", "Type", "Id " + text, CVAnalyticsEventType::Design, true);
    }
    BusinessErrors error{};
    // Text that maps to no known business error goes to the generic popup, and the request's error
    // callback is not told.
    if (TryGetBusinessError(text, error)) {
        if (errorCallback) {
            errorCallback(error);  // nothing when its screen is gone: that screen took the error on itself
        } else {
            ShowBusinessErrorPopup(error);
        }
    } else {
        ShowGenericError(text);
    }
    return false;
}

void RequestHandler::ShowGenericError(std::string_view code) {
    if (auto* popups = RequestServices::ErrorPopups) {
        popups->ShowGenericErrorPopupAndQuit(code);
    } else {
        Platform::Debug::LogError("No error popups installed; error " + std::string(code));
    }
}

void RequestHandler::OpenRetryPopup(std::function<Platform::Task()> resend) {
    std::string title = "Error!";
    std::string description = "A connection error occured. Make sure you're connected to the internet and try again.";
    std::string button = "Retry";
    // Each text falls back to its English default on its own, so one missing entry does not
    // discard the others.
    if (const auto* texts = RequestServices::Texts; texts != nullptr && texts->LoadedCorrectly()) {
        title = texts->MainText("InternetProblemPopupTitle").value_or(title);
        description = texts->MainText("InternetProblemPopupDescription").value_or(description);
        button = texts->MainText("GenericRetry").value_or(button);
    }
    IPopupOpener* popups = RequestServices::Popups;
    if (popups == nullptr) {
        Platform::Debug::LogError("No popups installed; a failed request cannot be retried");
        return;
    }
    popups->OpenSimplePopup(
        [resend = std::move(resend)](bool, int popupId) {
            // Looked up again at the press, because the services may have been released or
            // replaced since the popup opened.
            if (auto* opener = RequestServices::Popups) {
                opener->ClosePopup(popupId);
            }
            StartPersistent(resend());  // like the first sending: a scene change must not drop it
        },
        title, description, button, "UIError", true, false);
}

std::string RequestHandler::GetProxyPrefix() { return Configuration().ProxyURI + "/api/proxy"; }

// Tries the cheapest source first: the address already resolved, the development server, the
// stored address, then the proxy. The proxy is asked only when the first three give nothing.
Platform::Task RequestHandler::UpdateUrlPrefix() {
    if (!UrlPrefix.empty()) {
        co_return;
    }
    {
        // The enclosing block ends this reference before the co_yield below, so it is not carried
        // across frames.
        const NetworkConfiguration& config = Configuration();
        if (config.UseDevelopmentServer) {
            UrlPrefix = config.UseHTTPS ? config.HTTPSBaseDevelopmentURI : config.HTTPBaseDevelopmentURI;
            co_return;
        }
    }
    if (std::string stored = LocalPrefsUtils::GetServerUrl(); !stored.empty()) {
        UrlPrefix = std::move(stored);
        co_return;
    }
    co_yield UpdateProxyInfo(nullptr);
    // OnProxyCallback has stored the address by now if the proxy answered with one. Otherwise this
    // stays empty and the caller opens a retry popup; an address stored later is picked up from
    // the preferences on that retry.
    UrlPrefix = LocalPrefsUtils::GetServerUrl();
}

// Yields the sending task directly with FullAddress set. UpdateUrlPrefix waits on this call, so
// resolving the server address here would lead back to itself.
Platform::Task RequestHandler::UpdateProxyInfo(std::function<void()> callback) {
    auto options = std::make_shared<RequestExecutionOptions<::TO::ProxyTO, POCO::ProxyResult>>();
    options->Address = GetProxyPrefix() + "/get_uri_full";
    auto parameter = std::make_shared<::TO::ProxyTO>();
    parameter->Version = Configuration().Version;
    if (RequestServices::DeviceIdentity != nullptr) {
        parameter->DeviceId = DeviceId();
    }
    options->Parameter = std::move(parameter);
    options->ObjectCallback = [callback = std::move(callback)](const std::shared_ptr<POCO::ProxyResult>& result) {
        // The dereference holds because ProcessReturnedData calls back only with a decoded record.
        OnProxyCallback(*result, callback);
    };
    options->ShowLoadingPanel = true;
    options->ExpectReturnValue = true;
    options->FullAddress = true;
    co_yield ExecuteRequest(std::move(options));
}

void RequestHandler::OnProxyCallback(const POCO::ProxyResult& result, const std::function<void()>& callback) {
    // Under maintenance nothing is stored and the callback does not run, so addresses from an
    // earlier answer stay in place.
    if (result.OnMaintenance) {
        ShowBusinessErrorPopup(BusinessErrors::ServerOnMaintenance);
        return;
    }
    const std::string url = result.Url.value_or("");
    const std::string assetUrl = result.AssetServerUrl.value_or("");
    if (IsVerbose()) {
        Log("Using url: " + url);
        Log("Using asset url: " + assetUrl);
    }
    // Stored before the callback, which can therefore read the new addresses from the preferences.
    LocalPrefsUtils::SetServerUrl(url);
    LocalPrefsUtils::SetAssetServerUrl(assetUrl);
    if (callback) {
        callback();
    }
}

// Fills its exchange by hand because BeginExchange posts, while this is a GET. It holds no overlay
// and opens no retry popup; the result is left in IsConnected.
Platform::Task RequestHandler::PerformConnectionTest() {
    auto exchange = std::make_shared<Exchange>();
    exchange->Url = GetProxyPrefix() + "/is_online";
    if (IsVerbose()) {
        Log("Performing connection test to: " + exchange->Url);
    }
    auto data = Platform::HttpRequestData::Get(exchange->Url);
    // The test runs before anything else at start-up; a silent server must not hold the boot.
    data.TimeoutSeconds = SecondsToTimeout();
    exchange->Deadline = Platform::Time::RealtimeAsDouble() + data.TimeoutSeconds;
    exchange->Request = Platform::Http::Send(std::move(data));
    co_yield AwaitExchange(exchange);
    // Judged by the transfer's error state alone; the body of the answer is not read.
    IsConnected = !exchange->Request->HasError();
    if (IsVerbose()) {
        const std::string outcome = IsConnected ? std::string("Everything alright!")
                                    : exchange->TimedOut ? std::string("Error: no answer within ") +
                                                               std::to_string(Platform::Mathf::FloatToInt(SecondsToTimeout())) +
                                                               " seconds"
                                                         : "Error: " + exchange->Request->Error();
        Log("Connection test finished. " + outcome + ".");
    }
}

}  // namespace Corvane::Network::Service
