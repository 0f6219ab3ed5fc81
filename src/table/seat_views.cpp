#include "table/seat_views.h"

#include "common/toolkit.h"
#include "core/runtime.h"
#include "engine/engine.h"
#include "engine/images.h"
#include "hall/data/user_data.h"
#include "table/talk.h"
#include "table/widgets/digits.h"
#include "table/widgets/head_progress.h"
#include "ui/button.h"
#include "ui/image.h"
#include "ui/mask.h"
#include "ui/scene_loader.h"
#include "ui/text.h"

#include <algorithm>
#include <utility>

namespace table {

namespace {

constexpr int kFlightSlot = 1;
constexpr base::Millis kFlight{500};
constexpr int kBarSlot = 1;
constexpr base::Millis kBarSlide{500};
constexpr int kLeaveHoldSlot = 21;
constexpr int kLeaveMoveSlot = 22;
constexpr int kLeaveScaleSlot = 23;
constexpr double kSeatedScale = 1.15;

} // namespace

core::Vec2 ClothPlaces::at(core::Size screen, int local, bool userSeated) const {
    if (local < 1 || local > static_cast<int>(places.size()))
        return {};
    const core::Vec2 origin{(screen.width - cloth.width) / 2, (screen.height - cloth.height) / 2};
    if (local == ownPlace && userSeated)
        return {inTheBar.x + (barInsetLikeTheCloth ? std::max(origin.x, 0.0F) : 0.0F), screen.height - inTheBar.y};
    const core::Vec2 place = places[static_cast<std::size_t>(local - 1)];
    const bool atTheTop = std::ranges::find(topPlaces, local) != topPlaces.end();
    return {origin.x + place.x, (atTheTop ? std::min(origin.y, 0.0F) : origin.y) + place.y};
}

void showUserInTheBar(core::DrawingBase& screen, core::DrawingBase& seat, const Player& player,
                      std::string_view chipDigits) {
    if (!player.isUser())
        return;
    seat.find("img_nickbg").setVisible(false);
    screen.find<ui::Text>("view_bottom/text_nick").setText(player.getNick());
    if (chipDigits.empty())
        screen.find<ui::Text>("view_bottom/text_money").setText(ToolKit::formatMoney(player.getChip()));
    else
        showMoney(screen.find("view_bottom/view_chipnumber"), chipDigits, player.getChip(), core::kAlignLeft);
}

SeatViews::SeatViews(Table& table, Talk& talk, Setup setup, Hooks hooks)
    : m_table(table), m_talk(talk), m_setup(std::move(setup)), m_hooks(std::move(hooks)) {
    auto& rings = m_table.screen.find(m_setup.ringLayer);
    for (int local = 1; local <= m_table.seats.count(); ++local) {
        auto& ring = rings.add<HeadProgress>(m_setup.ringFolder, m_setup.ringSize);
        ring.setName("ring_" + std::to_string(local));
        m_rings[local] = &ring;
    }
    build();
}

// Each seat is built once; emptying and filling it only changes what its nodes show.
void SeatViews::build() {
    auto& layer = m_table.screen.find(m_setup.layer);
    for (Player* player : m_table.seats.all()) {
        auto& seat = layer.addChild(ui::SceneLoader::load(m_setup.layout));
        const int seatId = player->getSeatId();
        m_views[seatId] = &seat;
        player->ui = seat;
        seat.find<ui::Text>("text_empty").setText(m_setup.emptyText);
        seat.find<ui::Button>("btn_player").setOnClick({seat, [this, seatId] { m_hooks.tapped(seatId); }});
        seat.find<ui::Button>("btn_invite").setOnClick({seat, [this] { m_hooks.invite(); }});
        m_talk.wireGiftButton(seat.find<ui::Button>("btn_gift"), *player);
        UIEx::bind(seat, player->sitdownAnim, [this, player](bool now, bool) {
            if (now)
                fly(*player);
        });
        // A portrait that lands after the seat was drawn takes the stand-in's place at once.
        UIEx::bind(seat, player->headName,
                   [this, &seat, player](const std::string&, const std::string&) { showPortrait(seat, *player); });
    }
}

core::DrawingBase* SeatViews::viewOf(int seatId) const {
    const auto seat = m_views.find(seatId);
    return seat == m_views.end() ? nullptr : seat->second;
}

std::optional<core::Rect> SeatViews::rectOf(int seatId) const {
    const core::DrawingBase* seat = viewOf(seatId);
    if (!seat)
        return {};
    return core::Rect{seat->getAbsolutePos(), seat->getSize()};
}

HeadProgress& SeatViews::ring(int local) const {
    return *m_rings.at(local);
}

void SeatViews::showAll() {
    for (Player* player : m_table.seats.all())
        show(*player);
}

void SeatViews::show(Player& player) {
    auto& seat = *m_views.at(player.getSeatId());
    const int local = player.getLocalSeatId();
    seat.setName("seat_" + std::to_string(local));
    const core::Vec2 at = m_hooks.place(local);
    seat.setPos(at.x, at.y);
    if (player.isUser()) {
        m_userSeat = player.getSeatId();
        m_userSeatAt = at;
    }
    // Whoever takes the seat while it still leaves the bar sits at its place at once.
    if (!player.isEmpty()) {
        for (const int slot : {kLeaveHoldSlot, kLeaveMoveSlot, kLeaveScaleSlot})
            seat.removeProp(slot);
    }
    ring(local).setPos(at.x + m_setup.ringOffset.x, at.y + m_setup.ringOffset.y);
    if (m_facing[player.getSeatId()] != local) {
        m_facing[player.getSeatId()] = local;
        face(seat, local);
    }

    const bool empty = player.isEmpty();
    // A seated player of a private room fills the empty seats with friends.
    const bool invites = empty && m_table.room.isPrivate() && m_table.seats.getMySeatId() != 0;
    seat.find("btn_invite").setVisible(invites);
    seat.find("btn_player").setVisible(!invites);
    seat.find("img_empty").setVisible(empty);
    seat.find("text_empty").setVisible(empty);
    const bool away = m_setup.platesWaitForPortraits && m_flights.contains(player.getSeatId());
    seat.find("img_headbg").setVisible(!empty && !away);
    seat.find("img_nickbg").setVisible(!empty && !away);
    seat.find("btn_gift").setVisible(!empty && !away);
    // A frame that flies with the portrait goes wherever the portrait is.
    if (!m_setup.portraitFrame.empty())
        seat.find(m_setup.portraitFrame).setVisible(!empty);
    showPortrait(seat, player);
    if (!empty)
        seat.find<ui::Text>("text_nick").setText(ToolKit::formatNick(player.getNick(), m_setup.nickLength));
    m_hooks.showOwn(seat, player.getSeatId());
    showReadiness(seat, player);
}

void SeatViews::face(core::DrawingBase& seat, int local) const {
    if (local < 1 || local > static_cast<int>(m_setup.facings.size()))
        return;
    for (const NodeFacing& facing : m_setup.facings[local - 1]) {
        auto& node = seat.find(facing.node);
        if (!facing.file.empty())
            seat.find<ui::Image>(facing.node).setFile(facing.file);
        if (facing.anchor)
            node.align(*facing.anchor, facing.at.x, facing.at.y);
        else
            node.setPos(facing.at.x, facing.at.y);
    }
}

// The portrait is drawn again only when the picture changes.
void SeatViews::showPortrait(core::DrawingBase& seat, Player& player) {
    auto& view = seat.find("view_phead");
    const int seatId = player.getSeatId();
    std::string face;
    if (!player.isEmpty()) {
        player.checkHeadAndDownload();
        // The user's portrait is the one the lobby shows; another player's comes with their profile.
        const hall::HeadData& head = player.isUser() ? static_cast<const hall::HeadData&>(hall::MyUserData()) : player;
        face = head.getHeadName();
        // A portrait on its way shows no head until it lands, when the portrait's name is written again, or for a
        // while, after which the stand-in shows. A desktop takes every picture for cached, and one still on its way
        // is no file yet.
        const bool exists = core::runtime().engine().images().exists(face);
        const bool onItsWay = head.portraitOnItsWay() || (!head.getMd5Name().empty() && !exists);
        if (onItsWay && !awaitPortrait(seatId, head.getMd5Name())) {
            view.removeAllChildren();
            return;
        }
        if (onItsWay || !exists)
            face = head.getStandInHead();
    }
    if (face.empty() || core::runtime().engine().images().exists(face))
        m_awaited.erase(seatId);
    auto* shown = dynamic_cast<ui::Mask*>(view.getChildByName("img_head"));
    if (shown && shown->getFile().file == face)
        return;
    view.removeAllChildren();
    if (face.empty())
        return;
    auto& portrait = view.add<ui::Mask>(core::ImageSource(face), core::ImageSource(m_setup.headMask));
    portrait.setName("img_head");
    portrait.setSize(view.getSize());
}

// Whether the portrait has been awaited long enough: the seat then shows the stand-in. The wait starts with its
// first showing, and a seat that comes to await another portrait waits again.
bool SeatViews::awaitPortrait(int seatId, const std::string& face) {
    if (m_givenUp[seatId] == face)
        return true;
    auto& [awaited, patience] = m_awaited[seatId];
    if (awaited != face) {
        awaited = face;
        patience = after(kPortraitPatience, [this, seatId, face] {
            m_givenUp[seatId] = face;
            if (Player* player = m_table.seats.at(seatId))
                showPortrait(*m_views.at(seatId), *player);
        });
    }
    return false;
}

// Between hands a player who has not said ready, the user too, shows it, with the seconds left; a private room waits
// without a clock.
void SeatViews::showReadiness(core::DrawingBase& seat, const Player& player) const {
    const bool waiting = !m_table.hasGamePlaying && !player.isEmpty() && !m_hooks.saidReady(player.getSeatId());
    seat.find("img_notready").setVisible(waiting);
    seat.find("img_being_ready").setVisible(waiting);
    auto& clock = seat.find("img_readytime");
    const auto left = m_readyLeft.find(player.getSeatId());
    const bool counts = waiting && !m_table.room.isPrivate() && left != m_readyLeft.end();
    clock.setVisible(counts);
    if (counts)
        showNumber(clock, m_setup.readyDigits, left->second, core::kAlignCenter);
}

void SeatViews::countDownToReady(int seatId, int seconds) {
    m_readyLeft[seatId] = std::max(0, seconds);
    if (m_readyClock)
        return;
    m_readyClock = every(1s, [this] {
        bool running = false;
        for (auto& [seat, left] : m_readyLeft) {
            left = std::max(0, left - 1);
            running |= left > 0;
        }
        if (!running)
            m_readyClock = {};
        showAll();
    });
}

void SeatViews::stopCountdown(int seatId) {
    m_readyLeft.erase(seatId);
}

std::optional<int> SeatViews::readyLeft(int seatId) const {
    const auto left = m_readyLeft.find(seatId);
    return left == m_readyLeft.end() ? std::nullopt : std::optional<int>(left->second);
}

void SeatViews::playSitdownAnim(bool isReconnect) {
    if (isReconnect) {
        m_table.seats.reLocateSeat();
        for (core::DrawingBase* bar : barNodes()) {
            bar->removeProp(kBarSlot);
            bar->show();
        }
        m_barShown = true;
        return;
    }
    for (Player* player : m_table.seats.all()) {
        if (!m_setup.onlyTakenSeatsFly || !player->isEmpty())
            player->setSitdownAnim(true);
    }
}

// How far the portrait has to go from its place for its middle to sit on the middle of the screen. The flight so
// far is taken off first, so the place is where the seat now puts it.
core::Vec2 SeatViews::towardsCentre(core::DrawingBase& head) const {
    head.removeProp(kFlightSlot);
    const core::Size screen = m_table.screen.root().getSize();
    const core::Rect place = head.getScreenRect();
    // The portrait's frame may be drawn scaled; the move is told in the portrait's own units.
    const float scale = head.getSize().width > 0 ? place.width / head.getSize().width : 1.0f;
    return {((screen.width - place.width) / 2 - place.x) / scale,
            ((screen.height - place.height) / 2 - place.y) / scale};
}

void SeatViews::fly(Player& player) {
    const int seatId = player.getSeatId();
    core::DrawingBase& seat = *m_views.at(seatId);
    auto& head = seat.find("view_phead");
    // The portrait's frame goes with it, by the same way, so that no bare face crosses the table.
    core::DrawingBase* frame = m_setup.portraitFrame.empty() ? nullptr : &seat.find(m_setup.portraitFrame);
    const auto along = [frame](const core::Tween<core::Vec2>& way) {
        if (!frame)
            return;
        frame->removeProp(kFlightSlot);
        frame->addPropTranslate(kFlightSlot, way);
    };
    m_flights.insert(seatId);
    if (m_setup.platesWaitForPortraits)
        show(player);
    const core::Tween<core::Vec2> out{.duration = kFlight, .to = towardsCentre(head), .ease = core::Ease::SinOut};
    along(out);
    head.addPropTranslate(kFlightSlot, out)
        .setEvent({head, [this, &head, seatId, along] {
                       m_table.seats.reLocateSeat();
                       m_hooks.turned();
                       const core::Tween<core::Vec2> back{
                           .duration = kFlight, .from = towardsCentre(head), .ease = core::Ease::SinOut};
                       along(back);
                       head.addPropTranslate(kFlightSlot, back).setEvent({head, [this, seatId] { land(seatId); }});
                   }});
}

void SeatViews::land(int seatId) {
    m_flights.erase(seatId);
    m_hooks.landed(seatId);
    // The first portrait back brings the bar; a table being restored has it up already.
    if (!m_table.tableId.getReconn() && m_table.seats.getMySeatId() != 0 && !m_barShown) {
        m_barShown = true;
        slideBarIn();
    }
}

// The bottom bar slides up when the user sits down and away when the user stands; a table that comes back with the
// user seated has it there at once.
void SeatViews::showBottomBar() {
    const bool seated = m_table.seats.getMySeatId() != 0;
    // While the portraits fly the bar waits for them to come back.
    if (seated == m_barShown || (seated && moving()))
        return;
    m_barShown = seated;
    if (!seated) {
        emptiedSeatLeaves();
        slideBarOut();
    } else if (m_table.tableId.getReconn())
        for (core::DrawingBase* bar : barNodes())
            bar->show();
    else
        slideBarIn();
}

void SeatViews::slideBarIn() {
    for (core::DrawingBase* bar : barNodes()) {
        bar->show();
        bar->addPropTranslate(
            kBarSlot,
            {.duration = kBarSlide, .from = {0, bar->getSize().height}, .to = {0, 0}, .ease = core::Ease::SinOut});
    }
}

void SeatViews::slideBarOut() {
    for (core::DrawingBase* bar : barNodes()) {
        bar->addPropTranslate(kBarSlot,
                              {.duration = kBarSlide, .to = {0, bar->getSize().height}, .ease = core::Ease::SinOut})
            .setEvent({*bar, [bar] { bar->hide(); }});
    }
}

// The seat stays where the user's portrait was for as long as the bar slides, by an offset that holds, and a second
// one then takes it back to its own place.
void SeatViews::emptiedSeatLeaves() {
    const int seatId = std::exchange(m_userSeat, 0);
    core::DrawingBase* seat = viewOf(seatId);
    const Player* player = m_table.seats.at(seatId);
    if (!m_setup.emptiedSeatLeavesTheBar || !seat || !player)
        return;
    const core::Vec2 home = m_hooks.place(player->getLocalSeatId());
    const core::Vec2 away{m_userSeatAt.x - home.x, m_userSeatAt.y - home.y};
    seat->addPropTranslate(kLeaveHoldSlot, {.duration = kBarSlide, .from = away, .to = away});
    seat->addPropTranslate(
        kLeaveMoveSlot,
        {.duration = kBarSlide, .delay = kBarSlide, .to = {-away.x, -away.y}, .ease = core::Ease::SinOut});
    seat->addPropScale(kLeaveScaleSlot, {.duration = kBarSlide,
                                         .delay = kBarSlide,
                                         .from = kSeatedScale,
                                         .to = 1,
                                         .pivot = core::kCenterDrawing,
                                         .ease = core::Ease::SinOut});
}

std::vector<core::DrawingBase*> SeatViews::barNodes() const {
    if (m_setup.bottomBar.empty())
        return {};
    std::vector<core::DrawingBase*> nodes{&m_table.screen.find(m_setup.bottomBar)};
    if (!m_setup.bottomShade.empty())
        nodes.push_back(&m_table.screen.find(m_setup.bottomShade));
    return nodes;
}

} // namespace table
