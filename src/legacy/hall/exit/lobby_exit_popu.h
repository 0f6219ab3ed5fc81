#pragma once

#include "hall/shell/popup_args.h"
#include "screens/popups/confirm_popu.h"

namespace legacy {

/// The older exit dialog: the confirm dialog of the hall over a layout of its own. Openers of tag 103 pass it the
/// same struct; unlike the live dialog it knows no cancel function: cancel, the cross, the back key and the backdrop
/// only close it, with its closing animation.
class LobbyExitPopu : public screens::ConfirmDialog<hall::ConfirmArgs> {
public:
    using ConfirmDialog::ConfirmDialog;

private:
    void initView(const hall::ConfirmArgs& args) override {
        hall::ConfirmArgs older = args;
        older.cancelFunc = {};
        wire(older, {.title = "View1/text_title", .panel = "img_popBg"});
    }
};

inline constexpr hall::Tag<hall::ConfirmArgs> kLobbyExitPopu{909};

void linkLobbyExit();

} // namespace legacy
