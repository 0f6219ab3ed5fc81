#include "engine/http_transfer.h"

#include "base/crypto.h"
#include "base/digest.h"
#include "base/files.h"
#include "base/strings.h"
#include "base/url.h"

#include <curl/curl.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <utility>

namespace engine {

namespace {

constexpr std::int64_t kMaxBodyInMemory = 16 << 20;
// The largest package that a game may ship; a server that streams on past it is not sending one.
constexpr std::int64_t kMaxDownload = std::int64_t{2} << 30;
constexpr long kMaxRedirects = 5;
constexpr long kReceiveBuffer = 256 << 10;

bool isLoopback(std::string_view url) {
    return std::ranges::any_of(std::array{"http://127.0.0.1:", "https://127.0.0.1:", "http://localhost:"},
                               [&](std::string_view start) { return url.starts_with(start); });
}

HttpError errorOf(CURLcode code) {
    switch (code) {
    case CURLE_OK:
        return HttpError::None;
    case CURLE_PEER_FAILED_VERIFICATION:
        return HttpError::Certificate;
    case CURLE_OPERATION_TIMEDOUT:
        return HttpError::Timeout;
    case CURLE_URL_MALFORMAT:
    case CURLE_UNSUPPORTED_PROTOCOL:
        return HttpError::BadRequest;
    default:
        return HttpError::Network;
    }
}

bool isOver(base::Millis limit, base::Millis passed) {
    return limit > 0ms && passed >= limit;
}

} // namespace

struct HttpTransfer::Curl {
    explicit Curl(CURLM* multi) : multi(multi) {}

    ~Curl() {
        curl_multi_remove_handle(multi, easy);
        curl_easy_cleanup(easy);
        curl_mime_free(form);
        curl_slist_free_all(headers);
    }

    void set(CURLoption option, auto value) const { curl_easy_setopt(easy, option, value); }

    template <class T>
    T info(CURLINFO what) const {
        T value{};
        curl_easy_getinfo(easy, what, &value);
        return value;
    }

    CURLM* multi;
    CURL* easy = curl_easy_init();
    curl_mime* form = nullptr;
    curl_slist* headers = nullptr;
};

HttpTransfer::HttpTransfer(void* multi, HttpRequest request, base::Millis now, CurlSockets* sockets)
    : m_request(std::move(request)),
      m_curl(std::make_unique<Curl>(multi)),
      m_started(now),
      m_lastActive(now),
      m_sockets(sockets) {
    start();
}

HttpTransfer::~HttpTransfer() {
    if (!m_draft.empty())
        base::removePath(m_draft);
}

void HttpTransfer::start() {
    if (!base::isWebUrl(m_request.url))
        return fail(HttpError::BadRequest, "not an http or https address");
    if (!setHeaders())
        return fail(HttpError::BadRequest, "a header holds a line break");
    if (!m_request.saveTo.empty()) {
        // A name of its own, since a cancelled download of the same file may not have been cleared away yet.
        m_draft = m_request.saveTo + "." + base::toHex(base::secureRandomBytes(4)) + ".part";
        if (!base::appendToFile(m_draft, ""))
            return fail(HttpError::File, "cannot write " + m_request.saveTo);
    }
    setRoute();
    setBody();
    setCallbacks();
    if (const CURLMcode code = curl_multi_add_handle(m_curl->multi, m_curl->easy))
        fail(HttpError::Network, curl_multi_strerror(code));
}

void HttpTransfer::setRoute() {
    const bool secure = base::toLower(m_request.url).starts_with("https:");
    m_curl->set(CURLOPT_URL, m_request.url.c_str());
    m_curl->set(CURLOPT_PROTOCOLS_STR, "http,https");
    m_curl->set(CURLOPT_REDIR_PROTOCOLS_STR, secure ? "https" : "http,https");
    m_curl->set(CURLOPT_FOLLOWLOCATION, 1L);
    m_curl->set(CURLOPT_MAXREDIRS, kMaxRedirects);
    m_curl->set(CURLOPT_NOSIGNAL, 1L);
    m_curl->set(CURLOPT_BUFFERSIZE, kReceiveBuffer);
    // A cancelled transfer must not make the frame wait for its host's name to resolve.
    m_curl->set(CURLOPT_QUICK_EXIT, 1L);
    if (isLoopback(m_request.url))
        m_curl->set(CURLOPT_PROXY, "");
}

bool HttpTransfer::setHeaders() {
    std::vector<std::string> lines = m_request.headers;
    if (!m_request.agent.empty())
        lines.push_back("User-Agent: " + m_request.agent);
    // Waiting for "100 Continue" would run on libcurl's own clock.
    lines.emplace_back("Expect:");
    for (const std::string& line : lines) {
        if (line.find_first_of("\r\n") != std::string::npos)
            return false;
        m_curl->headers = curl_slist_append(m_curl->headers, line.c_str());
    }
    m_curl->set(CURLOPT_HTTPHEADER, m_curl->headers);
    return true;
}

void HttpTransfer::setBody() {
    if (!m_request.parts.empty()) {
        m_curl->form = curl_mime_init(m_curl->easy);
        for (const FormPart& part : m_request.parts) {
            curl_mimepart* field = curl_mime_addpart(m_curl->form);
            curl_mime_name(field, part.name.c_str());
            curl_mime_data(field, part.bytes.data(), part.bytes.size());
            curl_mime_filename(field, part.fileName.empty() ? nullptr : part.fileName.c_str());
            curl_mime_type(field, part.contentType.empty() ? nullptr : part.contentType.c_str());
        }
        m_curl->set(CURLOPT_MIMEPOST, m_curl->form);
    } else if (m_request.method == HttpMethod::Post) {
        m_curl->set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(m_request.body.size()));
        m_curl->set(CURLOPT_POSTFIELDS, m_request.body.data());
    }
}

