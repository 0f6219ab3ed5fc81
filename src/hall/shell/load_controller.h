#pragma once

#include "hall/shell/base_controller.h"

namespace hall {

/// The first screen. It shows the app's artwork while the update server is asked, and any patch comes in.
class LoadController : public BaseController {
public:
    explicit LoadController(BaseState& state);

    void resume(const core::Bundle& bundle) override;

private:
    void showArtwork();
    void addProgressRing();
    void followDownload();
    void preLoadRes();
};

/// The download's size and speed as the load screen words them.
std::string downloadSizeText(std::int64_t bytes);
std::string downloadSpeedText(std::int64_t bytesPerMillisecond);

/// The app's figure and its title, which the load screen and the login face both show.
std::string loginFigureFile();
std::string loginTitleFile();

/// Puts both into their places of a layout. The figure's box takes the screen's whole height, so the figure keeps
/// its own shape and stands on the box's bottom edge.
void showLoginArtwork(core::DrawingBase& layout);

} // namespace hall
