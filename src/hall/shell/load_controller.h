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

/// The app's figure and its title, which the load screen and the login face both show.
std::string loginFigureFile();
std::string loginTitleFile();

} // namespace hall
