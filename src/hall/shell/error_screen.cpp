/*
 * Brings up a minimal set of services after a failed run, reports the error, and shows it on a
 * page whose button asks for a restart. The error text is also searched line by line for known
 * patch faults, and a match has "update" deleted before the page appears.
 */
#include "hall/shell/error_screen.h"

#include "base/strings.h"
#include "common/base_layer.h"
#include "common/string_tables.h"
#include "core/event_dispatcher.h"
#include "core/logging.h"
#include "core/sound.h"
#include "hall/bridge/native_event.h"
#include "hall/net/php_manager.h"
#include "hall/settings.h"
#include "hall/shell/messages.h"
#include "strings/shell.h"
#include "ui/text.h"
#include "ui/text_view.h"

#include <algorithm>

namespace hall {

namespace {

constexpr std::size_t kRuleLength = 40;

/// Reads as "<file>:<line>: ", and then a fault that names `subject`.
struct KnownError {
    std::string_view file;
    std::string_view subject;

    // In "game_tab.cpp:57: playRecord", the first 13 characters go, two digits follow, then ": "
    // and the subject, so it matches. Without a line number, or with the subject only before the
    // file name, it does not.
    bool isIn(std::string_view line) const {
        const std::size_t named = line.find(std::string(file) + ':');
        if (named == std::string_view::npos)
            return false;
        line.remove_prefix(named + file.size() + 1);
        // The search gives npos when nothing but digits is left; capping it at the size keeps
        // substr() from throwing.
        const std::size_t digits = std::min(line.find_first_not_of("0123456789"), line.size());
        return digits > 0 && line.substr(digits).starts_with(": ") && base::contains(line, subject);
    }
};

constexpr KnownError kKnownErrors[] = {
    {"game_tab.cpp", "playRecord"},
    {"room_controller.cpp", "STR_PRIVATE_ROOM_LEFT_TIME"},
    {"platform.cpp", "getLocation"},
};

class ErrorPage : public common::BaseLayer {
public:
    explicit ErrorPage(const std::string& errorText) : BaseLayer(common::hallLayout("errorPage")) {
        setFillParent();
        addToRoot();
        find<ui::Text>("confirmText").setText(STR_ERROR_RELOGIN);
        // An empty text shows the image instead of the panel, the advice and the log.
        find("errorPanel").setVisible(!errorText.empty());
        find("img_error").setVisible(errorText.empty());
        find("text_advice").setVisible(!errorText.empty());

        auto& log = find<ui::TextView>("errorLog");
        log.setVisible(!errorText.empty());
        log.setText(errorText);
        onClick("confirm", [] { core::dispatch(message::Restart{}); });
    }
};

} // namespace

bool isKnownPatchError(std::string_view errorText) {
    // Split into lines because file and subject must stand in the same one; a single matching line
    // is enough.
    return std::ranges::any_of(base::split(errorText, "\n"), [](const std::string& line) {
        return std::ranges::any_of(kKnownErrors, [&](const KnownError& known) { return known.isIn(line); });
    });
}

ErrorScreen::ErrorScreen(const Settings& settings, const std::string& errorText) {
    const std::string rule(kRuleLength, '-');
    base::log::error("{0}\n{1}\n{0}", rule, errorText);

    core::Sound::stopMusic();
    // The tables come before the page, which sets its button text from STR_ERROR_RELOGIN.
    common::loadStringTables();
    // These services are added before nativeEvent() and phpManager() are used for the report
    // below.
    m_services.add<Settings>(settings);
    m_services.add<NativeEvent>();
    m_services.add<PhpManager>();
    core::DEBUG_MODE = true;

    // Reported before the page is built, which a bad patch may have broken too.
    nativeEvent().ReportLuaError(errorText + phpManager().getMachineInfo());
    if (isKnownPatchError(errorText))
        nativeEvent().deleteFile("update");
    m_services.add<ErrorPage>(errorText);
}

} // namespace hall