void HttpTransfer::setCallbacks() {
    if (m_sockets) {
        // A connection outlives its transfer in libcurl's cache, and keeps these to the end.
        const curl_opensocket_callback onOpen = [](void* book, curlsocktype, curl_sockaddr* address) {
            const int made = socket(address->family, address->socktype | SOCK_CLOEXEC, address->protocol);
            if (made < 0)
                return CURL_SOCKET_BAD;
            static_cast<CurlSockets*>(book)->open.insert(made);
            return made;
        };
        const curl_closesocket_callback onClose = [](void* book, curl_socket_t socket) {
            static_cast<CurlSockets*>(book)->open.erase(socket);
            static_cast<CurlSockets*>(book)->kept.erase(socket);
            return close(socket);
        };
        m_curl->set(CURLOPT_OPENSOCKETFUNCTION, onOpen);
        m_curl->set(CURLOPT_OPENSOCKETDATA, m_sockets);
        m_curl->set(CURLOPT_CLOSESOCKETFUNCTION, onClose);
        m_curl->set(CURLOPT_CLOSESOCKETDATA, m_sockets);
    }
    m_curl->set(CURLOPT_PRIVATE, this);
    m_curl->set(CURLOPT_WRITEDATA, this);
    m_curl->set(CURLOPT_PREREQDATA, this);
    const curl_write_callback onBytes = [](char* bytes, std::size_t, std::size_t size, void* self) -> std::size_t {
        return static_cast<HttpTransfer*>(self)->receive({bytes, size}) ? size : CURL_WRITEFUNC_ERROR;
    };
    const curl_prereq_callback onConnected = [](void* self, char*, char*, int, int) {
        static_cast<HttpTransfer*>(self)->m_connected = true;
        return CURL_PREREQFUNC_OK;
    };
    m_curl->set(CURLOPT_WRITEFUNCTION, onBytes);
    m_curl->set(CURLOPT_PREREQFUNCTION, onConnected);
}

bool HttpTransfer::receive(std::string_view bytes) {
    const std::int64_t ownLimit = m_draft.empty() ? kMaxBodyInMemory : kMaxDownload;
    const std::int64_t limit = m_request.maxBytes > 0 ? std::min(m_request.maxBytes, ownLimit) : ownLimit;
    m_received += static_cast<std::int64_t>(bytes.size());
    if (m_received > limit)
        fail(HttpError::TooLarge, fmt::format("the answer passes {} bytes", limit));
    else if (m_draft.empty())
        m_body += bytes;
    else if (!base::appendToFile(m_draft, bytes))
        fail(HttpError::File, "cannot write " + m_request.saveTo);
    return !m_response;
}

void HttpTransfer::collectFinished(void* multi) {
    int left = 0;
    while (const CURLMsg* message = curl_multi_info_read(multi, &left)) {
        void* self = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &self);
        static_cast<HttpTransfer*>(self)->onCurlDone(message->data.result);
    }
}

void HttpTransfer::onCurlDone(int code) {
    if (const auto result = static_cast<CURLcode>(code); result != CURLE_OK)
        fail(errorOf(result), curl_easy_strerror(result));
    if (const auto kept = m_curl->info<curl_socket_t>(CURLINFO_ACTIVESOCKET); kept != CURL_SOCKET_BAD)
        m_keptConnection = kept;
    if (!m_response)
        m_response = {.status = static_cast<int>(m_curl->info<long>(CURLINFO_RESPONSE_CODE)),
                      .body = std::move(m_body)};
}

bool HttpTransfer::watch(base::Millis now) {
    const std::int64_t activity = m_connected + m_curl->info<long>(CURLINFO_HEADER_SIZE) + progress().received +
                                  m_curl->info<curl_off_t>(CURLINFO_SIZE_UPLOAD_T);
    const bool gotOn = std::exchange(m_activity, activity) != activity;
    if (gotOn)
        m_lastActive = now;
    if (isOver(m_request.timeout, now - m_started) || isOver(m_request.stallTimeout, now - m_lastActive) ||
        (!m_connected && isOver(m_request.connectTimeout, now - m_started)))
        fail(HttpError::Timeout, "timed out");
    return gotOn;
}

HttpProgress HttpTransfer::progress() const {
    return {m_curl->info<curl_off_t>(CURLINFO_SIZE_DOWNLOAD_T),
            std::max<curl_off_t>(m_curl->info<curl_off_t>(CURLINFO_CONTENT_LENGTH_DOWNLOAD_T), 0)};
}

HttpResponse HttpTransfer::conclude() {
    if (!m_draft.empty() && !m_response->ok())
        base::removePath(std::exchange(m_draft, {}));
    if (m_response->ok() && !m_draft.empty() && !base::movePath(m_draft, m_request.saveTo))
        return {.error = HttpError::File, .reason = "cannot write " + m_request.saveTo};
    return std::move(*m_response);
}

void HttpTransfer::fail(HttpError error, std::string reason) {
    if (!m_response)
        m_response = {.error = error, .reason = std::move(reason)};
}

} // namespace engine
