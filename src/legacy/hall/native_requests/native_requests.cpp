/*
 * Passes crash-dump uploads and image downloads to the phone's native layer through shared
 * dictionaries and named calls. A request gets its id from a book, and execute() writes its fields
 * into the record of that id before calling the native layer. The answer entries read an id back,
 * find the request in the book and hand it the result. NativeRequests holds both books and must
 * exist before a request is made; the requests refer to it weakly, so either side may go first.
 */
#include "legacy/hall/native_requests/native_requests.h"

#include "base/files.h"
#include "base/log.h"
#include "core/engine_io.h"
#include "core/system.h"
#include "hall/settings.h"
#include "phone/native_protocol.h"

namespace legacy {

namespace {

constexpr std::string_view kId = "id";
// Reported when the record holds no code, for uploads and downloads alike.
constexpr int kNoError = -1;

engine::Stores& stores() {
    return core::engineIo().stores;
}

engine::Native& native() {
    return core::engineIo().native;
}

std::string appIdText(const UploadDumpFile::AppId& appId) {
    if (const auto* text = std::get_if<std::string>(&appId))
        return *text;
    return std::to_string(std::get<std::int64_t>(appId));
}

/// An id written as the number 0 names no application; any text is the service's to judge.
bool namesNoApp(const UploadDumpFile::AppId& appId) {
    // Text gives a null pointer here, so even the text "0" passes as an application.
    const auto* number = std::get_if<std::int64_t>(&appId);
    return number && *number == 0;
}

} // namespace

NativeRequests::NativeRequests() {
    native().setEntry(std::string(phone::kUploadDumpAnswer), [this] { onUploadAnswer(); });
    native().setEntry(std::string(phone::kImageAnswer), [this] { onImageAnswer(); });
}

void NativeRequests::dtor() {
    // The entries capture a bare this, so they must be cleared before the object goes, or a later
    // answer would call into a dead object.
    native().setEntry(std::string(phone::kUploadDumpAnswer), nullptr);
    native().setEntry(std::string(phone::kImageAnswer), nullptr);
    Object::dtor();
}

void NativeRequests::onUploadAnswer() {
    // A missing id becomes 0, which no request has because the book counts from 1, so find()
    // returns null.
    const int id = static_cast<int>(stores().getInt(phone::kUploadDumpResponse, kId).value_or(0));
    if (UploadDumpFile* request = uploads.find(id))
        request->onAnswer(static_cast<int>(stores().getInt(phone::dumpRequestKey(id), "code").value_or(kNoError)));
    // The native layer keeps the dump until it is told it may go, whatever became of the upload.
    stores().setInt("system", "delete_dump", 0);
}

void NativeRequests::onImageAnswer() {
    const int id = static_cast<int>(stores().getInt(phone::kImageResponse, kId).value_or(0));
    const std::string record = phone::imageRequestKey(id);
    const int error = static_cast<int>(stores().getInt(record, "error").value_or(kNoError));
    const std::string folder = stores().getString(record, "folder").value_or("");
    const std::string name = stores().getString(record, "name").value_or("");
    // The answer has been copied into locals by now. Erasing here, whether or not the request
    // still lives, keeps a late answer from leaving its record behind.
    stores().erase(record);
    const DownloadImageFile* request = images.find(id);
    base::log::info("legacy: image download {} answered, request {}, {}{}, callback {}", id, request != nullptr, folder,
                    name, request && request->hasEvent());
    if (request)
        request->onAnswer(error, folder, name);
}

// value_or() evaluates its argument in either case, so the settings and the dump file are
// consulted even when the options give a url and a path. Without an appId the number 0 is stored,
// and execute() does nothing until setAppId() supplies another.
UploadDumpFile::UploadDumpFile(NativeRequests& requests, const Options& options)
    : m_requests(requests),
      m_requestID(requests.uploads.enter(*this)),
      m_requestUrl(options.url.value_or(defaultUrl())),
      m_filePath(options.filePath.value_or(defaultFilePath())),
      m_timeout(options.timeout.value_or(kDefaultTimeout)),
      m_appId(options.appId.value_or(std::int64_t{0})) {}

std::string UploadDumpFile::defaultUrl() {
    return hall::settings().crashReportHost + "/report3.php";
}

std::string UploadDumpFile::defaultFilePath() {
    // The engine leaves the dump of a crashed run in its log folder; a run that never crashed has none.
    const std::string path = base::joinPath(core::System::getStorageLogPath(), "crash.dmp");
    // The empty path is the sign by which execute() knows there is nothing to send.
    return base::fileExists(path) ? path : "";
}

void UploadDumpFile::execute(bool isWifi) {
    // A refused upload returns before it writes a record or calls the native layer, so the caller
    // gets no sign of it through the event.
    if (!isWifi || core::System::getPlatform() != engine::Platform::Android)
        return;
    if (namesNoApp(m_appId) || m_filePath.empty())
        return;
    const std::string record = phone::dumpRequestKey(m_requestID);
    stores().setString(record, "appId", appIdText(m_appId));
    stores().setString(record, "url", m_requestUrl);
    stores().setString(record, "filePath", m_filePath);
    stores().setString(record, "timeout", std::to_string(m_timeout));
    // The upload travels through the common event: one dictionary names the wanted request, the
    // next holds its id, and the id leads to the record above. All three must be written before
    // call().
    stores().setString(phone::kCommonEvent, phone::kCommonEvent, phone::kUploadDumpFile);
    stores().setInt(phone::kUploadDumpFile, kId, m_requestID);
    native().call(phone::kCommonEvent);
}

void UploadDumpFile::onAnswer(int code) {
    // Stored before the callback runs, so that getResponseCode() already answers inside it.
    m_responseCode = code;
    m_eventCallback(*this);
}

void UploadDumpFile::dtor() {
    stores().erase(phone::dumpRequestKey(m_requestID));
    // The book may have been destroyed before the request; then there is no entry left to remove.
    if (m_requests)
        m_requests->uploads.leave(m_requestID);
    m_requestID = 0;
    Object::dtor();
}

DownloadImageFile::DownloadImageFile(NativeRequests& requests, std::string url, std::string folder,
                                     std::string imageName, std::optional<int> timeout)
    : m_requests(requests),
      m_requestID(requests.images.enter(*this)),
      m_requestUrl(std::move(url)),
      m_folder(std::move(folder)),
      m_name(std::move(imageName)),
      m_timeout(timeout) {}

void DownloadImageFile::execute() {
    const std::string record = phone::imageRequestKey(m_requestID);
    // This dictionary is shared by all downloads and holds just the latest id; the fields
    // themselves go into a record of their own for each request.
    stores().setInt(phone::kImageRequestExecute, kId, m_requestID);
    stores().setString(record, "url", m_requestUrl);
    stores().setString(record, "folder", m_folder);
    stores().setString(record, "name", m_name);
    // An absent timeout is sent as empty text, although getTimeout() reports it as 0.
    stores().setString(record, "timeout", m_timeout ? std::to_string(*m_timeout) : "");
    native().call(phone::kDownloadImageFile);
}

void DownloadImageFile::onAnswer(int error, const std::string& folder, const std::string& name) const {
    if (m_eventCallback)
        m_eventCallback(error, folder, name);
}

void DownloadImageFile::dtor() {
    // Needed for a download that was never answered; after an answer the record is already gone.
    stores().erase(phone::imageRequestKey(m_requestID));
    if (m_requests)
        m_requests->images.leave(m_requestID);
    Object::dtor();
}

} // namespace legacy
