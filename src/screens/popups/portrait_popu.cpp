/*
 * Fills in the captions of the head picture popup and passes the player's choice, camera or stored
 * photos, to the phone. Both buttons send the same request from headPhoto() and then close the
 * popup without waiting for a result.
 */
#include "screens/popups/portrait_popu.h"

#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "strings/user.h"
#include "ui/button.h"
#include "ui/text.h"

namespace screens {

using namespace hall;

PortraitPopu::PortraitPopu(std::string_view layout) : Popup(layout) {
    // Asked on every opening; a refusal shows nothing here, the phone says so itself.
    nativeEvent().getPermission("camera");
}

// The name is the player's id alone, so each new picture is asked for under the same name and
// folder as the one before.
PhotoRequest PortraitPopu::headPhoto() {
    return {.name = std::to_string(MyUserData().getId()),
            .folder = "headImage/",
            .basePath = "/user/images/",
            .imgName = "",
            .tag = "headImage"};
}

void PortraitPopu::initView() {
    find<ui::Text>("text_title").setText(STR_MODIFY_HEADER);
    find<ui::Text>("upload_tip").setText(STR_UPLOAD_SIZE_TIP);
    find<ui::Text>("text_title1").setText(STR_TAKE_PHOTO_NOW);
    find<ui::Text>("text_title2").setText(STR_SDCARD_PHOTOS);
    closeOnClick("btn_close");
    onClick("btn_takePhoto", [this] {
        nativeEvent().takePhoto(headPhoto());
        dismiss();
    });
    onClick("btn_pickPhoto", [this] {
        nativeEvent().pickPhoto(headPhoto());
        dismiss();
    });
}

} // namespace screens
