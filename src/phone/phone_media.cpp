#include "base/files.h"
#include "base/log.h"
#include "base/url.h"
#include "engine/bitmap.h"
#include "engine/io.h"
#include "phone/native_protocol.h"
#include "phone/phone.h"

#include <fmt/core.h>

// The camera and the photo album are simulated: the picture is drawn here. Its upload is real.
namespace phone {

namespace {

constexpr int kPictureSide = 160;
constexpr std::string_view kAndroidFolder = "photos/";

/// A plain portrait, so that the hall has a real picture to show and to send: plum for the camera, gold for the album.
engine::Bitmap drawnPicture(bool fromCamera) {
    const engine::Pixel background = fromCamera ? engine::Pixel{92, 28, 84} : engine::Pixel{196, 150, 52};
    engine::Bitmap picture = engine::Bitmap::filled({kPictureSide, kPictureSide}, background);
    const int middle = kPictureSide / 2;
    for (int y = 0; y < kPictureSide; ++y) {
        for (int x = 0; x < kPictureSide; ++x) {
            const int head = (x - middle) * (x - middle) + (y - 60) * (y - 60);
            const int shoulders = (x - middle) * (x - middle) / 2 + (y - 170) * (y - 170);
            if (head < 34 * 34 || shoulders < 64 * 64)
                picture.pixels[static_cast<std::size_t>(y) * kPictureSide + x] = {244, 232, 208};
        }
    }
    return picture;
}

/// An image file by its first bytes: what an upload service takes.
bool isPicture(std::string_view bytes) {
    return bytes.starts_with("\x89PNG") || bytes.starts_with("\xFF\xD8\xFF");
}

} // namespace

std::optional<std::string> Phone::picturePath(std::string_view basePath, std::string_view folder,
                                              std::string_view name) const {
    const std::string own = m_engine.io().paths.folder(engine::Folder::User);
    if (name.starts_with('/'))
        return base::isInside(own, std::string(name)) ? std::optional(std::string(name)) : std::nullopt;
    // The album's base path is written as from the app's root ("/user/images/"); it names a place in our own folder.
    std::string relative(basePath);
    while (relative.starts_with('/'))
        relative.erase(0, 1);
    return base::pathInside(own, relative.append(folder).append(name));
}

void Phone::takePhoto(const std::string& key, const base::Json& parameter) {
    photo(key, parameter, Service::Camera);
}

void Phone::pickPhoto(const std::string& key, const base::Json& parameter) {
    photo(key, parameter, Service::Picture);
}

void Phone::photo(const std::string& key, const base::Json& parameter, Service service) {
    const bool ios = m_engine.platform() == engine::Platform::Ios;
    const std::string name = parameter["name"].asText();
    const std::string imgName = parameter["imgName"].asText().empty() ? name + ".png" : parameter["imgName"].asText();
    const auto path = ios ? picturePath(parameter["basePath"].asText(), parameter["folder"].asText(), imgName)
                          : picturePath("", kAndroidFolder, name + ".png");
    simulate({.service = service, .name = imgName},
             [this, key, parameter, ios, imgName, path, camera = service == Service::Camera](Outcome outcome) {
                 const bool taken = outcome == Outcome::Succeed && path && base::makeFolders(base::parentPath(*path)) &&
                                    drawnPicture(camera).savePng(*path);
                 if (outcome == Outcome::Succeed && !taken)
                     base::log::warn("phone: the picture could not be kept");
                 if (!ios) {
                     // The Android album answers nothing at all when the player backs out or the picture is lost.
                     if (taken)
                         answer(key, {{"name", *path}});
                     else
                         answerFailed(key);
                     return;
                 }
                 answer(key, {{"isSucc", taken ? "true" : "false"},
                              {"fromPhoto", camera ? "0" : "1"},
                              {"imgName", imgName},
                              {"folder", parameter["folder"]},
                              {"basePath", parameter["basePath"]},
                              {"tag", parameter["tag"]}});
             });
}

namespace {

/// The fields of an upload record, as the upload service reads them from the form. The picture itself goes under
/// "upload", with its name.
std::vector<engine::FormPart> recordFields(const base::Json& record) {
    std::vector<engine::FormPart> fields;
    for (const char* name : {"sid", "mid", "time", "sig", "type"}) {
        if (record[name].exists())
            fields.push_back({name, record[name].asText()});
    }
    const base::Json& api = record["api"];
    fields.push_back({"api", api.isText() ? api.asText() : api.dump()});
    return fields;
}

} // namespace

void Phone::uploadImage(const std::string& key, const base::Json& parameter) {
    // The reply is the upload service's own record; a refusal reaches the hall with its code.
    upload(key, parameter["url"].asText(), parameter["upload"].asText(), recordFields(parameter),
           [this, key](std::optional<std::string> reply) {
               const base::Json record = reply ? base::Json::parse(*reply) : base::Json();
               if (record.isObject())
                   answer(key, record);
               else
                   answerFailed(key);
           });
}

void Phone::uploadHeadImage(const std::string& key, const base::Json& parameter) {
    const auto path =
        picturePath(parameter["basePath"].asText(), parameter["folder"].asText(), parameter["imgName"].asText());
    upload(key, parameter["url"].asText(), path.value_or(""), recordFields(parameter),
           [this, key](std::optional<std::string> reply) {
               if (!reply) {
                   answerFailed(key);
                   return;
               }
               const base::Json record = base::Json::parse(*reply);
               const bool stored = record["code"].asInt() == 1;
               answer(key, {{"isSucc", stored ? "true" : "false"}, {"result", *reply}});
           });
}

void Phone::uploadFeedbackImage(const std::string& key, const base::Json& parameter) {
    const bool ios = m_engine.platform() == engine::Platform::Ios;
    const std::string picture =
        ios ? picturePath(parameter["basePath"].asText(), parameter["folder"].asText(), parameter["imgName"].asText())
                  .value_or("")
            : parameter["uploadImageName"].asText();
    const base::Json& api = parameter["api"];
    const base::Json description = api.isText() ? base::Json::parse(api.asText()) : api;
    std::vector<engine::FormPart> fields{{"method", description["method"].asText()},
                                         {"param", description["param"].dump()}};
    // The feedback service answers "any data" only for a picture it kept: a refusal is a failed upload.
    upload(key, parameter["url"].asText(), picture, std::move(fields), [this, key](std::optional<std::string> reply) {
        const base::Json record = reply ? base::Json::parse(*reply) : base::Json();
        if (record["code"].asInt() == 1)
            answer(key, record);
        else
            answerFailed(key);
    });
}

void Phone::upload(const std::string& tag, const std::string& url, const std::string& picture,
                   std::vector<engine::FormPart> fields, std::function<void(std::optional<std::string>)> then) {
    const auto path = picturePath("", "", picture);
    const auto bytes = path ? base::readFile(*path) : std::nullopt;
    if (!base::isWebUrl(url) || !bytes || !isPicture(*bytes)) {
        base::log::warn("phone: nothing to upload, or nowhere to upload it");
        // Answered between frames, as every native answer is.
        then(std::nullopt);
        return;
    }
    const std::string field = tag == kUploadFeedbackImage ? "pfile" : "upload";
    fields.push_back({field, *bytes, base::fileName(*path), "image/png"});
    const std::string transfer = "upload" + tag;
    m_downloads[transfer] =
        m_engine.io().http.start({.url = url, .method = engine::HttpMethod::Post, .parts = std::move(fields)},
                                 [this, transfer, then = std::move(then)](const engine::HttpResponse& response) {
                                     then(response.ok() ? std::optional(response.body) : std::nullopt);
                                     m_downloads.erase(transfer);
                                 });
}

} // namespace phone
