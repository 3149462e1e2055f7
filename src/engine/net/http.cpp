/*
 * Sends HTTP requests through libcurl, either from a coroutine or by blocking the caller. Both
 * ways build a `Transfer`, call `Advance` until it reports the end, and then take the response
 * once. Any completed exchange is returned with its status, even a 404; exceptions are for
 * transfers that could not start or broke off. A transfer has its own libcurl handles, so requests
 * share no connection state here.
 */
#include "engine/net/http.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string_view>

namespace quorvane {
namespace {

using Status = std::pair<int, std::string_view>;
constexpr Status kStatusNames[] = {
    {200, "OK"},
    {301, "MovedPermanently"},
    {302, "Found"},
    {400, "BadRequest"},
    {401, "Unauthorized"},
    {403, "Forbidden"},
    {404, "NotFound"},
    {405, "MethodNotAllowed"},
    {408, "RequestTimeout"},
    {411, "LengthRequired"},
    {413, "PayloadTooLarge"},
    {415, "UnsupportedMediaType"},
    {429, "TooManyRequests"},
    {500, "InternalServerError"},
    {501, "NotImplemented"},
    {502, "BadGateway"},
    {503, "ServiceUnavailable"},
    {504, "GatewayTimeout"},
};

/// A frame sends at most one buffer, so it must be large for a long log to arrive in time.
constexpr long kUploadBufferBytes = 1 << 20;
// The longest single wait; activity on the connection ends it sooner.
constexpr int kLongestSleepMs = 1000;

// The release function is part of the type, so an owner stores nothing beyond its pointer.
// `unique_ptr` does not call it for null.
template <auto Release>
struct Releaser {
    void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// Decides whether `Configure` sets the proxy option itself. libcurl parses the URL, so a port or
// path does not disturb the comparison, and a URL that it cannot parse counts as not loopback.
bool IsLoopback(const std::string& url) {
    const Owned<CURLU, curl_url_cleanup> parsed(curl_url());
    char* text = nullptr;
    curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0);
    if (curl_url_get(parsed.get(), CURLUPART_HOST, &text, 0) != CURLUE_OK) return false;
    // libcurl allocated the text, and `host` only views it, so the owner must live until the
    // return.
    const Owned<char, curl_free> owner(text);
    const std::string_view host = text;
    // A domain name may also begin with `127.`, so only digits and dots pass as a numeric address.
    const bool numeric = host.find_first_not_of("0123456789.") == std::string_view::npos;
    return (numeric && host.starts_with("127.")) || host == "localhost" || host == "[::1]";
}

// libcurl calls this for each piece of the body as it arrives. Returning a count other than the
// one given would make it abort the transfer.
std::size_t AppendTo(char* bytes, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(bytes, size * count);
    return size * count;
}

/// One request under way. Destroying it abandons the request.
class Transfer {
public:
    explicit Transfer(const HttpRequest& request) {
        // A static local, so the global start-up runs once per process and its result is kept for
        // later transfers.
        static const CURLcode kStarted = curl_global_init(CURL_GLOBAL_DEFAULT);
        multi_.reset(curl_multi_init());
        easy_.reset(curl_easy_init());
        if (kStarted != CURLE_OK || !multi_ || !easy_) {
            throw HttpError(HttpError::Kind::Unreachable, "The HTTP client did not start");
        }
        Configure(request);
        std::visit([this](const auto& body) { Attach(body); }, request.body);
        // Set after `Attach`, which may still add a content type to the list.
        Set(CURLOPT_HTTPHEADER, headers_.get());
        curl_multi_add_handle(multi_.get(), easy_.get());
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;
    // The easy handle must leave the multi handle before either is cleaned up.
    ~Transfer() { curl_multi_remove_handle(multi_.get(), easy_.get()); }

    /// Does what can be done without waiting, and tells whether the request has ended.
    bool Advance() {
        int count = 0;
        // A failure of the multi handle itself is recorded as an outcome too, or the callers would
        // go on advancing a request that cannot end.
        if (curl_multi_perform(multi_.get(), &count) != CURLM_OK) outcome_ = CURLE_FAILED_INIT;
        if (const CURLMsg* ended = curl_multi_info_read(multi_.get(), &count)) outcome_ = ended->data.result;
        return outcome_.has_value();
    }

    void SleepUntilActive() { curl_multi_poll(multi_.get(), nullptr, 0, kLongestSleepMs, nullptr); }

    HttpResponse TakeResponse() {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // Moves the body out, so a transfer gives its response only once.
        if (outcome_ == CURLE_OK) return {.status = static_cast<int>(status), .body = std::move(body_)};

        using enum HttpError::Kind;
        // Status 0 means that no response code ever arrived. A connection lost after a 200 line
        // but before the end of the body is `BrokenBody`; a time-out is reported as such in both
        // cases.
        const HttpError::Kind broken = status == 0 ? Unreachable : BrokenBody;
        throw HttpError(outcome_ == CURLE_OPERATION_TIMEDOUT ? TimedOut : broken,
                        curl_easy_strerror(outcome_.value()));
    }

private:
    // `curl_easy_setopt` is variadic and converts nothing, so the value must already have the type
    // that the option expects, hence `1L` and the casts.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }
    void AddHeader(const char* line) { headers_.reset(curl_slist_append(headers_.release(), line)); }

    void Configure(const HttpRequest& request) {
        Set(CURLOPT_URL, request.url.c_str());
        // A URL with another scheme makes the transfer fail.
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
        // Keeps libcurl from using signals for time-outs, which would not suit a program with
        // several threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // Or a time-out would still wait for a stuck name lookup.
        Set(CURLOPT_UPLOAD_BUFFERSIZE, kUploadBufferBytes);
        Set(CURLOPT_WRITEFUNCTION, &AppendTo);
        Set(CURLOPT_WRITEDATA, &body_);
        if (IsLoopback(request.url)) Set(CURLOPT_PROXY, "");
        AddHeader("Expect:");  // Send a large body without asking first.
    }

    // Without a body, libcurl's default method, GET, stands.
    void Attach(std::monostate) {}

    void Attach(const JsonBody& json) {
        AddHeader("Content-Type: application/json; charset=utf-8");
        // The size must be set before the copy, which otherwise stops at the first zero byte.
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(json.text.size()));
        Set(CURLOPT_COPYPOSTFIELDS, json.text.c_str());
    }

