// The activity centre's activities: a page for each, and the join, finish, reward and share that its button starts.
#include "common/toolkit.h"
#include "core/runtime.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "screens/economy/act_center_popu.h"
#include "screens/popups/share_popu.h"
#include "strings/act_center.h"
#include "strings/common.h"
#include "strings/share.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <fmt/core.h>

#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace screens {

using namespace hall;
using namespace std::chrono_literals;

namespace {

constexpr int kNotJoined = 1;
constexpr std::string_view kNoBreakSpace = "\u00a0";

/// A figure keeps the word after it on its line ("10,000 ชิป"), as a reader takes the two for one amount.
std::string keepFiguresWithTheirUnits(std::string_view text) {
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool glue = text[i] == ' ' && i > 0 && std::isdigit(static_cast<unsigned char>(text[i - 1])) &&
                          i + 1 < text.size() && text[i + 1] != ' ' && text[i + 1] != '\n';
        if (glue)
            kept += kNoBreakSpace;
        else
            kept += text[i];
    }
    return kept;
}
constexpr std::array kTemplatePages{"view6", "view7", "view8", "view9"};
constexpr auto kFinishAfterLink = 10'000ms;

/// A page of the "template0" kind, drawn by its class: where its button stands and what it looks like.
struct Template0Variant {
    std::string_view classname;
    core::Vec2 button;
    core::Size size;
    std::string_view notJoined;
    std::string_view ready;
};

// A class without a variant of its own takes the five-star page's button.
constexpr std::array kVariants{
    Template0Variant{"actFiveStar", {161, 50}, {300, 70}, "attendence.act_id1_btn0.png", "attendence.act_id1_btn1.png"},
    Template0Variant{"actDianZan", {207, 35}, {250, 90}, "attendence.act_id3_btn0.png", "attendence.act_id3_btn0.png"},
};

const Template0Variant& variantOf(const std::string& classname) {
    for (const auto& variant : kVariants) {
        if (variant.classname == classname)
            return variant;
    }
    return kVariants.front();
}

std::string captionOf(int status) {
    if (status == kNotJoined)
        return STR_ACT_CENTER_JOIN;
    return status == ActPopu::kRewardReady ? std::string(STR_ACT_CENTER_COLLECT) : std::string();
}

bool opensLink(const std::string& classname) {
    return classname == "actFiveStar" || classname == "actDianZan";
}

} // namespace

std::string activityRewardText(const ActReward& reward, const std::string& name) {
    const std::string money = ToolKit::skipMoney(reward.money);
    const std::string props = std::to_string(reward.props);
    const std::string diamond = std::to_string(reward.diamond);
    const int which = (reward.money > 0 ? 4 : 0) + (reward.props > 0 ? 2 : 0) + (reward.diamond > 0 ? 1 : 0);
    switch (which) {
    case 7:
        return STR_ACT_CENTER_TIP1(money, props, diamond, name);
    case 6:
        return STR_ACT_CENTER_TIP2(money, props, name);
    case 5:
        return STR_ACT_CENTER_TIP3(money, diamond, name);
    case 3:
        return STR_ACT_CENTER_TIP4(props, diamond, name);
    case 4:
        return STR_ACT_CENTER_TIP5(money, name);
    case 2:
        return STR_ACT_CENTER_TIP6(props, name);
    case 1:
        return STR_ACT_CENTER_TIP7(diamond, name);
    default:
        return STR_ACT_CENTER_THANKS(name);
    }
}

std::optional<std::string> activityBackground(const std::string& classname) {
    // The name is the server's: one that could reach outside the folder names no picture of ours.
    if (classname.find_first_of("/\\") != std::string::npos || classname.find("..") != std::string::npos)
        return std::nullopt;
    return "actCenter/act_id_" + classname + ".png";
}

/// Gives each activity the next free page of its kind. One for which no page is left gets no tab either.
std::vector<ActRecord> ActPopu::fillPages(const std::vector<ActRecord>& activities) {
    m_actView.clear();
    std::vector<ActRecord> shown;
    int template0 = 0;
    std::size_t others = 0;
    for (const ActRecord& activity : activities) {
        core::DrawingBase* page = nullptr;
        if (activity.templateName == "template0") {
            if (template0 == 2)
                continue;
            page = &find(template0 == 0 ? "view3" : "view4");
            fillTemplate0(activity, *page, ++template0);
        } else {
            if (others == kTemplatePages.size())
                continue;
            page = &find(kTemplatePages[others++]);
            fillTemplatePage(activity, *page);
        }
        m_actView[activity.id] = page;
        shown.push_back(activity);
    }
    return shown;
}

