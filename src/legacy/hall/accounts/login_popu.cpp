#include "legacy/hall/accounts/login_popu.h"

#include "base/utf8.h"
#include "effects/alarm_tip.h"
#include "hall/net/http_module.h"
#include "hall/shell/platform.h"
#include "hall/shell/window_manager.h"
#include "legacy/hall/accounts/edit_limits.h"
#include "ui/edit_box.h"

namespace legacy {

namespace {

struct Choice {
    std::string_view view;
    std::string_view button;
    common::UserType type;
};

// The adapter takes an account type, not a place in the list.
constexpr Choice kChoices[] = {
    {"view_phone", "btn_phone", common::UserType::Phone},
    {"view_wechat", "btn_wechat", common::UserType::WeChat},
    {"view_guest", "btn_guest", common::UserType::Visitor},
};

} // namespace

void LoginPopu::initView() {
    closeOnClick("btn_close");
    for (const Choice& choice : kChoices) {
        onClick(std::string(choice.view) + "/" + std::string(choice.button), [this, type = choice.type] {
            hall::platformManager().loginBtnClickAdapter(type);
            dismiss({.direct = true});
        });
    }
}

void AntiAddictionPopu::initView() {
    closeOnClick("btn_close");
    auto& name = find<ui::EditText>("et_name");
    auto& id = find<ui::EditText>("et_id");
    name.setHintText("输入姓名", kHintColor);
    id.setHintText("输入身份证号码", kHintColor);
    limitBytes(name, kNameBytes);
    limitBytes(id, kIdBytes);
    onClick("btn_confirm", [this] { confirm(); });
    hall::onAnswer(*this, hall::WebCommand::ANTI_ADDICTION_PHP,
                   [this](const hall::WebAnswer& answer) { onAnswer(answer); });
}

void AntiAddictionPopu::confirm() {
    const std::string name = typedText(find<ui::EditText>("et_name"));
    const std::string id = typedText(find<ui::EditText>("et_id"));
    if (name.size() < 4 || name.size() > 10) {
        effects::AlarmTip::play("请输入有效的姓名");
        return;
    }
    if (id.size() != 15 && id.size() != kIdBytes) {
        effects::AlarmTip::play("请输入有效的身份证号码");
        return;
    }
    hall::httpModule().execute(hall::WebCommand::ANTI_ADDICTION_PHP, {{"name", name}, {"idcard", id}});
}

void AntiAddictionPopu::onAnswer(const hall::WebAnswer& answer) {
    if (!answer.arrived())
        return;
    const base::Json& record = answer.data();
    if (record["status"].asInt() == 1) {
        effects::AlarmTip::play(record["msg"].asText());
        dismiss();
    } else {
        effects::AlarmTip::play(record["msg"].asText("提交失败"));
    }
}

void linkLoginChoices() {
    using namespace hall;
    windowManager().addWindow<LoginPopu>(windowManager(), kLoginPopu, {.layout = "loginPopu", .zOrder = 188});
    windowManager().addWindow<AntiAddictionPopu>(windowManager(), kAntiAddictionPopu,
                                                 {.layout = "antiAddictionPopu", .zOrder = 188});
}

} // namespace legacy
