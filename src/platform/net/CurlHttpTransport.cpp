#include "platform/net/CurlHttpTransport.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <mutex>
#include <string_view>
#include <vector>

#include "platform/log/LogSink.h"
#include "platform/math/Mathf.h"
#include "platform/text/Format.h"
#include "platform/time/SteadyClock.h"

namespace Platform {

namespace {

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool IsTokenChar(char c) {
    const auto u = static_cast<unsigned char>(c);
    if (u <= 32 || u >= 127) {
        return false;
    }
    return std::string_view("()<>@,;:\\\"/[]?={}").find(c) == std::string_view::npos;
}

// A header that would split into two lines or carry no name is refused, never sent.
bool IsValidHeader(const std::string& name, const std::string& value) {
    if (name.empty() || !std::all_of(name.begin(), name.end(), IsTokenChar)) {
        return false;
    }
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

bool HasHeader(const HttpHeaders& headers, std::string_view name) {
    return std::any_of(headers.begin(), headers.end(), [&](const auto& h) {
        return h.first.size() == name.size() &&
               std::equal(h.first.begin(), h.first.end(), name.begin(), [](char a, char b) {
                   return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
               });
    });
}

std::string Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r\n");
    return std::string(text.substr(first, last - first + 1));
}

}  // namespace

struct CurlTransfer {
    std::weak_ptr<HttpRequest> Request;
    CURL* Easy = nullptr;
    curl_slist* Headers = nullptr;
    std::vector<std::uint8_t> Upload;
    HttpResponse Response;
    std::size_t MaxBytes = 0;
    // The bytes every transfer of the transport holds, shared; this one's share is `Held`.
    std::size_t* HeldByAll = nullptr;
    std::size_t MaxHeldByAll = 0;
    std::size_t Held = 0;
    bool TooLarge = false;
    bool OverShared = false;
    // The stall and the deadline scaled to the answer's size (its fixed part and the bytes a second
    // it grants), measured on the transport's clock from the send and from the last byte received.
    std::shared_ptr<const ISteadyClock> Clock;
    double StartedAt = 0.0;
    double LastByteAt = 0.0;
    double StallSeconds = 0.0;
    double DeadlineBaseSeconds = 0.0;
    double MinBytesPerSecond = 0.0;
    double AllowedSeconds = 0.0;
    char ErrorBuffer[CURL_ERROR_SIZE] = {};

    ~CurlTransfer() {
        if (Easy != nullptr) {
            curl_easy_cleanup(Easy);
        }
        curl_slist_free_all(Headers);
    }

    static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* self) {
        auto* transfer = static_cast<CurlTransfer*>(self);
        const std::size_t bytes = size * count;
        auto& body = transfer->Response.Body;
        if (bytes > transfer->MaxBytes - std::min(transfer->MaxBytes, body.size())) {
            transfer->TooLarge = true;
            return 0;  // ends the transfer with a write error
        }
        std::size_t& all = *transfer->HeldByAll;
        if (bytes > transfer->MaxHeldByAll - std::min(transfer->MaxHeldByAll, all)) {
            transfer->TooLarge = true;
            transfer->OverShared = true;
            return 0;
        }
        body.insert(body.end(), data, data + bytes);
        transfer->LastByteAt = transfer->Clock->Seconds();
        all += bytes;
        transfer->Held += bytes;
        if (auto request = transfer->Request.lock()) request->ReportReceived(body.size());
        return bytes;
    }

    // A "Content-Length" of more digits, or a greater number, than `limit`. Text that is no number
    // is left to curl.
    static bool DeclaresMoreThan(const std::pair<std::string, std::string>& header, std::size_t limit) {
        const auto& [name, value] = header;
        if (name.size() != 14 || !std::equal(name.begin(), name.end(), "content-length",
                                             [](char a, char b) { return std::tolower(static_cast<unsigned char>(a)) == b; })) {
            return false;
        }
        if (value.empty() || !std::all_of(value.begin(), value.end(), [](char c) { return c >= '0' && c <= '9'; })) return false;
        const std::string digits = std::to_string(limit);
        const std::size_t first = std::min(value.find_first_not_of('0'), value.size());
        const std::string_view significant = std::string_view(value).substr(first);
        return significant.size() != digits.size() ? significant.size() > digits.size() : significant > digits;
    }

    static std::size_t OnHeader(char* data, std::size_t size, std::size_t count, void* self) {
        auto* transfer = static_cast<CurlTransfer*>(self);
        const std::size_t bytes = size * count;
        const std::string_view line(data, bytes);
        transfer->LastByteAt = transfer->Clock->Seconds();
        if (line.rfind("HTTP/", 0) == 0) {
            // A new status line: an interim answer or a redirect came before; only the last counts.
            transfer->Response.Headers.clear();
            transfer->Response.Reason.clear();
            const auto code = line.find(' ');
            const auto reason = code == std::string_view::npos ? code : line.find(' ', code + 1);
            if (reason != std::string_view::npos) {
                transfer->Response.Reason = Trim(line.substr(reason + 1));
            }
        } else if (const auto colon = line.find(':'); colon != std::string_view::npos) {
            transfer->Response.Headers.emplace_back(Trim(line.substr(0, colon)), Trim(line.substr(colon + 1)));
            // An answer that declares more than it may hold ends here, before its first byte: waiting
            // for it would only wait.
            if (DeclaresMoreThan(transfer->Response.Headers.back(), transfer->MaxBytes)) {
                transfer->TooLarge = true;
                return 0;
            }
        }
        return bytes;
    }
};

