#include "hall/update/update.h"

#include "core/engine_io.h"
#include "core/event_dispatcher.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "engine/pictures.h"
#include "hall/bridge/native_event.h"
#include "hall/data/images.h"
#include "phone/native_protocol.h"

namespace hall {

using base::Json;
using namespace phone;

namespace {

bool isFinal(int status) {
    return status == kTaskDone || status == kTaskFailed;
}

int statusOf(const Json& answer) {
    return answer["status"].asInt(kTaskFailed);
}

} // namespace

Update::Update() {
    core::listen<core::Event::Call>(*this,
                                    [this](const core::Event::Call& answer) { return onNativeCallBack(answer); });
    core::listen<message::DownloadImage>(*this, [this](const message::DownloadImage& asked) {
        downloadImage(
            asked.url, asked.folder, asked.name,
            {*this, [done = asked.done](int stat, const std::string&, const std::string&) { done(stat == 1); }});
    });
}

bool Update::download(const std::string& type, const std::string& url, const std::string& saveFile, Answer callback,
                      const std::string& basePath, const std::string& folder, std::int64_t size) {
    for (auto& [tag, pending] : m_callback) {
        if (pending.url == url) {
            pending.callback = std::move(callback);
            return true;
        }
    }
    const std::string tag = "t" + std::to_string(++m_tag);
    m_callback[tag] = {callback, url};
    Json parameter{{"file", saveFile}, {"type", type}, {"url", url}, {"tag", tag}};
    if (!basePath.empty() || !folder.empty())
        parameter.set("basePath", basePath).set("folder", folder);
    if (size > 0)
        parameter.set("size", size);
    nativeEvent().downloadFile(parameter);
    callback(Json{{"status", kTaskWorking}, {"progress", 0}});
    return false;
}

bool Update::onNativeCallBack(const core::Event::Call& answer) {
    if (!answer.data)
        return false;
    if (answer.key == kDownloadUpdate)
        onDownloadUpdate(*answer.data);
    else if (answer.key == kDownloadImage)
        onDownloadImage(*answer.data);
    return false;
}

void Update::onDownloadUpdate(const Json& answer) {
    const auto entry = m_callback.find(answer["tag"].asText());
    if (entry == m_callback.end())
        return;
    const Answer callback = entry->second.callback;
    if (isFinal(statusOf(answer)))
        m_callback.erase(entry);
    callback(answer);
}

void Update::downloadImage(const std::string& url, const std::string& folder, const std::string& name, ImageDone done) {
    const int id = ++m_imgQueueId;
    m_imgQueue[id] = {Json{{"id", id}, {"url", url}, {"folder", folder}, {"name", name}}, std::move(done)};
    if (!m_runningImage)
        sendNextImage();
}

void Update::onDownloadImage(const Json& answer) {
    const std::optional<int> id = answer["id"].toInt();
    // An answer that names no task still ends the one in hand, as failed, or the queue would wait for good.
    const std::optional<int> ended = id ? id : m_runningImage;
    const auto task = ended ? m_imgQueue.find(*ended) : m_imgQueue.end();
    if (task == m_imgQueue.end())
        return;
    const ImageTask finished = std::move(task->second);
    m_imgQueue.erase(task);
    if (m_runningImage == ended)
        m_runningImage.reset();
    if (id)
        finished.done(answer["stat"].asInt(), answer["folder"].asText(), answer["name"].asText());
    else
        finished.done(0, finished.task["folder"].asText(), finished.task["name"].asText());
    if (!m_runningImage)
        sendNextImage();
}

void Update::sendNextImage() {
    if (m_imgQueue.empty())
        return;
    // The oldest waiting task goes next.
    m_runningImage = m_imgQueue.begin()->first;
    const Json& task = m_imgQueue.begin()->second.task;
    if (core::runtime().engine().platform() != engine::Platform::Desktop) {
        nativeEvent().downloadImage(task);
        return;
    }
    // The desktop has no phone to download for it: it fetches the picture itself and answers as a phone would.
    const auto answer = [id = task["id"], folder = task["folder"].asText(), name = task["name"].asText()](bool saved) {
        core::dispatch(
            core::Event::Call{std::string(kDownloadImage),
                              Json{{"stat", saved ? 1 : 0}, {"folder", folder}, {"name", name}, {"id", id}}});
    };
    // A task that fails at once has been answered, and the next one may be on its way already.
    if (auto transfer = engine::fetchPicture(core::engineIo().http, core::engineIo().paths, task["url"].asText(),
                                             task["folder"].asText() + task["name"].asText(), answer))
        m_fetching = std::move(transfer);
}

Zip::Zip() {
    core::listen<core::Event::Call>(*this,
                                    [this](const core::Event::Call& answer) { return onNativeCallBack(answer); });
}

void Zip::unzip(const std::string& type, const std::string& file, const std::string& unzipPath, Answer callback) {
    const std::string tag = "t" + std::to_string(++m_tag);
    m_callback[tag] = std::move(callback);
    nativeEvent().unzip(Json{{"file", file}, {"type", type}, {"path", unzipPath}, {"tag", tag}});
}

bool Zip::onNativeCallBack(const core::Event::Call& answer) {
    if (answer.key != kUnzip || !answer.data)
        return false;
    const auto entry = m_callback.find((*answer.data)["tag"].asText());
    // "Still working" is no outcome: the callers hear only the end.
    if (entry == m_callback.end() || !isFinal(statusOf(*answer.data)))
        return false;
    const Answer callback = entry->second;
    m_callback.erase(entry);
    callback(*answer.data);
    return false;
}

} // namespace hall
