#pragma once

#include "base/time.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace base {
class Clock;
}

namespace engine {

enum class HttpMethod { Get, Post };

/// One field of a multipart form; with a `fileName` it is an uploaded file.
struct FormPart {
    std::string name;
    std::string bytes;
    std::string fileName;
    std::string contentType;
};

struct HttpRequest {
    std::string url; ///< http or https
    HttpMethod method = HttpMethod::Get;
    std::string body;                 ///< A form, unless a header says otherwise.
    std::vector<FormPart> parts;      ///< Posted as multipart/form-data, in place of `body`.
    std::vector<std::string> headers; ///< "Name: value"
    std::string agent;

    /// The answer goes to this file, which appears only once it has come whole with status 200.
    std::string saveTo;

    /// The most bytes of the answer's body: a transfer that passes it fails as `TooLarge`. 0 is the engine's own limit,
    /// which is smaller for an answer kept in memory than for one saved to a file.
    std::int64_t maxBytes = 0;

    // On the engine's clock; 0 is no limit.
    base::Millis connectTimeout = 18s;
    base::Millis timeout = 0s;       ///< for the whole transfer
    base::Millis stallTimeout = 60s; ///< with no byte moving
};

enum class HttpError { None, Network, Timeout, Certificate, BadRequest, TooLarge, File, Aborted };

struct HttpResponse {
    HttpError error = HttpError::None;
    int status = 0;
    std::string body;
    std::string reason; ///< of the error, for the log

    bool ok() const { return error == HttpError::None && status == 200; }
};

struct HttpProgress {
    std::int64_t received = 0;
    std::int64_t total = 0; ///< 0 while it is not known
};

/// HTTP and HTTPS, with certificates checked. Callbacks run only inside poll(), and may start or drop transfers.
class HttpClient {
public:
    /// A transfer runs for as long as this is held. Dropping it cancels the transfer without an answer.
    using Transfer = std::shared_ptr<const void>;
    using OnDone = std::function<void(HttpResponse)>;
    using OnProgress = std::function<void(HttpProgress)>;

    explicit HttpClient(const base::Clock& clock);
    ~HttpClient();

    /// `onDone` is called exactly once, also for a request that could not be started.
    [[nodiscard]] Transfer start(HttpRequest request, OnDone onDone, OnProgress onProgress = {});

    /// Ends a running transfer early: it is answered at the next poll, with HttpError::Aborted.
    void abort(const Transfer& transfer);

    /// True when anything moved.
    bool poll();

    /// The transfers that are held and have not been answered.
    std::size_t inFlight() const;

private:
    struct Parts;

    std::unique_ptr<Parts> m_parts;
};

} // namespace engine
