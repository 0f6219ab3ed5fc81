#include "hall/net/common_processer.h"

#include "common/toolkit_nodes.h"
#include "effects/alarm_tip.h"
#include "hall/data/now.h"
#include "hall/data/user_data.h"
#include "hall/net/broadcasts.h"
#include "hall/net/messages.h"
#include "strings/broadcasts.h"

namespace hall {
namespace {

using base::Json;

constexpr base::UnixTime kMarqueePause = 600;
constexpr int kMarqueeSize = 45;

ToolKit::TextPiece piece(std::string text, int red = 255, int green = 255, int blue = 255) {
    return {std::move(text), kMarqueeSize, {red, green, blue}};
}

void showGiftMarquee(const Json& data) {
    const auto nick = [&](const char* key) {
        return piece(data[key].asText(), data["R"].asInt(255), data["G"].asInt(255), data["B"].asInt(255));
    };
    const auto gift = piece(data["giftName"].asText(), data["r"].asInt(255), data["g"].asInt(255), data["b"].asInt(255));

    using namespace effects::AlarmTip;
    if (data["sender"].asText() == data["receiver"].asText()) {
        add_textnode(ToolKit::createTexts({piece("คุณ "), nick("sender"), piece(" ได้ติดตั้ง "), gift, piece(" แล้ว รีบมาดูสิ")}),
                     ItemKind::Blocking);
    } else {
        add_textnode(ToolKit::createTexts({piece("คุณ "), nick("sender"), piece(" รวยมาก ได้มอบ "), gift,
                                           piece(" 1 ชิ้นให้คุณ "), nick("receiver")}),
                     ItemKind::Plain);
    }
}

} // namespace

CommonProcesser::CommonProcesser() {
    accept<wire::LoginServerRsp>([](const auto& answer) { core::dispatch(message::loginserver{answer}); });
    accept<wire::BroadcastRsp>([this](const auto& push) { onBroadcastRsp(*this, push); });
    accept<wire::EntireBroadcastRsp>([this](const auto& push) { onEntireBroadcastRsp(push.data()); });
    accept<wire::ServerRetire>([](const auto&) {
        effects::AlarmTip::play(STR_SERVER_RETIRE);
        core::dispatch(message::serverRetire{});
    });
}

void CommonProcesser::onEntireBroadcastRsp(const Json& data) {
    if (data["type"] == wire::EntireBroadcastRsp::kGiftMarquee &&
        mayShowMarquee(data["sender"].asText(), data["receiver"].asText()))
        showGiftMarquee(data);
}

bool CommonProcesser::mayShowMarquee(const std::string& sender, const std::string& receiver) {
    const std::string& nick = MyUserData().getNick();
    if (nick == sender || nick == receiver)
        return true;
    if (unixNow() - m_lastTime <= kMarqueePause)
        return false;
    m_lastTime = unixNow();
    return true;
}

} // namespace hall
