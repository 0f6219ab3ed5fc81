/*
 * Puts each simulated phone service to the player as a question and passes the chosen outcome to
 * the caller's callback. Questions enter through the static ask(), which finds the panel under the
 * root node or builds it, and they wait in a first-in, first-out queue. The front of the queue is
 * the question on screen. A button removes it, runs its callback and then moves on to the next
 * one, or hides the panel when none is left.
 */
#include "screens/popups/simulation_panel.h"

#include "core/root_node.h"
#include "core/runtime.h"
#include "strings/simulation.h"
#include "ui/button.h"
#include "ui/text.h"
#include "ui/text_view.h"

namespace screens {

using phone::Outcome;

namespace {

// The constructor sets this name and builtPanel() searches by it, so the two must agree or ask()
// would build a second panel.
constexpr std::string_view kName = "SimulationPanel";
constexpr int kLevel = 1000; // above the hall's popups and their shade

// Looks the panel up afresh on each call instead of keeping a pointer, so nothing dangles once the
// panel is destroyed. The cast gives null for a node of another type.
SimulationPanel* builtPanel() {
    return dynamic_cast<SimulationPanel*>(core::getRootNode().getChildByName(kName));
}

std::string serviceName(phone::Service service) {
    switch (service) {
    case phone::Service::FacebookLogin:
        return std::string(STR_SIM_FACEBOOK_LOGIN);
    case phone::Service::FacebookFriends:
        return std::string(STR_SIM_FACEBOOK_FRIENDS);
    case phone::Service::FacebookInvite:
        return std::string(STR_SIM_FACEBOOK_INVITE);
    case phone::Service::FacebookRecall:
        return std::string(STR_SIM_FACEBOOK_RECALL);
    case phone::Service::Share:
        return std::string(STR_SIM_SHARE);
    case phone::Service::Messenger:
        return std::string(STR_SIM_MESSENGER);
    case phone::Service::Camera:
        return std::string(STR_SIM_CAMERA);
    case phone::Service::Picture:
        return std::string(STR_SIM_PICTURE);
    case phone::Service::WebPage:
        return std::string(STR_SIM_WEB_PAGE);
    case phone::Service::ActivityPage:
        return std::string(STR_SIM_ACTIVITY_PAGE);
    case phone::Service::AppUpdate:
        return std::string(STR_SIM_APP_UPDATE);
    case phone::Service::Payment:
        break;
    }
    // Payment leaves the switch and ends here, which gives the function a return value on every
    // path.
    return std::string(STR_SIM_PAY);
}

// Which fields of the question are read depends on its service: the count for friends, the name
// for most others, and pmode with the order for a payment.
std::string detailOf(const phone::Simulated& what) {
    switch (what.service) {
    case phone::Service::FacebookLogin:
        return STR_SIM_FACEBOOK_LOGIN_DETAIL(what.name);
    case phone::Service::FacebookFriends:
        return STR_SIM_FACEBOOK_FRIENDS_DETAIL(what.count);
    case phone::Service::FacebookInvite:
    case phone::Service::FacebookRecall:
        return STR_SIM_FRIENDS_DETAIL(what.count);
    case phone::Service::Share:
        return STR_SIM_SHARE_DETAIL(what.name);
    case phone::Service::Messenger:
        return STR_SIM_MESSENGER_DETAIL(what.name);
    case phone::Service::Camera:
    case phone::Service::Picture:
        return STR_SIM_PICTURE_DETAIL(what.name);
    case phone::Service::WebPage:
        return STR_SIM_WEB_PAGE_DETAIL(what.name);
    case phone::Service::ActivityPage:
        return std::string(STR_SIM_ACTIVITY_PAGE_DETAIL);
    case phone::Service::AppUpdate:
        return STR_SIM_APP_UPDATE_DETAIL(what.name);
    case phone::Service::Payment:
        break;
    }
    return STR_SIM_PAY_DETAIL(what.pmode, what.order.empty() ? "-" : what.order);
}

} // namespace

SimulationPanel::SimulationPanel() : BaseLayer(common::hallLayout("simulationPanel")) {
    setName(std::string(kName));
    setFillParent();
    root().setFillParent();
    setLevel(kLevel);
    find("img_bg").swallowTouches();
    find("img_popuBg").swallowTouches();
    find<ui::Text>("text_mark").setText(STR_SIM_MARK);
    find<ui::TextView>("text_note").setText(STR_SIM_NOTE);
    find("btn_simSucceed").find<ui::Text>("text_label").setText(STR_SIM_SUCCEED);
    find("btn_simFail").find<ui::Text>("text_label").setText(STR_SIM_FAIL);
    find("btn_simCancel").find<ui::Text>("text_label").setText(STR_SIM_CANCEL);
    onClick("btn_simSucceed", [this] { choose(Outcome::Succeed); });
    onClick("btn_simFail", [this] { choose(Outcome::Fail); });
    onClick("btn_simCancel", [this] { choose(Outcome::Cancel); });
    // Built hidden; showNext() makes it visible once a question is in the queue.
    hide();
    addToRoot();
}

void SimulationPanel::ask(const phone::Simulated& what, phone::Choice then) {
    SimulationPanel* panel = builtPanel();
    if (!panel)
        panel = &core::runtime().owner().own<SimulationPanel>();
    panel->m_waiting.push_back({what, std::move(then)});
    // A size of 1 means that the queue was empty before, so the question goes on screen at once. A
    // second one makes it 2 and waits until choose() has dealt with the first.
    if (panel->m_waiting.size() == 1)
        panel->showNext();
}

void SimulationPanel::showNext() {
    if (m_waiting.empty()) {
        hide();
        return;
    }
    const Question& question = m_waiting.front();
    find<ui::Text>("text_service").setText(serviceName(question.what.service));
    find<ui::TextView>("text_detail").setText(detailOf(question.what));
    setVisible(true);
}

void SimulationPanel::choose(Outcome outcome) {
    if (m_waiting.empty())
        return;
    // The answer may ask another question, or end the phone layer and this panel with it.
    phone::Choice then = std::move(m_waiting.front().then);
    // Removed before its callback runs: if that callback asks again with nothing else waiting, the
    // queue goes from 0 to 1 and ask() shows the new question straight away.
    m_waiting.erase(m_waiting.begin());
    // The weak handle tells whether the panel outlived the callback; without it, showNext() could
    // run on a destroyed object.
    const core::Weak<SimulationPanel> self(*this);
    then(outcome);
    if (self)
        self->showNext();
}

} // namespace screens
