/*
 * A base for tests of how the hall handles web answers. A test sends an answer with good(),
 * refuse() or timeOut(), which goes out as a WebAnswer event to the hall's own handlers. What the
 * player would see is then collected: coin showers and window arguments in vectors, and the notice
 * bar's text through takeNotice(). The windows are replaced by blank ones that only report their
 * arguments.
 */
#pragma once

#include "base/files.h"
#include "core/event_dispatcher.h"
#include "effects/alarm_tip.h"
#include "effects/notice_bar.h"
#include "hall/data/coin_shower.h"
#include "hall/data/user_data.h"
#include "hall/net/web_answer.h"
#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "support/services_test.h"

namespace hall {

/// Hands web answers to the hall's own handlers, and sees what the player would.
class AnswersTest : public support::ServicesTest {
protected:
    AnswersTest() {
        const std::string update = engine.paths().folder(engine::Folder::Update);
        // The blank windows need a layout to load, so it is written to the update folder before
        // any of them can open. Its path must match the folder and layout named in standIn().
        EXPECT_TRUE(base::writeFile(update + "scripts/view/probe/blank.xml", R"(<View name="popup" fill="both"/>)"));
        standIn(WindowTag::LobbyConfirmPopu, dialogs);
        standIn(WindowTag::SharePopu, shares);
        standIn(WindowTag::ActCenterPopu, actCenters);
        standIn(WindowTag::RegisterRewardPopu, registerRewards);
        record(showers);
    }

    // isSuccess says only that the request came through. A refusal passes here as well, and the
    // code in the envelope tells the two apart.
    static void answer(WebCommand command, base::Json envelope) {
        core::dispatch(WebAnswer{.command = command, .isSuccess = true, .envelope = std::move(envelope)});
    }

    static void good(WebCommand command, std::string_view data) {
        answer(command, {{"code", 1}, {"data", json(data)}});
    }
    // The message holds a literal %s, so a handler that used it as a format would not show it
    // unchanged.
    static void refuse(WebCommand command, int code) { answer(command, {{"code", code}, {"codemsg", "100%s no"}}); }
    static void timeOut(WebCommand command) { core::dispatch(WebAnswer{.command = command, .failure = "time-out"}); }

    /// What the bar at the top says; the bar is taken away.
    std::string takeNotice() {
        // The text has to be read before release() takes the bar away. Without a bar the result is
        // empty, so a second call shows whether a new notice came.
        const auto* bar = root().getChildByName(effects::NoticeBar::kName);
        const std::string text = bar ? textsIn(*bar) : "";
        effects::AlarmTip::release();
        return text;
    }

    template <class Event>
    void record(std::vector<Event>& events) {
        // Keeps a reference to the vector, which must therefore outlive m_listener.
        core::listen<Event>(m_listener, [&events](const Event& event) { events.push_back(event); });
    }

    UserData& user = MyUserData();
    std::vector<message::DropCoin> showers;
    std::vector<ConfirmArgs> dialogs;
    std::vector<ShareArgs> shares;
    std::vector<ActCenterArgs> actCenters;
    std::vector<RegisterRewardArgs> registerRewards;

private:
    /// Tells what it was opened with.
    template <class Args>
    class StandIn : public Popup<Args> {
    public:
        using Popup<Args>::Popup;

    private:
        void initView(const Args& args) override { core::dispatch(args); }
        // An update of an open window is recorded like an opening, so showing it twice gives two
        // entries.
        void updateView(const Args& args) override { core::dispatch(args); }
    };

    // The tag and the vector must have the same argument type, which ties each window to the list
    // its arguments end up in.
    template <class Args>
    void standIn(Tag<Args> tag, std::vector<Args>& opened) {
        windowManager().addWindow<StandIn<Args>>(m_listener, tag, {.layout = "blank", .folder = "view/probe/"});
        record(opened);
    }

    // Puts the drawing's own text before that of its children, depth first and with nothing in
    // between.
    static std::string textsIn(const core::DrawingBase& drawing) {
        std::string texts = drawing.shownText();
        for (const core::DrawingBase* child : drawing.getChildren())
            texts += textsIn(*child);
        return texts;
    }

    // Declared after the vectors and so destroyed before them, which ends the listening while they
    // still exist.
    core::Object m_listener;
};

} // namespace hall
