#pragma once

#include "hall/shell/game_window.h"

namespace hall {
struct PhotoRequest;
}

namespace screens {

/// Lets a guest take a new head picture with the camera or pick one from the phone. The popup only asks the phone
/// and closes: the player's information popup beneath it receives the picture and uploads it.
class PortraitPopu : public hall::Popup<> {
public:
    explicit PortraitPopu(std::string_view layout);

    /// Where the phone keeps the player's head picture.
    static hall::PhotoRequest headPhoto();

private:
    void initView() override;
};

} // namespace screens