void ActPopu::fillTemplate0(const ActRecord& activity, core::DrawingBase& page, int slot) {
    const Template0Variant& variant = variantOf(activity.classname);
    auto& button = page.find<ui::Button>(fmt::format("act_btn{}", slot));
    auto& caption = page.find<ui::Text>(fmt::format("act_text{}", slot));
    button.setPos(variant.button);
    button.setSize(variant.size);
    caption.setPos(variant.button.x + 5, variant.button.y - 5);
    // The caption's box takes the button's size, and its words are centred in that box, not in the layout's.
    caption.setText(captionOf(activity.rewardStatus), {.width = variant.size.width, .height = variant.size.height});
    const auto frame = activity.rewardStatus == kRewardReady ? variant.ready : variant.notJoined;
    button.setFile(core::atlas("pintu/attendence")[std::string(frame)]);
    if (const auto background = activityBackground(activity.classname))
        page.find<ui::Image>(fmt::format("act_bg{}", slot)).setFile(core::ImageSource(*background));
    button.setOnClick({page, [this, activity] { onPageButton(activity); }});
}

void ActPopu::fillTemplatePage(const ActRecord& activity, core::DrawingBase& page) {
    if (activity.templateName == "template1" || activity.templateName == "template2") {
        const std::string file = activity.templateName == "template1" ? "actCenter/t1.png" : "actCenter/t2.png";
        page.find<ui::Image>("act_bg").setFile(core::ImageSource(file));
    }
    page.find<ui::Text>("act_btn_text").setText(captionOf(activity.rewardStatus));
    page.find<ui::Text>("act_view_title").setText(activity.name);
    page.find<ui::TextView>("act_view_content").setText(keepFiguresWithTheirUnits(activity.content));
    page.find<ui::Button>("act_btn").setOnClick({page, [this, activity] { onPageButton(activity); }});
}

/// The button acts on the status the page was filled with, until the next list rebuilds it.
void ActPopu::onPageButton(const ActRecord& activity) {
    const base::Json request{{"activityId", activity.id}};
    if (activity.rewardStatus == kRewardReady) {
        // A second request would drop the first one's answer, and with it the reward that the server paid.
        if (m_rewardAsked)
            return;
        m_rewardAsked = true;
        execHttpCmd(WebCommand::GET_HALL_ACTIVITY_REWARD, request);
        return;
    }
    if (activity.rewardStatus != kNotJoined)
        return;
    // Liking the fan page needs a Facebook login; a guest is told so, and the others cannot take part.
    if (activity.templateName == "template0" && activity.classname == "actDianZan") {
        const auto type = MyUserData().getUserType();
        if (type == common::UserType::Visitor) {
            windowManager().showWindow(WindowTag::LobbyExitPopu, ConfirmArgs{
                                                                     .content = STR_ACT_CENTER_TIP8,
                                                                     .confirm = STR_EXIT_GAME_CONFIRM,
                                                                 });
            return;
        }
        if (type != common::UserType::Facebook)
            return;
    }
    execHttpCmd(WebCommand::HALL_ACTIVITY_JOIN, request);
}

void ActPopu::onHallActivityJoin(const base::Json& data) {
    const std::int64_t id = data["activityId"].asInt64();
    const ActTab* tab = tabOf(id);
    const std::string classname = tab ? tab->prop : std::string();
    if (!opensLink(classname) || !data["url"].exists())
        return;
    nativeEvent().openLink(data["url"].asText());
    // The player is back from the page by then; a later join starts the wait again.
    m_finish = after(kFinishAfterLink, [this, id] {
        execHttpCmd(WebCommand::HALL_ACTIVITY_FINISH, {{"activityId", id}});
    });
}

void ActPopu::onHallActivityFinish(const base::Json& data) {
    app().postFrontStaticstics(fmt::format("id{}_actCenterFinishRenShu", data["activityId"].asInt64()));
    execHttpCmd(WebCommand::GET_HALL_ACTIVITY_LIST);
}

void ActPopu::onGetHallActivityReward(const base::Json& data) {
    const base::Json& reward = data["reward"];
    const ActReward paid{
        .money = reward["Money"].asInt64(), .props = reward["Props"].asInt64(), .diamond = reward["Diamond"].asInt64()};
    if (reward["Money"].exists())
        MyUserData().addMoney(paid.money, true);
    if (reward["Props"].exists())
        MyUserData().addProp(int(paid.props));
    const std::int64_t id = data["activityId"].asInt64();
    const ActTab* tab = tabOf(id);
    if (!tab)
        return;
    m_rewardContent = activityRewardText(paid, tab->name);
    execHttpCmd(WebCommand::GET_ACT_SHARE_URL, {{"activityId", id}, {"classname", tab->prop}});
}

void ActPopu::onGetActShareUrl(const base::Json& data) {
    const std::string link = shareLink();
    windowManager().showWindow(
        WindowTag::LobbyExitPopu,
        ConfirmArgs{.content = m_rewardContent,
                    .confirm = STR_SHARE,
                    .cancel = std::string(STR_EXIT_GAME_CONFIRM),
                    .confirmFunc = {nativeEvent(),
                                    [caption = data["caption"].asText(), name = data["name"].asText(),
                                     picture = data["picture"].asText(), link] {
                                        base::Json& record = nativeEvent().shareWin();
                                        record.set("caption", caption);
                                        record.set("name", name);
                                        record.set("picture", picture);
                                        record.set("link", link);
                                        record.set("shareFrom", "gameShare");
                                        nativeEvent().share(record);
                                    }}},
        WindowStyle::POPUP);
    dismiss();
}

} // namespace screens
