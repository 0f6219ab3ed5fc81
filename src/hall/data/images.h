#pragma once

#include "base/json.h"
#include "core/property.h"

#include <string>

namespace hall {

namespace message {

/// Asks the downloader to fetch a picture into the cache. `done` is told whether the file is now in place.
struct DownloadImage {
    std::string url;
    std::string folder;
    std::string name;
    core::Callback<void(bool inPlace)> done;
};

} // namespace message

/// A picture that the server names by its address, and its file in the device's cache.
class CachedImage : public core::Object {
public:
    /// The file's name in its folder; empty when there is nothing to download.
    PROPERTY(std::string, md5Name, Md5Name);

protected:
    explicit CachedImage(std::string_view folder) : m_folder(folder) {}

    /// Empty without a name.
    std::string cachePath() const;
    bool isCached() const;
    bool isMissing() const { return !getMd5Name().empty() && !isCached(); }

    /// Writes the file's path to `shown` once it is there, unless the address has changed by then.
    void download(const std::string& url, core::Property<std::string>& shown);

private:
    std::string_view m_folder;
};

/// An icon or a background. Widgets bind to `imgName`, which is written again when the download has arrived.
class ImgData : public CachedImage {
public:
    ImgData();

    core::Property<std::string> imgUrl;
    core::Property<std::string> imgName;

    const std::string& getImgUrl() const { return imgUrl.get(); }

    /// Starts the download when the file is missing.
    ImgData& setImgUrl(const std::string& url);

    /// The file's path, whether or not it has arrived; empty without an address.
    std::string getImgName() const { return cachePath(); }

    /// True when nothing has to be downloaded.
    bool checkImg() const { return !isMissing(); }
    void checkImgAndDownload();
    /// Fetches the file again, whether or not the phone says that it has it, as a desktop says of every file.
    void refreshImg();
};

/// `Male` also stands for a player who has not said.
enum class Sex { Male = 0, Female = 1 };

/// The web API counts 1 for a man and 2 for a woman.
Sex sexFromAnswer(const base::Json& msex);

/// A portrait. Widgets bind to `headName`, show it and call checkHeadAndDownload().
class HeadData : public CachedImage {
public:
    HeadData();

    core::Property<Sex> sex{Sex::Female};
    core::Property<std::string> headUrl;
    core::Property<std::string> headName;

    Sex getSex() const { return sex.get(); }
    HeadData& setSex(Sex newSex);

    const std::string& getHeadUrl() const { return headUrl.get(); }
    HeadData& setHeadUrl(const std::string& url);

    /// The downloaded portrait when it is on the device, or else the default one.
    std::string getHeadName() const { return getHeadName(getSex()); }
    std::string getHeadName(Sex shownSex) const;
    /// The picture that stands in while no portrait of the player's own is on the device.
    std::string getStandInHead() const { return standInFor(getSex()); }

    /// True when nothing has to be downloaded.
    bool checkHeadImage() const { return !isMissing(); }
    /// A portrait of the player's own is named, and the device does not say that it has it yet.
    bool portraitOnItsWay() const { return isMissing(); }
    void checkHeadAndDownload();

    /// Downloads the portrait even when it is on the device.
    void refreshHead();

protected:
    virtual bool isSystemBanker() const { return false; }

private:
    std::string standInFor(Sex shownSex) const;
};

/// The portrait of somebody with a user id.
class PersonData : public HeadData {
public:
    /// The house, when it holds the bank in Hi-Lo.
    static constexpr int kSystemBankerId = 1;

    PROPERTY(int, id, Id, 0);

protected:
    bool isSystemBanker() const override { return getId() == kSystemBankerId; }
};

} // namespace hall
