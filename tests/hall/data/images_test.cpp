/*
 * Checks which picture name portraits and icons show, and when they ask for a download. The
 * fixture catches each DownloadImage message and leaves it pending until a test finishes or fails
 * it, so downloads can end late, out of order or after their model is gone. Names reach shown
 * through a property binding.
 */
#include "hall/data/images.h"

#include "core/event_dispatcher.h"
#include "support/services_test.h"

namespace hall {
namespace {

using testing::ElementsAre;

// The digests of "abc" and "a" hold these sixteen digits in their middle.
const std::string kHeadOfAbc = "head_images/userHead__3cd24fb0d6963f7d.png";
const std::string kHeadOfA = "head_images/userHead__c0f1b6a831c399e2.png";
// An icon has the same digits as a head of the same address but its own folder and prefix, so the
// two never share a file.
const std::string kIconOfAbc = "icon_images/icon__3cd24fb0d6963f7d.png";

class Images : public support::ServicesTest {
protected:
    Images() {
        core::listen<message::DownloadImage>(widget, [this](const auto& asked) { downloads.push_back(asked); });
    }

    // Binding does not report the present value, only later settings, and a setting to the same
    // name is reported again.
    void watch(const core::Property<std::string>& name) {
        UIEx::bind(widget, name, [this](const std::string& now, const std::string&) { shown.push_back(now); });
    }

    // The file has to be on the phone before done is called, since a model that looks for it at
    // that moment would otherwise not find it.
    void finish(std::size_t index) {
        filesOnPhone.insert(downloads.at(index).folder + downloads.at(index).name);
        downloads.at(index).done(true);
    }

    std::vector<message::DownloadImage> downloads;
    std::vector<std::string> shown;
    core::Object widget;
};

TEST_F(Images, WithoutAPortraitOfItsOwnAHeadShowsADefaultAndFetchesNothing) {
    PersonData person;
    watch(person.headName);
    person.setHeadUrl("http://host/default_women_v1.png").checkHeadAndDownload();
    person.setSex(Sex::Male).refreshHead();
    // The banker's picture appears without a call to check or refresh.
    person.setId(PersonData::kSystemBankerId).setHeadUrl("");

    EXPECT_THAT(shown, ElementsAre("common/female.png", "common/male.png", "common/dealer_headname.png"));
    EXPECT_TRUE(downloads.empty());
}

TEST_F(Images, ALateDownloadNeverReplacesANewerPortrait) {
    HeadData head;
    head.setHeadUrl("a").checkHeadAndDownload();
    head.setHeadUrl("abc").checkHeadAndDownload();
    watch(head.headName);
    // The download of "a" ends first, but the head has moved on to "abc", so nothing is shown
    // until the second one ends.
    finish(0);
    finish(1);
    EXPECT_THAT(shown, ElementsAre(kHeadOfAbc));

    // The late file of "a" was kept, so it is shown at once with no third download. Only
    // refreshHead() fetches it again.
    head.setHeadUrl("a").checkHeadAndDownload();
    EXPECT_EQ(shown.back(), kHeadOfA);
    EXPECT_EQ(downloads.size(), 2U);
    head.refreshHead();
    EXPECT_EQ(downloads.at(2).url, "a");
}

// Two friends of one address: the second, named before the first fetched the file, shows the file once it looks.
TEST_F(Images, AHeadShowsAPortraitThatAnotherHeadOfTheSameAddressFetched) {
    HeadData first;
    HeadData second;
    first.setHeadUrl("abc");
    second.setHeadUrl("abc");
    watch(second.headName);
    first.checkHeadAndDownload();
    finish(0);
    EXPECT_TRUE(shown.empty());

    second.checkHeadAndDownload();
    EXPECT_THAT(shown, ElementsAre(kHeadOfAbc));
    EXPECT_EQ(downloads.size(), 1U);
}

TEST_F(Images, AnIconFetchesItselfAndTriesAgainAfterAFailure) {
    ImgData icon;
    watch(icon.imgName);
    // Unlike a head, an icon asks for its download as soon as the address is set.
    icon.setImgUrl("abc");
    downloads.at(0).done(false);
    EXPECT_FALSE(icon.checkImg());
    EXPECT_THAT(shown, ElementsAre(kIconOfAbc));

    icon.checkImgAndDownload();
    finish(1);
    EXPECT_TRUE(icon.checkImg());
    EXPECT_THAT(shown, ElementsAre(kIconOfAbc, kIconOfAbc));
}

TEST_F(Images, ADownloadMayOutlastItsModel) {
    auto icon = std::make_shared<ImgData>();
    icon->setImgUrl("abc");
    watch(icon->imgName);
    // The callback of the pending download is still called after this, so it must not touch the
    // destroyed icon.
    icon.reset();
    finish(0);
    EXPECT_TRUE(shown.empty());
}

} // namespace
} // namespace hall
