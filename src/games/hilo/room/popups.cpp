/*
 * Registers the room's popups with the window manager and fills three kinds of them: the round's
 * result, the banker's honour and the rules. The result chooses its pictures and digits by the
 * sign of the win, then fits the figure to its well. The honour passes the ids it was given to the
 * native share, and the rules stack their pictures into one scrolling column. Each initView works
 * on the layout named for its window in hiloPopuInit, so the node names there and here must agree.
 */
#include "games/hilo/room/popups.h"

#include "base/json.h"
#include "common/image_number.h"
#include "common/toolkit.h"
#include "common/toolkit_nodes.h"
#include "games/hilo/room/bank_queue_popup.h"
#include "games/hilo/room/players_popup.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "hall/settings.h"
#include "hall/shell/window_manager.h"
#include "screens/kit/scroll_cue.h"
#include "strings/hilo/dealer.h"
#include "table/widgets/digits.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/mask.h"
#include "ui/node.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <algorithm>
#include <limits>

namespace hilo {

namespace {

constexpr std::string_view kFolder = "view/hilo/";
constexpr int kPopupLevel = 220;
// Above `kPopupLevel`, so that the honour lies over a result that is open at the same time.
constexpr int kHonourLevel = 520;
constexpr std::string_view kResult = "hilo/room/result/";

// A loss has digits of its own, their names led by "-".
common::CharacterMap resultDigits(bool loss) {
    // The prefix goes into the file names only: the map is still keyed by the plain characters, so
    // a figure is written alike for both sets. A character that resultFigure can produce needs a
    // picture here.
    common::CharacterMap pictures = table::digitsIn(std::string(kResult) + (loss ? "-" : ""), "0123456789kmb.");
    pictures[loss ? '-' : '+'] = core::ImageSource(std::string(kResult) + (loss ? "-.png" : "+.png"));
    return pictures;
}

} // namespace

void hiloPopuInit(core::Object& room) {
    auto& windows = hall::windowManager();
    // The result is the one window here that sets no `bgTouchHide`; its close button is wired in
    // initView.
    windows.addWindow<GameResultPopu>(room, WindowTag::GameResultPopu,
                                      {.layout = "gameResultLayout", .zOrder = kPopupLevel, .folder = kFolder});
    windows.addWindow<HiloRulePopu>(
        room, WindowTag::HiloRulePopu,
        {.layout = "hiloRuleLayout", .zOrder = kPopupLevel, .bgTouchHide = true, .folder = kFolder});
    // Both rule windows use the same layout, so a node renamed in it concerns the two of them.
    windows.addWindow<DealerRulePopu>(
        room, WindowTag::DealerRulePopu,
        {.layout = "hiloRuleLayout", .zOrder = kPopupLevel, .bgTouchHide = true, .folder = kFolder});
    windows.addWindow<DealerHonourEmblemPopu>(
        room, WindowTag::DealerHonourEmblemPopu,
        {.layout = "dealerHonourEmblemLayout", .zOrder = kHonourLevel, .bgTouchHide = true, .folder = kFolder});
    windows.addWindow<RoomPlayersPopu>(
        room, WindowTag::RoomPlayersPopu,
        {.layout = "roomplayersLayout", .zOrder = kPopupLevel, .bgTouchHide = true, .folder = kFolder});
    windows.addWindow<RoomBeDealerPopu>(
        room, WindowTag::RoomBeDealerPopu,
        {.layout = "roomBeDealerLayout", .zOrder = kPopupLevel, .bgTouchHide = true, .folder = kFolder});
}

// The sign, then the amount; a loss at the very end of the range, which has no positive twin, is held to it.
std::string resultFigure(base::Chips win) {
    const base::Chips amount = win >= 0 ? win
                               : win == std::numeric_limits<base::Chips>::min()
                                   ? std::numeric_limits<base::Chips>::max()
                                   : -win;
    // Zero takes the plus, just as initView counts it as no loss, so the sign is one that
    // resultDigits has a picture for.
    return (win < 0 ? "-" : "+") + ToolKit::formatMoney(amount);
}

// ---- The round's result

void GameResultPopu::initView(const GameResultArgs& args) {
    closeOnClick("btn_close");
    const bool loss = args.win < 0;
    const std::string set = loss ? "2.png" : "1.png";
    find<ui::Button>("btn_close").setFile(core::ImageSource(std::string(kResult) + "btn_close" + set));
    find<ui::Image>("img_bg").setFile(core::ImageSource(std::string(kResult) + "bg" + set));
    find<ui::Image>("img_title").setFile(core::ImageSource(std::string(kResult) + "title" + set));
    auto& holder = find("view_money");
    holder.removeAllChildren();
    auto& figure = holder.add<common::ImageNumber>(resultDigits(loss));
    figure.setName("text_result");
    figure.setNumber(resultFigure(args.win));
    // The figure stands in the middle of its well; a long one shrinks to it rather than run off the panel.
    const core::Size room = holder.getSize();
    const core::Size size = figure.getLayout().size;
    // A figure of 400 by 50 in a well of 300 by 60 gives 0.75 by width and 1.2 by height, so it is
    // drawn at 0.75; the 1 keeps a short figure from growing.
    const float scale = std::min({1.0F, room.width / size.width, room.height / size.height});
    figure.addPropScaleSolid(1, scale);
    // `size` was read before scaling, so the margins are worked out from the scaled size: in that
    // example 0 at the left and 11.25 at the top.
    figure.align(core::kAlignTopLeft, (room.width - size.width * scale) / 2, (room.height - size.height * scale) / 2);
    hall::UserData& user = hall::MyUserData();
    // The room for the nick is the width of view_nick, not that of the text itself.
    ToolKit::formatTextLength(user.getNick(), find<ui::Text>("text_nick"), find("view_nick").getSize().width);
    auto& head = find("view_phead");
    head.removeAllChildren();
    UIEx::follow(head, user.headName, [&head](const std::string& face) {
        head.removeAllChildren();
        auto& mask = head.add<ui::Mask>(core::ImageSource(face), core::ImageSource(std::string(kHeadMask)));
        mask.setName("img_head");
        mask.setSize(head.getSize());
    });
    // Asked for once the portrait follows the head name, so that a change it brings is drawn.
    user.checkHeadAndDownload();
}

// ---- The banker's honour

void DealerHonourEmblemPopu::initView(const HonourArgs& args) {
    // The ids are copied into the handler, since `args` is only a reference and the tap comes
    // after initView has returned.
    onClick("shareBtn", [this, ids = args.expand] {
        base::Json expand = base::Json::array();
        for (const int id : ids)
            expand.push(id);
        base::Json share;
        // The list goes in as text, not as a nested array: ids 4 and 7 become a string holding
        // [4,7], which the receiver has to parse again.
        share.set("expand", expand.dump());
        share.set("from", "honourEmblem");
        share.set("name", std::string(strings::hilo::HONOUR_SHARE));
        share.set("picture", hall::settings().pictureHost + "images/dealerwin5.png");
        hall::nativeEvent().share(share);
        dismiss({.direct = true});
    });
}

// ---- The rules

void HiloRulePopu::initView() {
    closeOnClick("btn_close");
    auto& rules = find<ui::ScrollViewEx>("sc_rule");
    // The running height is the next picture's top: after pictures of 300 and 200 the third starts
    // at 500. The order of pictures() is thus the reading order.
    float top = 0;
    for (const std::string_view file : pictures()) {
        auto& picture = rules.addChild(core::make<ui::Image>(core::ImageSource(std::string(file))));
        picture.setPos(0, top);
        top += picture.getSize().height;
    }
    // The rules run on below the frame: the chevron says so until their end is in sight, and the cut lines fade.
    screens::addScrollCue(rules);
}

} // namespace hilo
