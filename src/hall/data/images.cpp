#include "hall/data/images.h"

#include "base/strings.h"
#include "common/constants.h"
#include "common/toolkit.h"
#include "core/event_dispatcher.h"
#include "hall/bridge/native_event.h"

namespace hall {

namespace {

/// The server's stand-ins are never fetched: the hall has its own.
bool isOwnPortrait(std::string_view url) {
    return !url.empty() && !base::contains(url, "default_man_v1.png") && !base::contains(url, "default_women_v1.png");
}

} // namespace

std::string CachedImage::cachePath() const {
    return getMd5Name().empty() ? "" : std::string(m_folder) + getMd5Name();
}

bool CachedImage::isCached() const {
    return !getMd5Name().empty() && nativeEvent().isFileExist(getMd5Name(), m_folder);
}

void CachedImage::download(const std::string& url, core::Property<std::string>& shown) {
    // The name is copied at the time of the request. If the address changes while the file is on
    // its way, the late answer finds another name and leaves `shown` alone. `shown` itself is held
    // by reference, so it has to live as long as the callback can run.
    const auto show = [this, name = getMd5Name(), &shown](bool inPlace) {
        if (inPlace && name == getMd5Name())
            shown = cachePath();
    };
    core::dispatch(message::DownloadImage{url, std::string(m_folder), getMd5Name(), {*this, show}});
}

ImgData::ImgData() : CachedImage(common::kIconImageFolder) {}

ImgData& ImgData::setImgUrl(const std::string& url) {
    imgUrl = url;
    setMd5Name(url.empty() ? "" : ToolKit::getMd5ImageName(common::kIconImagePrefix, "", url));
    imgName = getImgName();
    checkImgAndDownload();
    return *this;
}

void ImgData::checkImgAndDownload() {
    if (isMissing())
        download(getImgUrl(), imgName);
}

void ImgData::refreshImg() {
    if (!getMd5Name().empty())
        download(getImgUrl(), imgName);
}

Sex sexFromAnswer(const base::Json& msex) {
    return msex.asInt() > 1 ? Sex::Female : Sex::Male;
}

HeadData::HeadData() : CachedImage(common::kHeadImageFolder) {}

HeadData& HeadData::setSex(Sex newSex) {
    sex = newSex;
    headName = getHeadName();
    return *this;
}

HeadData& HeadData::setHeadUrl(const std::string& url) {
    headUrl = url;
    setMd5Name(isOwnPortrait(url) ? ToolKit::getMd5ImageName(common::kHeadImagePrefix, "", url) : "");
    headName = getHeadName();
    return *this;
}

std::string HeadData::getHeadName(Sex shownSex) const {
    return isCached() ? cachePath() : standInFor(shownSex);
}

std::string HeadData::standInFor(Sex shownSex) const {
    // Comes before the sex, which makes no difference to the house's portrait.
    if (isSystemBanker())
        return "common/dealer_headname.png";
    return shownSex == Sex::Male ? "common/male.png" : "common/female.png";
}

// Another head of the same address may have fetched the file since this one was named: it shows that file.
void HeadData::checkHeadAndDownload() {
    if (isMissing())
        download(getHeadUrl(), headName);
    else if (isCached() && headName.get() != cachePath())
        headName = cachePath();
}

void HeadData::refreshHead() {
    if (!getMd5Name().empty())
        download(getHeadUrl(), headName);
}

} // namespace hall
