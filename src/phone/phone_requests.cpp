/*
 * Carries out two requests that wait as records in the engine's stores: sending a crash dump and
 * fetching an image. Each reads an id, then the record kept under that id's key, and checks it
 * before starting an HTTP transfer that m_downloads holds under the same key. Refused or finished,
 * a request ends in a local finish, which writes the result to the stores from inside a native
 * answer and drops the transfer.
 */
#include "base/files.h"
#include "base/json.h"
#include "base/log.h"
#include "base/url.h"
#include "engine/bitmap.h"
#include "engine/io.h"
#include "phone/native_protocol.h"
#include "phone/phone.h"

#include <cstdlib>

namespace phone {

namespace {

// Text without a leading number reads as 0 and a negative one is raised to 0: "30000" gives 30000
// ms, "-5" and "abc" both give 0.
base::Millis timeoutOf(const std::string& text) {
    return base::Millis(std::max(0L, std::strtol(text.c_str(), nullptr, 10)));
}

/// The crash-report service's own code, 1001 for a dump that it kept; what it cannot read is a failed upload.
int serviceCode(const engine::HttpResponse& response) {
    // Tested before ok(), so that a timeout keeps its own code instead of becoming the general
    // failure.
    if (response.error == engine::HttpError::Timeout)
        return kDumpRequestTimedOut;
    if (!response.ok())
        return kDumpFailed;
    const base::Json record = base::Json::parse(response.body);
    const int code = record["code"].asInt();
    // Both ends of the range are included. A number outside it, such as 0, becomes kDumpFailed.
    return code >= kDumpUploaded && code <= kDumpAnswerTimedOut ? code : kDumpFailed;
}

} // namespace

void Phone::commonEvent() {
    // The store and the key in it share one name. A missing operation reads as empty text, which
    // starts nothing and is only logged.
    const std::string operation = m_engine.io().stores.getString(kCommonEvent, kCommonEvent).value_or("");
    if (operation == kUploadDumpFile)
        uploadDump();
    else
        base::log::info("phone: no common event {}", operation);
}

void Phone::uploadDump() {
    engine::Stores& stores = m_engine.io().stores;
    const int id = static_cast<int>(stores.getInt(kUploadDumpFile, "id").value_or(0));
    const std::string record = dumpRequestKey(id);
    const std::string url = stores.getString(record, "url").value_or("");
    const std::string path = stores.getString(record, "filePath").value_or("");
    const std::string appId = stores.getString(record, "appId").value_or("");
    // Holds copies of the id and the record's key, because it also runs after this method has
    // returned, when the transfer ends.
    const auto finish = [this, id, record](int code) {
        m_engine.io().native.answer(std::string(kUploadDumpAnswer), [this, id, record, code] {
            engine::Stores& stores = m_engine.io().stores;
            stores.setInt(kUploadDumpResponse, "id", id);
            stores.setInt(record, "code", code);
        });
        m_downloads.erase(record);
    };
    // Only a dump of the app's own folders leaves the phone.
    const bool ours = base::isInside(m_engine.io().paths.profile(), path);
    // A path outside the profile is never opened; it ends up without bytes, just like a file that
    // cannot be read, and both get kDumpBadParameters below.
    const auto bytes = ours ? base::readFile(path) : std::nullopt;
    if (!base::isWebUrl(url) || !bytes || appId.empty()) {
        finish(kDumpBadParameters);
        return;
    }
    std::vector<engine::FormPart> parts{{"appid", appId},
                                        {"dump", *bytes, base::fileName(path), "application/octet-stream"}};
    m_downloads[record] =
        m_engine.io().http.start({.url = url,
                                  .method = engine::HttpMethod::Post,
                                  .parts = std::move(parts),
                                  .timeout = timeoutOf(stores.getString(record, "timeout").value_or("0"))},
                                 [finish](const engine::HttpResponse& response) { finish(serviceCode(response)); });
}

void Phone::downloadImageFile() {
    engine::Stores& stores = m_engine.io().stores;
    const int id = static_cast<int>(stores.getInt(kImageRequestExecute, "id").value_or(0));
    const std::string record = imageRequestKey(id);
    const std::string url = stores.getString(record, "url").value_or("");
    const std::string folder = stores.getString(record, "folder").value_or("");
    const std::string name = stores.getString(record, "name").value_or("");
    const auto finish = [this, id, record](bool saved) {
        m_engine.io().native.answer(std::string(kImageAnswer), [this, id, record, saved] {
            engine::Stores& stores = m_engine.io().stores;
            stores.setInt(kImageResponse, "id", id);
            stores.setInt(record, "error", saved ? kImageSaved : kImageFailed);
        });
        m_downloads.erase(record);
    };
    const auto path = base::pathInside(m_engine.io().paths.folder(engine::Folder::User), base::joinPath(folder, name));
    // makeFolders stands last because the tests stop at the first refusal: a request without a
    // name or with a bad address leaves no folders behind.
    if (name.empty() || !path || !base::isWebUrl(url) || m_downloads.contains(record) ||
        !base::makeFolders(base::parentPath(*path))) {
        finish(false);
        return;
    }
    m_downloads[record] = m_engine.io().http.start(
        {.url = url, .saveTo = *path, .timeout = timeoutOf(stores.getString(record, "timeout").value_or("0"))},
        [finish, file = *path](const engine::HttpResponse& response) {
            // A good status is not enough, since an error page can arrive with 200 as well. The
            // saved file must also load as a bitmap, and one that does not is deleted so that it
            // cannot pass for the picture later.
            const bool whole = response.ok() && engine::Bitmap::load(file).has_value();
            if (response.ok() && !whole)
                base::removePath(file);
            finish(whole);
        });
}

} // namespace phone
