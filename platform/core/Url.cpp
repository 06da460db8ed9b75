/*
 * Takes addresses apart, resolves redirect targets and fetches over http and https, all with
 * libcurl. fetch() checks the address with Url::parse, sets up one handle for the call and runs it
 * to the end on the calling thread. While it runs, libcurl calls collect, header and progress,
 * which share one Transfer on fetch's stack; afterwards fetch turns that state and the result code
 * into an HttpResponse. fetchBytes and fetchText reduce this to the body or nothing.
 */
#include "platform/core/Url.h"

#include <curl/curl.h>
#include <openssl/ssl.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <memory>
#include <mutex>

namespace platform {
namespace {

struct UrlFree {
    void operator()(CURLU* u) const { curl_url_cleanup(u); }
};
struct EasyFree {
    void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

// Copies one part out of the handle and frees libcurl's own string. A part the address lacks, such
// as a port or query, gives none.
std::optional<std::string> part(CURLU* url, CURLUPart which, unsigned flags = 0) {
    char* value = nullptr;
    if (curl_url_get(url, which, &value, flags) != CURLUE_OK || !value)
        return std::nullopt;
    std::string result(value);
    curl_free(value);
    return result;
}

// libcurl's global setup is not thread-safe in every build, so one caller runs it while others
// wait. It must come before the first curl_easy_init, which would otherwise do it unguarded.
void globalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace

std::optional<Url> Url::parse(const std::string& text) {
    std::unique_ptr<CURLU, UrlFree> url(curl_url());
    if (!url || text.empty())
        return std::nullopt;
    // The flag lets schemes through that libcurl cannot transfer, so a caller that needs http or
    // https must check the scheme itself, as fetch does.
    if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK)
        return std::nullopt;
    Url result;
    result.scheme = part(url.get(), CURLUPART_SCHEME).value_or("");
    result.host = part(url.get(), CURLUPART_HOST).value_or("");
    if (auto port = part(url.get(), CURLUPART_PORT)) {
        try {
            const unsigned long value = std::stoul(*port);
            // Checked before the cast to 16 bits, which would turn 65536 into 0.
            if (value > 65535)
                return std::nullopt;
            result.port = static_cast<std::uint16_t>(value);
        } catch (...) {
            return std::nullopt;
        }
    }
    // The path is decoded for reading, while the target stays encoded for a request line:
    // "/a%20b?x=1" gives the path "/a b" and the target "/a%20b?x=1".
    result.path = part(url.get(), CURLUPART_PATH, CURLU_URLDECODE).value_or("");
    result.target = part(url.get(), CURLUPART_PATH).value_or("/");
    if (auto query = part(url.get(), CURLUPART_QUERY))
        result.target += "?" + *query;
    return result;
}

// Refuses spaces and control characters; a line break, for one, would end a request line early.
// The cast to unsigned matters: where char is signed, bytes from 0x80 up would be negative and be
// refused as well.
bool isSendableAddress(const std::string& text) {
    return !text.empty() && std::none_of(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte <= 0x20 || byte == 0x7f;
    });
}

std::optional<std::string> resolveAddress(const std::string& base, const std::string& location) {
    if (!isSendableAddress(location))
        return std::nullopt;
    std::unique_ptr<CURLU, UrlFree> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, base.c_str(), 0) != CURLUE_OK ||
        curl_url_set(url.get(), CURLUPART_URL, location.c_str(), 0) != CURLUE_OK)
        return std::nullopt;
    // The scheme is checked after resolving, because an absolute location replaces the base's
    // scheme with its own.
    const auto scheme = part(url.get(), CURLUPART_SCHEME);
    if (!scheme || (*scheme != "http" && *scheme != "https"))
        return std::nullopt;
    return part(url.get(), CURLUPART_URL);
}

namespace {

// What the callbacks share with fetch during one request. It points to the request's cancel
// function rather than copying it, so the request must outlive the transfer.
struct Transfer {
    std::string body;
    std::size_t maxBytes;
    bool tooLarge = false;
    std::optional<long> retryAfter;
    const std::function<bool()>* cancelled;
};

size_t collect(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    const size_t n = size * count;
    // Tested before appending, so the body never grows past the limit; a body of exactly maxBytes
    // still fits.
    if (transfer->body.size() + n > transfer->maxBytes) {
        // libcurl reports the stop as a plain write error, so this flag is what tells fetch the
        // real reason.
        transfer->tooLarge = true;
        return 0; // ends the transfer with an error
    }
    transfer->body.append(data, n);
    return n;
}

size_t header(char* data, size_t size, size_t count, void* user) {
    auto* transfer = static_cast<Transfer*>(user);
    // libcurl's header data has no terminating zero; the copy gives strtol one.
    const std::string line(data, size * count);
    static const std::string name = "retry-after:";
    if (line.size() > name.size()) {
        std::string head = line.substr(0, name.size());
        for (char& c : head)
            c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (head == name) {
            char* end = nullptr;
            const long seconds = std::strtol(line.c_str() + name.size(), &end, 10);
            // An unmoved `end` means there were no digits. Retry-After may also hold a date, such
            // as "Wed, 21 Oct ...", which is left unset here.
            if (end != line.c_str() + name.size() && seconds >= 0)
                transfer->retryAfter = seconds;
        }
    }
    // Any other count would make libcurl abort the transfer.
    return size * count;
}

// The extra CA file a test may name is trusted beside the system's store.
CURLcode addExtraAuthority(CURL*, void* context, void*) {
    if (const char* extra = std::getenv("AIRCASK_EXTRA_CA_FILE"); extra && *extra)
        SSL_CTX_load_verify_locations(static_cast<SSL_CTX*>(context), extra, nullptr);
    return CURLE_OK;
}

// libcurl calls this repeatedly during a transfer, even when no data moves. A result of 1 ends it
// with CURLE_ABORTED_BY_CALLBACK, which fetch reports as cancelled.
int progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    const auto* transfer = static_cast<Transfer*>(user);
    return *transfer->cancelled && (*transfer->cancelled)() ? 1 : 0;
}

