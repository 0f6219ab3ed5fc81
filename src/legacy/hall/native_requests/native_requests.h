#pragma once

#include "core/callback.h"
#include "core/object.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>

namespace legacy {

/// The ids of one kind of native request, and the requests that live under them. Ids count from 1 and are never given
/// twice in a run; a request leaves the book when it is destroyed, so a late answer finds nobody.
template <class Request>
class RequestBook {
public:
    int enter(Request& request) {
        m_requests[++m_lastId] = request;
        return m_lastId;
    }

    void leave(int id) { m_requests.erase(id); }

    Request* find(int id) const {
        const auto found = m_requests.find(id);
        return found == m_requests.end() ? nullptr : found->second.get();
    }

    std::size_t size() const { return m_requests.size(); }

private:
    int m_lastId = 0;
    std::map<int, core::Weak<Request>> m_requests;
};

class UploadDumpFile;
class DownloadImageFile;

/// The native layer's answer entries of the crash-dump upload and the image download, with their books. While it lives
/// the native layer's answers reach the requests made with it.
class NativeRequests : public core::Object {
public:
    NativeRequests();

    RequestBook<UploadDumpFile> uploads;
    RequestBook<DownloadImageFile> images;

private:
    void dtor() override;
    void onUploadAnswer();
    void onImageAnswer();
};

/// Asks the native layer to send the engine's crash dump to the crash-report service, on Android over Wi-Fi only.
///
/// The dump's dictionary "dumpfile_request_<id>" lives as long as the request: the native layer leaves the service's
/// answer code in it.
class UploadDumpFile : public core::Object {
public:
    /// The service files a dump under it. Text is handed on as it stands; only the number 0 counts as none.
    using AppId = std::variant<std::int64_t, std::string>;
    using Done = core::Callback<void(UploadDumpFile& request)>;

    static constexpr int kDefaultTimeout = 5000;
    static constexpr int kNoCode = -1;

    struct Options {
        std::optional<AppId> appId{};
        std::optional<std::string> url{};
        std::optional<int> timeout{};
        std::optional<std::string> filePath{};
    };

    explicit UploadDumpFile(NativeRequests& requests) : UploadDumpFile(requests, Options()) {}
    UploadDumpFile(NativeRequests& requests, const Options& options);

    /// Starts the upload; nothing happens off Android, off Wi-Fi, without an application id or without a dump.
    void execute(bool isWifi);

    /// The answer calls it with this request.
    void setEvent(Done done) { m_eventCallback = std::move(done); }

    int getRequestId() const { return m_requestID; }
    std::optional<int> getResponseCode() const { return m_responseCode; }
    int getTimeout() const { return m_timeout; }
    void setTimeout(int timeout) { m_timeout = timeout; }
    const std::string& getFilePath() const { return m_filePath; }
    void setFilePath(std::string path) { m_filePath = std::move(path); }
    const std::string& getUrl() const { return m_requestUrl; }
    void setUrl(std::string url) { m_requestUrl = std::move(url); }
    const AppId& getAppId() const { return m_appId; }
    void setAppId(AppId appId) { m_appId = std::move(appId); }

    /// The answer of the native layer: reads the code from the request's dictionary and tells the callback.
    void onAnswer(int code);

    /// The crash-report service of this build.
    static std::string defaultUrl();

    /// The engine's dump file, or "" when it wrote none.
    static std::string defaultFilePath();

private:
    void dtor() override;

    core::Weak<NativeRequests> m_requests;
    int m_requestID = 0;
    std::string m_requestUrl;
    std::string m_filePath;
    int m_timeout = kDefaultTimeout;
    AppId m_appId = std::int64_t{0};
    Done m_eventCallback;
    std::optional<int> m_responseCode;
};

/// Asks the native layer to download an image from a web address into a folder, under a name.
class DownloadImageFile : public core::Object {
public:
    using Done = std::function<void(int error, const std::string& folder, const std::string& name)>;

    DownloadImageFile(NativeRequests& requests, std::string url, std::string folder, std::string imageName,
                      std::optional<int> timeout = {});

    void execute();
    void setEvent(Done done) { m_eventCallback = std::move(done); }

    int getRequestId() const { return m_requestID; }
    int getTimeout() const { return m_timeout.value_or(0); }
    bool hasEvent() const { return static_cast<bool>(m_eventCallback); }
    void onAnswer(int error, const std::string& folder, const std::string& name) const;

private:
    void dtor() override;

    core::Weak<NativeRequests> m_requests;
    int m_requestID = 0;
    std::string m_requestUrl;
    std::string m_folder;
    std::string m_name;
    std::optional<int> m_timeout;
    Done m_eventCallback;
};

} // namespace legacy
