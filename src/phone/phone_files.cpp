/*
 * Serves the hall's file, update and download calls from the profile's folders. Archive names pass
 * through archivePath, which confines them to one folder, before a download, checksum, deletion or
 * unpacking uses them. Running transfers share m_downloads, keyed by tag; with a download speed
 * set, an update archive's progress is also held in m_paced, and a poller tells it at that speed.
 * Archives are unpacked into the update folder, and updateGameFinish then drops the backup or puts
 * it back, so backupScripts has to run before the unpacking for a rollback to restore the earlier
 * state.
 */
#include "base/digest.h"
#include "base/files.h"
#include "base/log.h"
#include "base/url.h"
#include "base/zip.h"
#include "engine/io.h"
#include "engine/pictures.h"
#include "phone/native_protocol.h"
#include "phone/phone.h"

#include <algorithm>
#include <vector>

namespace phone {

namespace {

/// iOS names its kept archives by this folder; the desktop keeps them all in one place.
constexpr std::string_view kIosArchivePrefix = "/update/";

/// A kept archive has a plain name of its own, never a path.
bool isArchiveName(std::string_view name) {
    return base::isSafeRelativePath(name) && name.find('/') == std::string_view::npos;
}

int percentOf(const engine::HttpProgress& progress) {
    // Multiplying before dividing keeps the integer result useful: 512 of 2,048 bytes gives 51,200
    // / 2,048 = 25. A total of 0 or less gives 0 instead of a division by zero.
    return progress.total > 0 ? static_cast<int>(progress.received * 100 / progress.total) : 0;
}

} // namespace

std::string Phone::archiveFolder() const {
    return base::joinPath(m_engine.io().paths.profile(), "archives");
}

std::string Phone::backupFolder() const {
    return base::joinPath(m_engine.io().paths.profile(), "update_backup");
}

std::optional<std::string> Phone::archivePath(std::string_view file) const {
    // The prefix goes before the check, or its slashes would fail it: "/update/hall.zip" becomes
    // "hall.zip" and passes, while "/update/a/b.zip" leaves "a/b.zip" and gives nothing.
    if (file.starts_with(kIosArchivePrefix))
        file.remove_prefix(kIosArchivePrefix.size());
    if (!isArchiveName(file))
        return std::nullopt;
    return base::joinPath(archiveFolder(), file);
}

void Phone::fileExists(const std::string& key, const base::Json& parameter) {
    // The app's storage is what it downloaded and what it was installed with, as pictures are looked up.
    const bool found =
        engine::hasPicture(m_engine.io().paths, parameter["folder"].asText() + parameter["path"].asText());
    setResult(key, found ? 1 : 0);
}

void Phone::deleteFile(const std::string& /*key*/, const base::Json& parameter) {
    const std::string type = parameter["type"].asText();
    if (type == "update") {
        const std::string folder = m_engine.io().paths.folder(engine::Folder::Update);
        base::removePath(folder);
        base::makeFolders(folder);
    } else if (const auto path = archivePath(parameter["file"].asText()); type == "updateZip" && path) {
        base::removePath(*path);
    }
}

void Phone::fileMd5(const std::string& key, const base::Json& parameter) {
    const auto path = archivePath(parameter["file"].asText());
    setResult(key, path ? base::md5OfFile(*path).value_or("") : "");
}

void Phone::updateFiles(const std::string& key, const base::Json& /*parameter*/) {
    std::string names;
    for (const std::string& file : base::listFiles(archiveFolder())) {
        // Each name is followed by a comma, the last one too: two archives give "a.zip,b.zip,",
        // and an empty folder gives the empty text.
        if (isArchiveName(file) && file.ends_with(".zip"))
            names += file + ",";
    }
    setResult(key, names);
}

void Phone::backupScripts(const std::string& key, const base::Json& /*parameter*/) {
    // The old backup goes first, so that files deleted since then do not survive in the new copy.
    base::removePath(backupFolder());
    m_backedUp = base::copyPath(m_engine.io().paths.folder(engine::Folder::Update), backupFolder());
    setResult(key, m_backedUp ? 1 : 0);
}

void Phone::updateGameFinish(const std::string& key, const base::Json& parameter) {
    const std::string update = m_engine.io().paths.folder(engine::Folder::Update);
    // Only a backup of this run is the state before its updates; without one there is nothing to go back to.
    if (parameter["result"].asInt(1) == 0 && m_backedUp) {
        // Files that the failed update added would otherwise stay, so the folder is removed before
        // the backup takes its place.
        base::removePath(update);
        base::movePath(backupFolder(), update);
        base::log::info("phone: the update folder is back as it was before this run's updates");
    } else {
        base::removePath(backupFolder());
    }
    // Either branch has used up the backup, so a repeated call with result 0 finds nothing to
    // restore until backupScripts runs again.
    m_backedUp = false;
    setResult(key, 1);
}

void Phone::endDownload(const std::string& tag, base::Json body) {
    body.set("tag", tag);
    answer(std::string(kDownloadFile), body);
    m_downloads.erase(tag);
}

void Phone::downloadFile(const std::string& /*key*/, const base::Json& parameter) {
    const std::string tag = parameter["tag"].asText();
    const std::string url = parameter["url"].asText();
    const auto path = archivePath(parameter["file"].asText());
    if (!path || !base::isWebUrl(url) || m_downloads.contains(tag) || m_paced.contains(tag) ||
        !base::makeFolders(archiveFolder())) {
        endDownload(tag, {{"status", kTaskFailed}});
        return;
    }
    // The size that the update's check announced: a server that sends more is not sending that file.
    const std::int64_t size = std::max<std::int64_t>(parameter["size"].asInt64(), 0);
    const bool paced = m_app.device.downloadSpeed > 0;
    if (paced) {
        // The entry must exist before the transfer starts, as both callbacks below look it up. One
        // poller serves all paced downloads; it is added with the first and kept for later ones.
        m_paced[tag] = {.started = m_engine.now(), .total = size};
        if (!m_pacer)
            m_pacer = m_engine.addPoller([this] { return paceDownloads(); });
    }
    const base::Json place{
        {"basePath", parameter["basePath"]}, {"folder", parameter["folder"]}, {"file", parameter["file"]}};
    const auto done = [this, tag, place, paced, path = *path](const engine::HttpResponse& response) {
        if (!response.ok())
            base::log::info("phone: download {} failed: {}", tag, response.reason);
        base::Json body = place;
        body.set("status", response.ok() ? kTaskDone : kTaskFailed);
        if (response.ok())
            body.set("path", path).set("progress", 100);
        const auto waiting = m_paced.find(tag);
        // Three cases end at once: no pacing, a failed transfer, or an entry that is gone. The
        // entry is erased before the answer so that the poller has nothing left to tell for this
        // tag.
        if (!paced || !response.ok() || waiting == m_paced.end()) {
            m_paced.erase(tag);
            endDownload(tag, std::move(body));
            return;
        }
        // The whole file is here; the player sees it arrive at the network's speed.
        PacedDownload& download = waiting->second;
        // The last progress report may lag behind the finished file, so received is raised to the
        // total: 900 of 1,000 becomes 1,000 of 1,000. The poller then has the full amount to let
        // through.
        download.total = std::max(download.total, download.received);
        download.received = download.total;
        download.end = std::move(body);
        // The transfer is over, but the tag stays in m_paced until paceDownloads tells the end, so
        // the same tag is still refused meanwhile.
        m_downloads.erase(tag);
    };
    const auto progress = [this, tag, paced](const engine::HttpProgress& moved) {
        if (!paced) {
            answer(std::string(kDownloadFile), {{"status", kTaskWorking},
                                                {"tag", tag},
                                                {"progress", percentOf(moved)},
                                                {"downSize", moved.received},
                                                {"totalSize", moved.total}});
            return;
        }
        if (const auto waiting = m_paced.find(tag); waiting != m_paced.end()) {
            waiting->second.received = moved.received;
            waiting->second.total = std::max(waiting->second.total, moved.total);
        }
    };
    m_downloads[tag] = m_engine.io().http.start({.url = url, .saveTo = *path, .maxBytes = size}, done, progress);
}

bool Phone::paceDownloads() {
    if (m_paced.empty())
        return false;
    const std::int64_t speed = m_app.device.downloadSpeed;
    // Told after the walk: an answer may start or end another download.
    std::vector<base::Json> answers;
    for (auto entry = m_paced.begin(); entry != m_paced.end();) {
        auto& [tag, download] = *entry;
        // Elapsed milliseconds times bytes a second, over 1,000, gives the bytes the network would
        // have brought: 2,500 ms at 100,000 gives 250,000. The smaller of that and the bytes
        // really received is told, so progress does not run ahead of the transfer.
        const std::int64_t allowed = (m_engine.now() - download.started).count() * speed / 1'000;
        const std::int64_t carried = std::min(download.received, allowed);
        if (download.end && carried >= download.received) {
            answers.push_back(std::move(*download.end));
            // The name tag refers to the key inside the map entry, so it must go into the answer
            // before erase destroys it. The iterator that erase returns is already the next entry,
            // hence the continue past the increment.
            answers.back().set("tag", tag);
            entry = m_paced.erase(entry);
            continue;
        }
        const int percent = download.total > 0 ? static_cast<int>(carried * 100 / download.total) : 0;
        // A percentage is told once, when it has grown. Since told starts at 0, 0 percent is not
        // reported, and a long gap between frames may jump from 3 to 7.
        if (percent > download.told) {
            download.told = percent;
            answers.push_back({{"status", kTaskWorking},
                               {"tag", tag},
                               {"progress", percent},
                               {"downSize", carried},
                               {"totalSize", download.total}});
        }
        ++entry;
    }
    for (const base::Json& body : answers)
        answer(std::string(kDownloadFile), body);
    return !answers.empty();
}

void Phone::unzip(const std::string& /*key*/, const base::Json& parameter) {
    const std::string tag = parameter["tag"].asText();
    const auto archive = archivePath(parameter["file"].asText());
    // Only type "update" with an empty path is unpacked; another target ends as failed in the
    // deferred step below.
    const bool intoUpdates = parameter["type"].asText() == "update" && parameter["path"].asText().empty();
    answer(std::string(kUnzip), {{"status", kTaskWorking}, {"tag", tag}});
    // Unpacked between frames, so that the answer comes after this call has returned, as a phone's would.
    m_engine.io().native.answer(engine::Native::kAnswerEntry, [this, tag, archive, intoUpdates] {
        base::zip::UnpackResult result;
        if (archive && intoUpdates)
            result = base::zip::unpack(*archive, m_engine.io().paths.folder(engine::Folder::Update));
        else
            result.error = "not an archive of the update folder";
        if (!result)
            base::log::info("phone: unpacking {} failed: {}", tag, result.error);
        // This already runs as the answer, so it writes the stores directly; calling answer here
        // would queue another one.
        writeAnswer(std::string(kUnzip), base::Json{{"status", result ? kTaskDone : kTaskFailed}, {"tag", tag}}.dump());
    });
}

void Phone::unzipGame(const std::string& key, const base::Json& parameter) {
    const std::string file = parameter["file"].asText();
    const auto archive = archivePath(file);
    // Unlike in unzip, the unpacking happens inside the call, and the reply names the file instead
    // of a tag.
    base::zip::UnpackResult result;
    if (archive)
        result = base::zip::unpack(*archive, m_engine.io().paths.folder(engine::Folder::Update));
    else
        result.error = "not a kept archive";
    if (!result)
        base::log::info("phone: unpacking {} failed: {}", file, result.error);
    answer(key, {{"status", result ? kTaskDone : kTaskFailed}, {"file", file}});
}

void Phone::renameImage(const std::string& key, const base::Json& parameter) {
    const std::string user = m_engine.io().paths.folder(engine::Folder::User);
    const auto from = base::pathInside(user, parameter["oldName"].asText());
    const auto to = base::pathInside(user, parameter["newName"].asText());
    // Both names come from the hall's callers: neither may lead out of the player's own folder.
    const bool renamed = from && to && base::fileExists(*from) && base::movePath(*from, *to);
    answer(key, {{"status", renamed ? 1 : 0}, {"url", parameter["url"]}});
}

void Phone::downloadImage(const std::string& /*key*/, const base::Json& parameter) {
    const base::Json& id = parameter["id"];
    const std::string folder = parameter["folder"].asText();
    const std::string name = parameter["name"].asText();
    const std::string url = parameter["url"].asText();
    // The prefix marks picture entries in the map shared with the other downloads: an id of 7
    // gives "image7".
    const std::string tag = "image" + id.dump();
    const auto finish = [this, id, folder, name, tag](bool saved) {
        answer(std::string(kDownloadImage), {{"stat", saved ? 1 : 0}, {"folder", folder}, {"name", name}, {"id", id}});
        m_downloads.erase(tag);
    };
    if (m_downloads.contains(tag)) {
        finish(false);
        return;
    }
    if (auto transfer = engine::fetchPicture(m_engine.io().http, m_engine.io().paths, url, folder + name, finish))
        m_downloads[tag] = std::move(transfer);
}

void Phone::readUrl() {
    engine::Stores& stores = m_engine.io().stores;
    const int id = static_cast<int>(stores.getInt(kRequestExecute, "id").value_or(0));
    const std::string record = requestKey(id);
    const std::string url = stores.getString(record, "url").value_or("");
    // The timeout is stored as text: "3000" gives 3,000 ms, text that is not a number gives 0, and
    // a negative value is raised to 0 where the request starts.
    const long timeout = std::strtol(stores.getString(record, "timeout").value_or("0").c_str(), nullptr, 10);
    const auto finish = [this, id, record](bool read, std::string text) {
        m_engine.io().native.answer(std::string(kReadUrlAnswer), [this, id, record, read, text = std::move(text)] {
            engine::Stores& stores = m_engine.io().stores;
            // The id is written again because another request may have changed this shared slot
            // between the call and its answer; it leads to the record that holds the result.
            stores.setInt(kRequestExecute, "id", id);
            stores.setInt(record, "error", read ? kReadUrlDone : kReadUrlFailed);
            stores.setString(record, "ret", text);
        });
        m_downloads.erase(record);
    };
    if (!base::isWebUrl(url)) {
        finish(false, "");
        return;
    }
    m_downloads[record] = m_engine.io().http.start(
        {.url = url, .timeout = base::Millis(std::max(0L, timeout))},
        [finish](const engine::HttpResponse& response) { finish(response.ok(), response.ok() ? response.body : ""); });
}

} // namespace phone
