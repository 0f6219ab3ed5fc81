/*
 * Fills a host window's scroll view with task rows and carries out what their buttons ask for. A
 * good answer to request() refills the shared TaskData and the rows are then rebuilt, while a
 * claimed reward only changes its task's status, which the row follows through a binding. Rows are
 * stacked by m_bottom, so initTask() resets it before the first one is made. The host is held by
 * reference and must outlive the list; a TaskData made here reaches the user model only through
 * keep().
 */
#include "screens/kit/task_list.h"

#include "common/toolkit.h"
#include "core/image_source.h"
#include "effects/alarm_tip.h"
#include "hall/data/user_data.h"
#include "hall/net/web_answer.h"
#include "hall/shell/app.h"
#include "hall/shell/base_game.h"
#include "hall/shell/game_window.h"
#include "hall/shell/popup_args.h"
#include "hall/shell/window_manager.h"
#include "screens/kit/progress_bar.h"
#include "screens/kit/scroll_cue.h"
#include "strings/lobby.h"
#include "strings/tasks.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/scene_loader.h"
#include "ui/scroll_view.h"
#include "ui/text.h"

#include <fmt/core.h>

#include <algorithm>
#include <regex>

namespace screens {

using namespace hall;

namespace {

// Jump values share one range: 0 picks the first game, 1 and 2 open pages of the invite popup, and
// only values above kFirstGameId count as game ids, so 1000 itself leads nowhere.
constexpr int kJumpInvite = 1;
constexpr int kJumpRecall = 2;
constexpr int kFirstGameId = 1000;

// The name must bring its own extension, as "icon_attendence.png" does; a name the atlas lacks
// gets the default icon.
core::ImageSource taskFrame(const std::string& name) {
    const auto& frames = core::atlas("pintu/task");
    if (auto frame = frames.find("task." + name))
        return *frame;
    return frames["task.icon_default.png"];
}

core::ImageSource buttonFrame(const char* name) {
    return core::atlas("pintu/popu")[fmt::format("popu.public.{}.png", name)];
}

void setFill(core::DrawingBase& item, float length) {
    auto& fill = item.find("img_progress");
    fill.setSize(length, fill.getSize().height);
}

// Coins win over props. Without coins the first prop that has a config is shown and the rest are
// passed over; if none has one, the row keeps what its layout holds.
void showReward(core::DrawingBase& item, const TaskReward& reward) {
    auto& amount = item.find<ui::Text>("text_coin");
    if (reward.coins) {
        amount.setText(ToolKit::skipMoney(*reward.coins));
        return;
    }
    for (const PropAmount& prop : reward.props) {
        const auto config = MyUserData().findPropCfg(prop.id);
        if (!config)
            continue;
        auto& icon = item.find<ui::Image>("img_rewardIcon");
        const auto frame = core::atlas("pintu/task").find("task.icon_" + config->getKeyName() + ".png");
        // A prop without a frame in the task atlas falls back to the image named in its config.
        icon.setFile(frame ? *frame : core::ImageSource(config->getImgName()));
        amount.setText(std::to_string(prop.count));
        return;
    }
}

} // namespace

// Text without a pair gives the shortest fill, and only the first pair counts: "3/10, 1/2" is
// measured as 3 of 10.
float progressLength(std::string_view process) {
    static const std::regex kDoneOfTotal(R"((\d+)/(\d+))");
    std::cmatch match;
    // The view may lack a terminating null, and the match points into the searched characters, so
    // this copy has to live until both numbers are read.
    const std::string text(process);
    if (!std::regex_search(text.c_str(), match, kDoneOfTotal))
        return TaskList::kProgressLenMin;
    const double done = std::stod(match[1].str());
    const double total = std::stod(match[2].str());
    return barLength(done, total, TaskList::kProgressLenMin, TaskList::kProgressLenMax);
}

TaskList::TaskList(GameWindow& host, TaskListOptions options) : m_host(host), m_options(std::move(options)) {
    m_task = MyUserData().getTaskList();
    // From here on m_task is never null, which lets the other methods use it unchecked.
    if (!m_task)
        m_task = std::make_shared<TaskData>();
    // Failed answers must arrive here too, because onGetTask() rebuilds the rows either way; the
    // award handler is bound for good answers alone.
    onAnswer(host, WebCommand::GET_TASK, [this](const WebAnswer& answer) { onGetTask(answer); });
    onGoodAnswer(host, WebCommand::GET_TASK_AWARD, [this](const base::Json& data) { onGetTaskAward(data); });
}

void TaskList::keep() {
    MyUserData().setTaskList(m_task);
}

// The loading sign is asked for only while no task is held, so a list kept from an earlier opening
// is refreshed quietly.
void TaskList::request() {
    m_host.execHttpCmd(WebCommand::GET_TASK, {{"mid", MyUserData().getId()}},
                       {.continueLast = true,
                        .isShowLoading = m_task->count() == 0,
                        .parentNode = &m_host.find(m_options.shadeParent)});
}

std::shared_ptr<Task> TaskList::findTaskById(int id) const {
    for (const auto& task : *m_task) {
        if (task->getId() == id)
            return task;
    }
    return nullptr;
}

// The sign-in row comes first while it is still to be done and last once signed; without sign-in
// data there is none.
void TaskList::initTask() {
    auto& view = m_host.find<ui::ScrollViewEx>("sc_task");
    view.removeAllChildren();
    m_bottom = 0;
    const auto& signIn = MyUserData().getAttendenceReward();
    if (m_options.signInEntry && signIn && !signIn->hasSigned)
        initAttendenceItem();
    for (const auto& task : *m_task)
        createItem(task);
    if (m_options.signInEntry && signIn && signIn->hasSigned)
        initAttendenceItem();
    view.setViewLength(m_bottom);
    // A row cut at the list's foot is marked as more to come.
    addScrollCue(view);
    // Zero height means no row was added; a sign-in row alone is enough to hide the empty notice.
    m_host.find("text_taskEmpty").setVisible(m_bottom == 0);
    m_host.find("img_taskEmpty").setVisible(m_bottom == 0);
}

// Title, progress, reward and button state are set solely by the bindings, so a later change of
// the task needs no rebuild.
core::DrawingBase& TaskList::createItem(const std::shared_ptr<Task>& task) {
    auto& view = m_host.find<ui::ScrollViewEx>("sc_task");
    auto& item = view.addChild(ui::SceneLoader::load(common::hallLayout(m_options.itemLayout)));
    // The row takes the old foot before its height is added: with rows 100 high they sit at 0,
    // 100, 200.
    item.setPos(0, m_bottom);
    m_bottom += item.getSize().height;
    item.find<ui::Image>("img_icon").setFile(taskFrame(task->getIcon()));

    // Bound through the host: a rebuilt list drives only its new rows.
    UIEx::follow(m_host, task->name,
                 [&item](const std::string& name) { item.find<ui::Text>("text_title").setText(name); });
    UIEx::follow(m_host, task->process, [&item](const std::string& process) {
        item.find<ui::Text>("text_progress").setText(process);
        setFill(item, progressLength(process));
    });
    UIEx::follow(m_host, task->reward, [&item](const TaskReward& reward) { showReward(item, reward); });
    const bool inRoom = m_options.inRoom;
    UIEx::follow(m_host, task->rewardStatus, [&item, inRoom](RewardStatus status) {
        auto& button = item.find<ui::Button>("btn_task");
        const char* art = status == RewardStatus::Unfinished ? "btn_yellow"
                          : status == RewardStatus::Waiting  ? "btn_green"
                                                             : "btn_gray";
        button.setFile(buttonFrame(art));
        button.setEnable(status != RewardStatus::Claimed);
        // In a room only the unfinished state hides the button; a waiting reward can still be
        // taken there.
        button.setVisible(!(inRoom && status == RewardStatus::Unfinished));
        item.find<ui::Text>("text_btnTitle")
            .setText(status == RewardStatus::Unfinished ? STR_DO_TASK
                     : status == RewardStatus::Waiting  ? STR_GET_TASK_AWARD
                                                        : STR_GOT_TASK_AWARD);
    });
    // The row keeps its own task: another list open at the same time fills the shared tasks anew at every answer.
    item.find<ui::Button>("btn_task").setOnClick({item, [this, task] { press(*task); }});
    return item;
}

// Call it only when the user model has sign-in data, as initTask() checks, since the pointer is
// used unchecked. Nothing is bound here: a later sign-in shows after the next rebuild.
core::DrawingBase& TaskList::initAttendenceItem() {
    auto& view = m_host.find<ui::ScrollViewEx>("sc_task");
    auto& item = view.addChild(ui::SceneLoader::load(common::hallLayout(m_options.itemLayout)));
    item.setPos(0, m_bottom);
    m_bottom += item.getSize().height;
    item.find<ui::Image>("img_icon").setFile(taskFrame("icon_attendence.png"));
    item.find("view_award").setVisible(false);
    item.find<ui::Text>("text_title").setText(STR_ATTENDENCE_TASK);
    // The bar tells the day's sign-in as it stands: a full "1/1" beside "go" would say it was done.
    const bool signedToday = MyUserData().getAttendenceReward()->hasSigned;
    item.find<ui::Text>("text_progress").setText(signedToday ? "1/1" : "0/1");
    setFill(item, signedToday ? kProgressLenMax : kProgressLenMin);
    auto& button = item.find<ui::Button>("btn_task");
    button.setVisible(!m_options.inRoom);
    button.setFile(buttonFrame(signedToday ? "btn_gray" : "btn_yellow"));
    button.setEnable(!signedToday);
    item.find<ui::Text>("text_btnTitle").setText(signedToday ? STR_GOT_TASK_AWARD : STR_DO_TASK);
    button.setOnClick({item, [this] {
                           m_host.dismiss();
                           windowManager().showWindow(WindowTag::AttendencePopu);
                       }});
    return item;
}

// Taking a reward leaves the status alone until onGetTaskAward() gets a good answer, so after a
// failed request the button can be pressed again.
void TaskList::press(const Task& task) {
    switch (task.getRewardStatus()) {
    case RewardStatus::Unfinished:
        go(task.getOther());
        break;
    case RewardStatus::Waiting: {
        core::DrawingBase* shade = m_host.findChildByName("view_inner");
        m_host.execHttpCmd(WebCommand::GET_TASK_AWARD, {{"tid", task.getId()}},
                           {.continueLast = true, .parentNode = shade});
        break;
    }
    case RewardStatus::Claimed:
        break;
    }
}

void TaskList::go(const TaskJump& jump) {
    if (!jump.jump)
        return;
    if (*jump.jump == kJumpInvite || *jump.jump == kJumpRecall) {
        const auto page = *jump.jump == kJumpInvite ? FbInvitePage::Invite : FbInvitePage::Recall;
        windowManager().showWindow(WindowTag::FbInvitePopu, {.to = page}, WindowStyle::NORMAL);
        return;
    }
    int gameId = *jump.jump;
    // With no games at all the id stays 0 and the null check below ends the jump.
    if (gameId == 0) {
        const auto games = app().getGameIds();
        gameId = games.empty() ? 0 : games.front();
    } else if (gameId <= kFirstGameId) {
        return;
    }
    BaseGame* game = gameId != 0 ? app().getGame(gameId) : nullptr;
    if (!game)
        return;
    // A positive level picks the room through getRoomFromLevel(); otherwise the game chooses by
    // itself.
    const bool entered =
        jump.level > 0 ? game->enterRoom(States::Lobby, game->getRoomFromLevel(jump.level)) : game->enterRoom();
    // As the lobby's quick start does: the room list may not have come yet.
    if (!entered) {
        app().checkAndDownloadRoomList(gameId, 1);
        effects::AlarmTip::play(STR_NETWORK_TERRIBLE_AND_RETRY);
    }
}

// A failed answer keeps the old tasks and the old waiting count, yet still rebuilds, so the rows
// or the empty notice appear.
void TaskList::onGetTask(const WebAnswer& answer) {
    if (answer.ok()) {
        m_task->clear();
        int waiting = 0;
        for (const base::Json& row : answer.data().items()) {
            auto task = makeModel<Task>(row);
            // Each waiting reward adds 1; it is counted before the task is moved into the list.
            waiting += task->getRewardStatus() == RewardStatus::Waiting;
            m_task->add(std::move(task));
        }
        MyUserData().setTaskAward(waiting);
    }
    initTask();
}

void TaskList::onGetTaskAward(const base::Json& data) {
    // The task may have left the list since the press; the reward is booked all the same.
    if (const auto task = findTaskById(data["tid"].asInt()))
        task->setRewardStatus(RewardStatus::Claimed);
    effects::AlarmTip::play(data["reward"].asText());
    if (data.has("money")) {
        MyUserData().addMoney(data["money"].asInt64(), true);
    } else if (data.has("props")) {
        const int prop = data["props"]["pid"].asInt();
        // A prop whose count is not known is left alone instead of being counted up from zero.
        if (const auto count = MyUserData().getPropNum(prop))
            MyUserData().setPropNum(prop, *count + data["props"]["num"].asInt());
    }
    // One reward fewer is waiting, say 3 becomes 2; the next good list answer sets the number
    // afresh.
    MyUserData().setTaskAward(MyUserData().getTaskAward() - 1);
}

} // namespace screens
