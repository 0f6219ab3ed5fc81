#pragma once

#include "hall/shell/popup_args.h"
#include "screens/popups/confirm_popu.h"

namespace legacy {

/// The older exit dialog: the confirm dialog of the hall over a layout of its own. Openers of tag 103 pass it the
/// same struct.
class LobbyExitPopu : public screens::ConfirmDialog<hall::ConfirmArgs> {
public:
    using ConfirmDialog::ConfirmDialog;

private:
    void initView(const hall::ConfirmArgs& args) override {
        wire(args, {.title = "View1/text_title", .panel = "img_popBg"});
    }
};

inline constexpr hall::Tag<hall::ConfirmArgs> kLobbyExitPopu{909};

void linkLobbyExit();

} // namespace legacy
