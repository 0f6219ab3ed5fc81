#pragma once

#include "base/json.h"
#include "core/callback.h"
#include "core/events.h"
#include "core/service.h"

#include <map>
#include <memory>
#include <string>

namespace hall {

/// Downloads through the phone, each routed back to its caller by tag, and picture downloads one after another.
class Update : public core::Object {
public:
    /// Told every answer of its download: status 2 with `progress`, then exactly one of 1 (done) or 0 (failed).
    using Answer = core::Callback<void(const base::Json& answer)>;
    using ImageDone = core::Callback<void(int stat, const std::string& folder, const std::string& name)>;

    Update();

    /// True when the same address was already downloading: its later answers go to this callback instead. A `size`
    /// announced for the file fails the download once it passes that.
    bool download(const std::string& type, const std::string& url, const std::string& saveFile, Answer callback,
                  const std::string& basePath = {}, const std::string& folder = {}, std::int64_t size = 0);

    void downloadImage(const std::string& url, const std::string& folder, const std::string& name, ImageDone done);

private:
    struct Pending {
        Answer callback;
        std::string url;
    };
    struct ImageTask {
        base::Json task;
        ImageDone done;
    };

    bool onNativeCallBack(const core::Event::Call& answer);
    void onDownloadUpdate(const base::Json& answer);
    void onDownloadImage(const base::Json& answer);
    void sendNextImage();

    std::map<std::string, Pending> m_callback;
    int m_tag = 0;
    std::map<int, ImageTask> m_imgQueue;
    int m_imgQueueId = 0;
    std::optional<int> m_runningImage;
    std::shared_ptr<const void> m_fetching; ///< the desktop's own picture download
};

/// Unpacks kept archives into the update folder through the phone.
class Zip : public core::Object {
public:
    /// Told the one answer that ends the unpacking, whose `status` is 1 (done) or 0 (failed).
    using Answer = core::Callback<void(const base::Json& answer)>;

    Zip();

    void unzip(const std::string& type, const std::string& file, const std::string& unzipPath, Answer callback);

private:
    bool onNativeCallBack(const core::Event::Call& answer);

    std::map<std::string, Answer> m_callback;
    int m_tag = 0;
};

inline Update& MyUpdate() {
    return core::service<Update>();
}

inline Zip& MyUnzip() {
    return core::service<Zip>();
}

} // namespace hall