struct CurlHttpTransport::Impl {
    CURLM* Multi = nullptr;
    std::string CaFile;
    std::vector<std::unique_ptr<CurlTransfer>> Transfers;
    std::size_t HeldBytes = 0;
    std::size_t MaxHeldBytes = DefaultMaxBytesInFlight;
    std::shared_ptr<const ISteadyClock> Clock = std::make_shared<SteadyClock>();

    void Release(CurlTransfer& transfer) {
        HeldBytes -= std::min(HeldBytes, transfer.Held);
        transfer.Held = 0;
    }

    void Remove(std::size_t index) {
        Release(*Transfers[index]);
        curl_multi_remove_handle(Multi, Transfers[index]->Easy);
        Transfers.erase(Transfers.begin() + static_cast<std::ptrdiff_t>(index));
    }

    void Finish(CURL* easy, CURLcode code) {
        const auto it = std::find_if(Transfers.begin(), Transfers.end(),
                                     [easy](const auto& t) { return t->Easy == easy; });
        if (it == Transfers.end()) {
            return;
        }
        CurlTransfer& transfer = **it;
        // The answer leaves the transport here, so what it held no longer counts against the others.
        Release(transfer);
        if (auto request = transfer.Request.lock()) {
            if (code == CURLE_OK) {
                long status = 0;
                curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
                transfer.Response.Status = static_cast<int>(status);
                request->Complete(std::move(transfer.Response));
            } else if (transfer.OverShared) {
                request->Fail("Answers in flight would hold more than " + std::to_string(MaxHeldBytes) + " bytes");
            } else if (transfer.TooLarge) {
                request->Fail("Answer larger than " + std::to_string(transfer.MaxBytes) + " bytes");
            } else {
                std::string text = transfer.ErrorBuffer[0] != '\0' ? transfer.ErrorBuffer : curl_easy_strerror(code);
                request->Fail(std::move(text), code == CURLE_OPERATION_TIMEDOUT);
            }
        }
        Remove(static_cast<std::size_t>(it - Transfers.begin()));
    }

