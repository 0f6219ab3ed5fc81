#include "legacy/hall/app_update/update_popu.h"

#include "common/toolkit.h"
#include "core/event_dispatcher.h"
#include "effects/alarm_tip.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/php_manager.h"
#include "hall/net/web_answer.h"
#include "hall/shell/window_manager.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scroll_view.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <cmath>

namespace legacy {

using base::Json;

namespace {

constexpr core::Color kNotesColour{0xae, 0x31, 0x00};
constexpr float kTitleSize = 30;
constexpr float kDescSize = 26;
constexpr float kNotesGap = 10;

bool flag(const Json& value) {
    return value.asInt(0) == 1;
}

} // namespace

UpdateData UpdateData::read(const Json& data) {
    return {.update = flag(data["update"]),
            .award = flag(data["award"]),
            .force = flag(data["force"]),
            .umeng = flag(data["umeng"]),
            .mode = data["mode"].asInt(0),
            .url = data["url"].asText(),
            .verstr = data["verstr"].asText(),
            .awardstr = data["awardstr"].asText(),
            .title = data["title"].asText(),
            .desc = data["desc"].asText()};
}

void UpdatePopu::initView(const UpdateArgs& args) {
    core::listen<core::Event::Call>(*this, [this](const core::Event::Call& call) { onNativeCallBack(call); });
    onClick("btn_close", [this] { dismiss({.direct = true}); });
    hall::onAnswer(*this, hall::WebCommand::UPDATE_AWARD_PHP,
                   [this](const hall::WebAnswer& answer) { onUpdateAwardResponse(answer); });
    if (args.data) {
        onUpdateResponse(*args.data);
        return;
    }
    hall::onGoodAnswer(*this, hall::WebCommand::UPDATE_PHP,
                       [this](const Json& data) { onUpdateResponse(UpdateData::read(data)); });
    hall::httpModule().execute(hall::WebCommand::UPDATE_PHP, Json::object());
}

bool UpdatePopu::dismiss(const hall::Dismissal& how) {
    if (m_data && m_data->force)
        return false;
    return Popup::dismiss(how);
}

void UpdatePopu::onUpdateResponse(const UpdateData& data) {
    m_data = data;
    find<ui::Text>("text_newVersion").setText("最新版本：" + data.verstr);
    find<ui::Text>("text_reward_tips").setText("更新奖励：" + data.awardstr);
    find<ui::Text>("text_curVersion").setText("当前版本：" + hall::phpManager().getVersionName());

    auto& bar = find<ui::Image>("img_progress");
    m_barWidth = bar.getResSize().width;
    bar.setSize(kBarEnds, bar.getResSize().height);

    auto& notes = find<ui::ScrollView>("sv_update_info");
    notes.removeAllChildren();
    const float width = notes.getSize().width;
    auto& title = notes.add<ui::TextView>(data.title, core::TextOptions{.size = {width, 0},
                                                                        .align = core::kAlignLeft,
                                                                        .fontName = std::string(ui::kFontTextUnderLine),
                                                                        .fontSize = kTitleSize,
                                                                        .color = kNotesColour,
                                                                        .multiLines = core::kTextMultiLines});
    auto& desc = notes.add<ui::TextView>(data.desc, core::TextOptions{.size = {width, 0},
                                                                      .align = core::kAlignLeft,
                                                                      .fontSize = kDescSize,
                                                                      .color = kNotesColour,
                                                                      .multiLines = core::kTextMultiLines});
    desc.setPos(0, title.getSize().height + kNotesGap);
    notes.setViewLength(desc.getPos().y + desc.getSize().height);

    auto& get = find<ui::Button>("btn_get");
    auto& caption = find<ui::Text>("text_get_title");
    if (data.update) {
        caption.setText("更新领奖");
        get.setOnClick({*this, [this] { downloadPackage(); }});
        hall::nativeEvent().CheckPackByLocal(data.url);
        ToolKit::setDict("UPDATE", {{"version", hall::phpManager().getVersionName()}});
        downloadPackage();
    } else if (data.award) {
        caption.setText("领取奖励");
        get.setFile(core::ImageSource("common/buttons/red_samll.png"));
        get.setOnClick({*this, [] { hall::httpModule().execute(hall::WebCommand::UPDATE_AWARD_PHP, Json::object()); }});
    } else {
        caption.setText("领取奖励");
        get.setFile(core::ImageSource("common/buttons/gray_small.png"));
        get.setEnable(false);
        get.setPickable(false);
    }
    find("btn_close").setVisible(!data.force);
}

void UpdatePopu::downloadPackage() {
    if (!m_data)
        return;
    if (m_data->mode == 1)
        hall::nativeEvent().UpdateByUmeng(1, m_data->umeng ? 1 : 0, m_data->force ? 1 : 0, 1);
    else
        hall::nativeEvent().UpdateByLocal(m_data->url, m_data->force ? 1 : 0);
}

void UpdatePopu::onNativeCallBack(const core::Event::Call& call) {
    if (!m_data || !call.data)
        return;
    if (call.key == "UpdateVersion" || call.key == "UpdateSuccess")
        showProgress(*call.data);
    else if (call.key == "Updating" || call.key == "UmengUpdate")
        effects::AlarmTip::play((*call.data)["msg"].asText());
}

void UpdatePopu::showProgress(const Json& answer) {
    const Json& done = answer["downloadSize"];
    const Json& total = answer["totalSize"];
    if (!done.isNumber() || !total.isNumber() || done.asDouble() < 0 || total.asDouble() <= 0)
        return;
    const double share = done.asDouble() / total.asDouble();
    auto& bar = find<ui::Image>("img_progress");
    bar.setSize(kBarEnds + (m_barWidth - kBarEnds) * static_cast<float>(std::min(share, 1.0)), bar.getSize().height);
    find<ui::Text>("text_percent").setText(std::to_string(static_cast<long long>(std::floor(share * 100))) + "%");
}

void UpdatePopu::onUpdateAwardResponse(const hall::WebAnswer& answer) {
    if (!answer.ok() || answer.data()["status"].asInt(0) != 1)
        return;
    // The reward is paid with the answer: the plate shows the balance that the server now holds.
    if (answer.data()["money"].isNumber())
        hall::MyUserData().setMoney(answer.data()["money"].asInt64());
    dismiss();
}

void linkUpdatePopu() {
    hall::windowManager().addWindow<UpdatePopu>(hall::windowManager(), kUpdatePopu,
                                                {.layout = "updatePopuLayout", .zOrder = 288});
}

} // namespace legacy
