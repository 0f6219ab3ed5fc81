#pragma once

#include "base/json.h"
#include "core/events.h"
#include "hall/shell/game_window.h"

#include <optional>
#include <string>

namespace hall {
struct WebAnswer;
}

namespace legacy {

/// A new version of the app, as the update service offers it.
struct UpdateData {
    bool update = false; ///< a new version is offered
    bool award = false;  ///< the reward for updating can be claimed
    bool force = false;  ///< the popup cannot be closed
    bool umeng = false;  ///< the analytics updater may send a difference
    int mode = 0;        ///< 1: the analytics updater; otherwise the app downloads `url`
    std::string url;
    std::string verstr;
    std::string awardstr;
    std::string title;
    std::string desc;

    static UpdateData read(const base::Json& data);
};

struct UpdateArgs {
    std::optional<UpdateData> data{}; ///< asked of the service when absent
};

/// Offers a new version of the app: what is new, the reward for updating, and the download's progress. A forced
/// update cannot be closed.
class UpdatePopu : public hall::Popup<UpdateArgs> {
public:
    /// The bar's rounded ends, which it never shrinks below.
    static constexpr float kBarEnds = 44;

    using Popup::Popup;

    bool dismiss(const hall::Dismissal& how = {}) override;

private:
    void initView(const UpdateArgs& args) override;
    void onUpdateResponse(const UpdateData& data);
    void downloadPackage();
    void onNativeCallBack(const core::Event::Call& call);
    void showProgress(const base::Json& answer);
    void onUpdateAwardResponse(const hall::WebAnswer& answer);

    std::optional<UpdateData> m_data;
    float m_barWidth = 0;
};

inline constexpr hall::Tag<UpdateArgs> kUpdatePopu{916};

/// Gives the popup its tag for as long as the window manager lives.
void linkUpdatePopu();

} // namespace legacy
