/*
 * Takes a redeem code from the input box and sends it to the server together with the player's id,
 * and opens the edition's fan page on request. The state of the box drives the look of the button,
 * while redeem reads the text afresh at the tap.
 */
#include "screens/economy/duijiang_popu.h"

#include "base/strings.h"
#include "effects/alarm_tip.h"
#include "hall/bridge/native_event.h"
#include "hall/data/user_data.h"
#include "hall/net/http_module.h"
#include "hall/net/php_manager.h"
#include "hall/settings.h"
#include "strings/redeem.h"
#include "ui/button.h"
#include "ui/edit_box.h"
#include "ui/text.h"

#include <algorithm>

namespace screens {

using namespace hall;

namespace {

constexpr base::Color kHintColour{0xbc, 0xf0, 0xff};

} // namespace

// Either platform's id may match. An entry with an empty fan page is passed over and the search
// goes on, so a result is never an empty string.
std::optional<std::string> fanPageOf(std::string_view gameId) {
    for (const EditionSetting& edition : settings().editions) {
        if ((edition.androidId == gameId || edition.iosId == gameId) && !edition.fanPage.empty())
            return edition.fanPage;
    }
    return std::nullopt;
}

void DuiJiangPopu::initView() {
    closeOnClick("btn_close");
    auto& input = find<ui::EditText>("input");
    input.setHintText(STR_DUIJINAG_TIP, kHintColour);
    input.setMaxLength(kMaxCodeLength);
    find<ui::Text>("duijiang_text").setText(STR_DUIJIANG_BTN);
    // Greyed while there is no code to redeem; a tap then still says to type one.
    auto& button = find<ui::Button>("duijiang");
    const auto greyWithoutCode = [&button](const std::string& code) {
        button.setIsGray(base::trim(code).empty(), true);
    };
    // The change handler runs only on edits, so the first state is set here by hand.
    greyWithoutCode(input.getText());
    input.setOnTextChange({input, greyWithoutCode});
    onClick("duijiang", [this] { redeem(); });
    onClick("follow", [] {
        if (const auto page = fanPageOf(phpManager().getGame()))
            nativeEvent().openLink(*page);
    });
}

void DuiJiangPopu::redeem() {
    // An empty box gives a blank; the code itself goes as it was typed.
    const std::string code = find<ui::EditText>("input").getText();
    // A code of spaces alone counts as empty: the player gets the hint and no request goes out.
    if (base::trim(code).empty()) {
        effects::AlarmTip::play(STR_INPUT_CODE);
        return;
    }
    httpModule().execute(WebCommand::GET_DUIJIANG_REWARD, {{"mid", MyUserData().getId()}, {"code", code}},
                         Earlier::Keep);
}

} // namespace screens
