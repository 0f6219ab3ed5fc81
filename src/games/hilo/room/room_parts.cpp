/*
 * Gives a room its corner buttons, its stand-up handling, its money bindings and the line breaks
 * of the croupier's speech, working on the objects that the caller passes in. The money bindings
 * form a loop: a change on the user's seat writes his money, and a change of his money writes his
 * seats, until both hold one figure. Their callbacks keep references to the table, the players and
 * the board, so these have to last as long as the bindings do.
 */
#include "games/hilo/room/room_parts.h"

#include "common/sound_names.h"
#include "games/hilo/room/board.h"
#include "games/hilo/room/popups.h"
#include "hall/data/user_data.h"
#include "hall/shell/base_controller.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "table/stay.h"
#include "ui/image.h"
#include "ui/text_view.h"

#include <ranges>
#include <string>
#include <utility>

namespace hilo {

const std::vector<std::optional<std::string_view>> kHallPhraseSounds{
    common::Effects::AudioChatCommon1,  common::Effects::AudioChatCommon2,  common::Effects::AudioChatCommon3,
    common::Effects::AudioChatCommon4,  common::Effects::AudioChatCommon5,  common::Effects::AudioChatCommon6,
    common::Effects::AudioChatCommon7,  common::Effects::AudioChatCommon8,  common::Effects::AudioChatCommon9,
    common::Effects::AudioChatCommon10, common::Effects::AudioChatCommon11, common::Effects::AudioChatCommon12,
    common::Effects::AudioChatCommon13};

void wireCorners(hall::BaseController& room, hall::Tag<> rules) {
    using hall::windowManager;
    // The tag is copied into the callback, which runs long after this call has returned.
    room.onClick("btn_rule", [rules] { windowManager().showWindow(rules); });
    room.onClick("btn_addChip", [] { windowManager().showWindow(hall::WindowTag::ShopPopu, hall::ShopArgs{}); });
    room.onClick("btn_task", [] { windowManager().showWindow(hall::WindowTag::TaskPopu, {.inRoom = true}); });
    UIEx::follow(room, hall::MyUserData().taskAward, [&room](int count) {
        auto& task = room.find("btn_task");
        // The old dot goes first, so that repeated counts neither stack dots nor leave one behind
        // at zero.
        task.removeAllChildren();
        if (count > 0)
            task.add<ui::Image>("common/tips.png").setPos(58, 0);
    });
}

// Without its money the answer leaves the money as it is.
void tellStoodUp(table::Stay& stay, const StandUpRsp& answer) {
    // The code is fixed at 0, so the stay takes this as a stand-up that succeeded.
    stay.onStoodUp({.code = 0,
                    .seatId = answer.seatId,
                    .reason = answer.reason,
                    .money = answer.money.value_or(hall::MyUserData().getMoney())});
}

// The inequality tests keep the two from feeding each other.
void followUsersChips(hall::BaseController& room, Table& table, Board& board, MoneyHeard heard) {
    for (Player* player : table.seats.all()) {
        UIEx::bind(room, player->chip, [player, &board](Chips now, Chips) {
            // Asked at each change and not when binding, since a seat can pass from one player to
            // another.
            if (!player->isUser())
                return;
            if (hall::MyUserData().getMoney() != now)
                hall::MyUserData().setMoney(now);
            // Outside the test above, so that the board follows even when the money already had
            // this figure.
            board.followMoney(now);
        });
    }
    UIEx::bind(room, hall::MyUserData().money,
               [&table, heard = std::move(heard),
                additions = hall::MyUserData().moneyAdditions()](Chips now, Chips before) mutable {
                   // A seat of the user's that already holds the new amount may be where it came
                   // from. If the server writes 700 on his one seat, the money becomes 700, the
                   // loop finds the seat equal, and `followed` stays true.
                   bool seated = false;
                   bool followed = true;
                   for (Player* player : table.seats.all()) {
                       if (!player->isUser())
                           continue;
                       seated = true;
                       if (player->getChip() != now) {
                           followed = false;
                           player->setChip(now);
                       }
                   }
                   // An amount added, as an activity's chips, leaves the rest of the money as it was.
                   const bool added = std::exchange(additions, hall::MyUserData().moneyAdditions()) != additions;
                   if (added)
                       heard.added(now - before);
                   else if (!seated || !followed)
                       heard.told();
                   // Comes last, when the user's seats already hold the new amount.
                   heard.changed();
               });
}

// The Thai dictionary would split a word such as "ใจดี" at a line's end: her lines break only where the writer
// left a space, save a phrase too long for a line of its own.
std::string breakAtSpaces(ui::TextView& view, std::string_view line) {
    // One letter gives the height of a single line in this view's font; text measured taller than
    // that has wrapped.
    view.setText("ก");
    const float oneLine = view.getTextSize().height;
    std::string laid;
    std::string row;
    const auto fits = [&](const std::string& text) {
        view.setText(text);
        return view.getTextSize().height <= oneLine;
    };
    for (const auto part : std::views::split(line, ' ')) {
        const std::string phrase(part.begin(), part.end());
        // Leading, trailing and doubled spaces give empty parts, which would otherwise add blanks
        // to a row.
        if (phrase.empty())
            continue;
        // A row's first phrase goes in unmeasured, so one too wide for the view still gets its row
        // and no empty row comes before it. If "A B" fits and "A B C" does not, the result is "A
        // B", a line break, then "C".
        if (row.empty() || fits(row + " " + phrase)) {
            row += (row.empty() ? "" : " ") + phrase;
            continue;
        }
        laid += row + "\n";
        row = phrase;
    }
    return laid + row;
}

} // namespace hilo
