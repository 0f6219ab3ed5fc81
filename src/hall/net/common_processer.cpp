/*
 * Handles the hall's own socket packets. The constructor registers one handler per packet type:
 * login answers and server retirement become messages, pushes to the player go to onBroadcastRsp,
 * and broadcasts to everyone may become a gift marquee. Marquees between other players are limited
 * by the time kept in m_lastTime.
 */
#include "hall/net/common_processer.h"

#include "common/toolkit_nodes.h"
#include "effects/alarm_tip.h"
#include "hall/data/now.h"
#include "hall/data/user_data.h"
#include "hall/net/broadcasts.h"
#include "hall/net/messages.h"
#include "strings/broadcasts.h"
#include "ui/node.h"

#include <algorithm>

namespace hall {
namespace {

using base::Json;

constexpr base::UnixTime kMarqueePause = 600;
constexpr float kMarqueeSize = 45;
constexpr int kFull = 255;

void showGiftMarquee(const Json& data) {
    const auto styleOf = [&](const char* red, const char* green, const char* blue) {
        // A missing colour channel counts as 255, and values outside the range are pulled to its
        // ends: 300 becomes 255 and -5 becomes 0.
        const auto channel = [&](const char* key) { return std::clamp(data[key].asInt(kFull), 0, kFull); };
        return ToolKit::TextStyle{kMarqueeSize, {channel(red), channel(green), channel(blue)}};
    };
    const ToolKit::TextStyle white{kMarqueeSize, {kFull, kFull, kFull}};
    const ToolKit::StyledText sender{data["sender"].asText(), styleOf("R", "G", "B")};
    const ToolKit::StyledText receiver{data["receiver"].asText(), sender.style};
    const ToolKit::StyledText gift{data["giftName"].asText(), styleOf("r", "g", "b")};

    using namespace effects::AlarmTip;
    // Equal names mean that the player installed the gift for themselves, so the text has no
    // receiver.
    if (sender.text == receiver.text)
        add_textnode(ToolKit::createTexts({{"คุณ ", white}, sender, {" ได้ติดตั้ง ", white}, gift, {" แล้ว รีบมาดูสิ", white}}),
                     ItemKind::Blocking);
    else
        add_textnode(ToolKit::createTexts(
                         {{"คุณ ", white}, sender, {" รวยมาก ได้มอบ ", white}, gift, {" 1 ชิ้นให้คุณ ", white}, receiver}),
                     ItemKind::Plain);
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
    // The type is tested first because mayShowMarquee changes m_lastTime; in the other order, an
    // unrelated broadcast could use up the pause.
    if (data["type"] == wire::EntireBroadcastRsp::kGiftMarquee &&
        mayShowMarquee(data["sender"].asText(), data["receiver"].asText()))
        showGiftMarquee(data);
}

bool CommonProcesser::mayShowMarquee(const std::string& sender, const std::string& receiver) {
    const std::string& nick = MyUserData().getNick();
    // A gift that involves this player by nick is shown at once and leaves m_lastTime alone, so it
    // doesn't delay the next one between others.
    if (nick == sender || nick == receiver)
        return true;
    // The pause must be exceeded, not just reached: after a marquee at 1000, one at 1600 is
    // refused and one at 1601 is shown. A refused marquee doesn't extend the pause.
    if (unixNow() - m_lastTime <= kMarqueePause)
        return false;
    m_lastTime = unixNow();
    return true;
}

} // namespace hall