    // Ends the transfer at `index` when it has gone its stall without a byte, or past the time the
    // larger of its declared size and what has arrived grants it.
    void EndIfOutOfTime(std::size_t index) {
        CurlTransfer& transfer = *Transfers[index];
        const double now = transfer.Clock->Seconds();
        std::string error;
        if (transfer.StallSeconds > 0.0 && now - transfer.LastByteAt > transfer.StallSeconds) {
            error = "Timed out: no byte for " + Format::General(transfer.StallSeconds) + " s";
        } else if (transfer.MinBytesPerSecond > 0.0) {
            curl_off_t declared = -1;
            curl_easy_getinfo(transfer.Easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
            // A size past what the answer may hold is no size it will reach: the deadline grows no
            // further than the limit (the header's check ends such an answer at once).
            const double arrived = static_cast<double>(transfer.Response.Body.size());
            const double bytes = std::min(std::max(static_cast<double>(declared), arrived), static_cast<double>(transfer.MaxBytes));
            // Before the answer declares a size or sends a byte, silence is the stall rule's to end.
            if (bytes <= 0.0) return;
            transfer.AllowedSeconds = transfer.DeadlineBaseSeconds + bytes / transfer.MinBytesPerSecond;
            if (now - transfer.StartedAt <= transfer.AllowedSeconds) return;
            const long whole = static_cast<long>(Mathf::FloatToInt(std::ceil(transfer.AllowedSeconds)));
            error = "Answer not complete within the " + std::to_string(whole) + " seconds its size allows";
        } else {
            return;
        }
        if (auto request = transfer.Request.lock()) request->Fail(std::move(error), true);
        Remove(index);
    }
};

CurlHttpTransport::CurlHttpTransport() : impl_(std::make_unique<Impl>()) {
    GlobalInit();
    impl_->Multi = curl_multi_init();
}

CurlHttpTransport::~CurlHttpTransport() {
    for (auto& transfer : impl_->Transfers) {
        if (auto request = transfer->Request.lock()) {
            request->Fail("HTTP transport shut down");
        }
        curl_multi_remove_handle(impl_->Multi, transfer->Easy);
    }
    impl_->Transfers.clear();
    if (impl_->Multi != nullptr) {
        curl_multi_cleanup(impl_->Multi);
    }
}

std::shared_ptr<HttpRequest> CurlHttpTransport::Send(HttpRequestData data) {
    auto request = std::make_shared<HttpRequest>(std::move(data));
    const HttpRequestData& d = request->Data();
    for (const auto& [name, value] : d.Headers) {
        if (!IsValidHeader(name, value)) {
            request->Fail("Invalid header '" + name + "'");
            return request;
        }
    }
    if (impl_->Multi == nullptr) {
        request->Fail("HTTP transport unavailable");
        return request;
    }

    auto transfer = std::make_unique<CurlTransfer>();
    transfer->Request = request;
    transfer->MaxBytes = d.MaxResponseBytes;
    transfer->HeldByAll = &impl_->HeldBytes;
    transfer->MaxHeldByAll = impl_->MaxHeldBytes;
    transfer->Easy = curl_easy_init();
    if (transfer->Easy == nullptr) {
        request->Fail("HTTP transport unavailable");
        return request;
    }
    CURL* easy = transfer->Easy;
    curl_easy_setopt(easy, CURLOPT_URL, d.Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 8L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!impl_->CaFile.empty()) {
        curl_easy_setopt(easy, CURLOPT_CAINFO, impl_->CaFile.c_str());
    }
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, "Tyrantfall");
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->ErrorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &CurlTransfer::OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, &CurlTransfer::OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, transfer.get());
    if (d.TimeoutSeconds > 0.0) {
        const double ms = std::ceil(d.TimeoutSeconds * 1000.0);
        curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(Mathf::FloatToInt(ms)));
    }
    // The stall and the size's deadline are the transport's to measure, on its own clock, at each
    // step: curl's own timers read the machine's clock, which no test can hold still.
    transfer->Clock = impl_->Clock;
    transfer->StartedAt = transfer->LastByteAt = transfer->Clock->Seconds();
    transfer->StallSeconds = std::max(d.StallSeconds, 0.0);
    if (d.MinBytesPerSecond > 0.0) {
        transfer->DeadlineBaseSeconds = transfer->StallSeconds;
        transfer->MinBytesPerSecond = d.MinBytesPerSecond;
    }

    HttpHeaders headers = d.Headers;
    if (d.Method == HttpMethod::Post) {
        transfer->Upload = d.Body;
        curl_easy_setopt(easy, CURLOPT_POST, 1L);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(transfer->Upload.size()));
        // curl would otherwise read the body from standard input when it is empty.
        static const char empty = 0;
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS,
                         transfer->Upload.empty() ? &empty : reinterpret_cast<const char*>(transfer->Upload.data()));
        if (!HasHeader(headers, "Content-Type")) {
            headers.emplace_back("Content-Type", "application/octet-stream");
        }
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    for (const auto& [name, value] : headers) {
        // curl sends "Name;" as a header with an empty value ("Name:" would remove it).
        const std::string line = value.empty() ? name + ";" : name + ": " + value;
        transfer->Headers = curl_slist_append(transfer->Headers, line.c_str());
    }
    if (d.Method == HttpMethod::Post) {
        // No round trip waiting for "100 Continue" before a larger body.
        transfer->Headers = curl_slist_append(transfer->Headers, "Expect:");
    }
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, transfer->Headers);

    if (curl_multi_add_handle(impl_->Multi, easy) != CURLM_OK) {
        request->Fail("HTTP transport could not start the transfer");
        return request;
    }
    impl_->Transfers.push_back(std::move(transfer));
    return request;
}

void CurlHttpTransport::Step() {
    // Drop what nobody waits for any more.
    for (std::size_t i = impl_->Transfers.size(); i-- > 0;) {
        auto request = impl_->Transfers[i]->Request.lock();
        if (!request || request->IsDone()) {
            impl_->Remove(i);
        }
    }
    if (impl_->Transfers.empty()) {
        return;
    }
    int running = 0;
    const CURLMcode code = curl_multi_perform(impl_->Multi, &running);
    if (code != CURLM_OK) {
        Debug::LogError(std::string("HTTP transport: ") + curl_multi_strerror(code));
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(impl_->Multi, &queued)) {
        if (message->msg == CURLMSG_DONE) {
            impl_->Finish(message->easy_handle, message->data.result);
        }
    }
    // After curl has taken what arrived this step, so a byte that came in time counts.
    for (std::size_t i = impl_->Transfers.size(); i-- > 0;) {
        impl_->EndIfOutOfTime(i);
    }
}

void CurlHttpTransport::WaitForActivity(int timeoutMs) {
    if (impl_->Transfers.empty() || impl_->Multi == nullptr) {
        return;
    }
    curl_multi_poll(impl_->Multi, nullptr, 0, timeoutMs, nullptr);
}

int CurlHttpTransport::ActiveCount() const {
    return static_cast<int>(impl_->Transfers.size());
}

void CurlHttpTransport::SetCertificateAuthorities(std::string pemPath) { impl_->CaFile = std::move(pemPath); }

void CurlHttpTransport::SetClock(std::shared_ptr<const ISteadyClock> clock) {
    impl_->Clock = clock != nullptr ? std::move(clock) : std::make_shared<SteadyClock>();
}

void CurlHttpTransport::SetMaxBytesInFlight(std::size_t bytes) { impl_->MaxHeldBytes = bytes; }

std::size_t CurlHttpTransport::BytesInFlight() const { return impl_->HeldBytes; }

void* CurlHttpTransport::NativeMultiHandle() const {
    return impl_->Multi;
}

}  // namespace Platform