// Groups libcurl's codes by what a caller can tell the user. The write error from collect would
// fall to Other, so fetch looks at tooLarge before asking here.
FetchFailure failureOf(CURLcode result) {
    switch (result) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return FetchFailure::BadAddress;
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
        return FetchFailure::HostNotFound;
    case CURLE_COULDNT_CONNECT:
        return FetchFailure::Refused;
    case CURLE_OPERATION_TIMEDOUT:
        return FetchFailure::TimedOut;
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        return FetchFailure::Untrusted;
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_SHUTDOWN_FAILED:
    case CURLE_USE_SSL_FAILED:
        return FetchFailure::Secure;
    case CURLE_FILESIZE_EXCEEDED:
        return FetchFailure::TooLarge;
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
    case CURLE_GOT_NOTHING:
    case CURLE_PARTIAL_FILE:
        return FetchFailure::Broken;
    default:
        return FetchFailure::Other;
    }
}

} // namespace

// Ends in one of three ways: answered, cancelled, or failed with a reason and a text. Any HTTP
// status counts as answered, so a 404 is no failure here and callers must look at the status.
HttpResponse fetch(const HttpRequest& request) {
    HttpResponse response;
    auto parsed = Url::parse(request.url);
    if (!parsed || (parsed->scheme != "http" && parsed->scheme != "https")) {
        response.failure = FetchFailure::BadAddress;
        response.error = "Not an http or https address: " + request.url;
        return response;
    }
    globalInit();
    std::unique_ptr<CURL, EasyFree> curl(curl_easy_init());
    if (!curl) {
        response.failure = FetchFailure::Other;
        response.error = "The HTTP library could not start.";
        return response;
    }
    // The values follow the order of Transfer's fields; a field added in the middle must be added
    // here too.
    Transfer transfer{{}, request.limits.maxBytes, false, std::nullopt, &request.cancelled};
    // libcurl writes into this buffer during the transfer, so it must live as long as the handle
    // uses it. Zeroed, it shows afterwards whether a text was written.
    char problem[CURL_ERROR_SIZE] = {};
    CURL* c = curl.get();
    curl_easy_setopt(c, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(c, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_SSL_CTX_FUNCTION, &addExtraAuthority);
    // Redirects are followed by libcurl without passing the scheme check above, so they get the
    // same limit: an answer cannot lead to a file: address.
    curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(request.limits.connectTimeout.count()));
    // This limit covers the whole request, connecting and redirects included.
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(request.limits.totalTimeout.count()));
    curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L); // safe on worker threads
    curl_easy_setopt(c, CURLOPT_ERRORBUFFER, problem);
    curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, &collect);
    curl_easy_setopt(c, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(c, CURLOPT_HEADERFUNCTION, &header);
    curl_easy_setopt(c, CURLOPT_HEADERDATA, &transfer);
    // libcurl leaves progress calls off by default; they are turned on only when there is
    // something to ask.
    if (request.cancelled) {
        curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, &progress);
        curl_easy_setopt(c, CURLOPT_XFERINFODATA, &transfer);
    }
    if (!request.userAgent.empty())
        curl_easy_setopt(c, CURLOPT_USERAGENT, request.userAgent.c_str());
    const CURLcode result = curl_easy_perform(c);
    // Handled before the other errors, so that a cancelled request carries no failure reason or
    // text.
    if (result == CURLE_ABORTED_BY_CALLBACK) {
        response.cancelled = true;
        return response;
    }
    if (result != CURLE_OK) {
        // The buffer holds the more exact text, but libcurl does not fill it for every error.
        response.error = problem[0] ? problem : curl_easy_strerror(result);
        response.tooLarge = transfer.tooLarge;
        response.failure = transfer.tooLarge ? FetchFailure::TooLarge : failureOf(result);
        return response;
    }
    response.answered = true;
    // After redirects this is the status of the last answer.
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    response.body = std::move(transfer.body);
    response.retryAfter = transfer.retryAfter;
    return response;
}

std::optional<std::vector<std::uint8_t>> fetchBytes(const std::string& url, const FetchLimits& limits) {
    HttpRequest request;
    request.url = url;
    request.limits = limits;
    auto response = fetch(request);
    // Redirects have been followed by now, so any status outside 200 to 299 means there is no
    // content to give.
    if (!response.answered || response.status < 200 || response.status >= 300)
        return std::nullopt;
    return std::vector<std::uint8_t>(response.body.begin(), response.body.end());
}

// The bytes are taken over as they are, with no check or change of encoding.
std::optional<std::string> fetchText(const std::string& url, const FetchLimits& limits) {
    auto bytes = fetchBytes(url, limits);
    if (!bytes)
        return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

} // namespace platform
