/*
 * Takes a typed room code, checks it and passes it as a number to the opener's callback. A code
 * that fails the check shows a tip and leaves the panel open for another try.
 */
#include "legacy/hall/room_code/room_code_popu.h"

#include "base/strings.h"
#include "effects/alarm_tip.h"
#include "hall/shell/window_manager.h"
#include "strings/common.h"
#include "strings/legacy.h"
#include "ui/edit_box.h"
#include "ui/text.h"

#include <algorithm>

namespace legacy {

void PrivateRoomInputCodePopu::initView(const RoomCodeArgs& args) {
    m_confirm = args.confirm;
    closeOnClick("btn_close");
    find<ui::Text>("text_button").setText(STR_EXIT_GAME_CONFIRM);
    auto& code = find<ui::EditText>("eText_code");
    code.setMaxLength(static_cast<int>(kCodeLength));
    code.setHintText(STR_ROOM_CODE_HINT.text());
    onClick("btn_confirm", [this] { confirm(); });
}

void PrivateRoomInputCodePopu::confirm() {
    const std::string typed(base::trim(find<ui::EditText>("eText_code").getText()));
    // all_of also holds for an empty text, so it is the length test that rejects an empty field.
    // Signs and inner spaces fail here.
    const bool digits = std::ranges::all_of(typed, [](char c) { return c >= '0' && c <= '9'; });
    if (typed.size() != kCodeLength || !digits) {
        effects::AlarmTip::play(STR_ROOM_CODE_WRONG);
        return;
    }
    dismiss({.direct = true});
    // Six digits reach 999999 at most, so stoi neither throws nor overflows. Leading zeros are
    // lost: "001234" arrives as 1234.
    m_confirm(std::stoi(typed));
}

void linkRoomCode() {
    hall::windowManager().addWindow<PrivateRoomInputCodePopu>(hall::windowManager(), kPrivateRoomInputCodePopu,
                                                              {.layout = "PrivateRoomInputCodeLayout", .zOrder = 220});
}

} // namespace legacy