    void Attach(const FormBody& parts) {
        form_.reset(curl_mime_init(easy_.get()));
        for (const FormPart& part : parts) {
            curl_mimepart* added = curl_mime_addpart(form_.get());
            curl_mime_name(added, part.name.c_str());
            // The explicit size lets a part hold zero bytes. libcurl copies the content, so the
            // request need not outlive this call.
            curl_mime_data(added, part.content.data(), part.content.size());
            if (!part.fileName.empty()) curl_mime_filename(added, part.fileName.c_str());
        }
        Set(CURLOPT_MIMEPOST, form_.get());
    }

    // Members are destroyed in reverse order, so the easy handle goes before the form, headers and
    // body that it points to.
    std::string body_;
    std::optional<CURLcode> outcome_;
    Owned<curl_slist, curl_slist_free_all> headers_;
    Owned<curl_mime, curl_mime_free> form_;
    Owned<CURLM, curl_multi_cleanup> multi_;
    Owned<CURL, curl_easy_cleanup> easy_;
};

}  // namespace

std::string HttpResponse::StatusName() const {
    // A code missing from the table is given as its number: 404 becomes `NotFound`, 418 becomes
    // `418`.
    const auto* known = std::ranges::find(kStatusNames, status, &Status::first);
    return known == std::end(kStatusNames) ? std::to_string(status) : std::string(known->second);
}

// The request is taken by value, so the coroutine holds its own copy. The transfer lives in the
// coroutine's frame, and destroying that frame abandons the request.
Task<HttpResponse> Http::Send(HttpRequest request) {
    Transfer transfer(request);
    Until ended([&transfer] { return transfer.Advance(); });
    co_await ended;
    co_return transfer.TakeResponse();
}

// Blocks the calling thread, sleeping between advances instead of spinning.
HttpResponse Http::SendBlocking(const HttpRequest& request) {
    Transfer transfer(request);
    while (!transfer.Advance()) transfer.SleepUntilActive();
    return transfer.TakeResponse();
}

}  // namespace quorvane
