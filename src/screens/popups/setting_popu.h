#pragma once

#include "core/property.h"
#include "hall/shell/game_window.h"

namespace screens {

/// The player's card with a logout, the music and sound switches, the version and the links of the edition.
class SettingPopu : public hall::Popup<> {
public:
    using Popup::Popup;

private:
    void initView() override;
    void onHidenEnd(bool isOtherDismiss) override;

    void bindSwitch(std::string_view name, const core::Property<double>& volume);
};

} // namespace screens
