/*
 * Builds and times the mahjong room's dice roll, its faces by seat and its claim banners. The
 * effects hang their images under their own node and are carried on by ticks or by the end events
 * of animations, so a play() normally returns while its effect still runs. The dice count ticks up
 * to finish(). A banner goes from play() through load(), playSate(), onTime() and playCardAnim()
 * to release(). Both then destroy their own node and run the stored callback, while the node of
 * the faces stays and drops only its sprites.
 */
#include "legacy/anims/mahjong/mahjong_anims.h"

#include "core/image_source.h"
#include "core/logging.h"
#include "core/runtime.h"
#include "core/service.h"
#include "engine/engine.h"
#include "hall/data/room_state.h"
#include "legacy/anims/small/small_anims.h"

#include <fmt/format.h>

#include <algorithm>

namespace legacy {

namespace {

constexpr auto kLog = core::overridePrint("OperateAnim");
constexpr float kTileY = 120;

// Without a room the type is 0, which matches no variant, so the dice then take the pair counted
// from the seats.
int roomGameType() {
    const hall::RoomState* room = core::ServiceList::find<hall::RoomState>();
    return room ? room->getGameType() : 0;
}

} // namespace

const TileLook& bottomSeatTiles() {
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid.
    static const TileLook kLook{
        .faceUp = "animation/mahjong/tile_front.png",
        .back = "animation/mahjong/tile_back.png",
        .face = [](int value) { return fmt::format("animation/mahjong/face_{}.png", value); },
    };
    return kLook;
}

// A tile

MahjongTile::MahjongTile(int value, const TileLook& look) {
    auto& background = add<ui::Image>(value > 0 ? look.faceUp : look.back);
    const core::Size size = background.getSize() * 0.8f;
    background.setSize(size);
    background.align(core::kAlignCenter);
    setSize(size);
    // A value of 0 or less leaves m_face empty, which turns hideDesign() and durationShowDesin()
    // into no-ops for that tile.
    if (value <= 0)
        return;
    auto& face = background.add<ui::Image>(core::ImageSource(look.face(value)));
    face.setSize(face.getSize() * 0.6f);
    // The face sits a little above the middle; the 14 is scaled by the same 0.8 as the background,
    // which gives 11.2 up.
    face.align(core::kAlignCenter, 0, -14 * 0.8f);
    m_face = face;
}

void MahjongTile::hideDesign() {
    if (m_face)
        m_face->hide();
}

void MahjongTile::durationShowDesin(core::Millis time) {
    if (!m_face)
        return;
    // The face must be visible again before it fades in, since hideDesign() hides it outright
    // rather than making it transparent.
    m_face->show();
    m_face->addPropTransparency(1, {.duration = time, .from = 0, .to = 1});
}

// The dice

std::pair<int, int> AniShaiziAnim::analysShaiziNum(const Data& data, int gameType, base::Random& random) {
    // The server's pair counts only when both dice are above 0; one missing die sends the whole
    // roll to the seat count below.
    if (gameType == kSHMJ && data.iSH_ShaiziNum1 > 0 && data.iSH_ShaiziNum2 > 0)
        return {data.iSH_ShaiziNum1, data.iSH_ShaiziNum2};
    // Counted round the table from the banker, the total lands on the east seat.
    const int target = (data.eastSeatId - data.bankSeatId + 4) % 4 + 1;
    // Seat ids of 1 to 4 give a target of 1 to 4, and each target has at least eight pairs, so the
    // draw below never meets an empty list. With the banker at 1 and east at 3 the target is 3,
    // which totals of 3, 7 and 11 reach: ten ordered pairs.
    std::vector<std::pair<int, int>> candidates;
    for (int i = 1; i <= 6; ++i)
        for (int j = 1; j <= 6; ++j)
            if ((i + j - 1) % 4 + 1 == target)
                candidates.emplace_back(i, j);
    return candidates[random.index(candidates.size())];
}

AniShaiziAnim& AniShaiziAnim::play(Data data) {
    const std::pair<int, int> pair = analysShaiziNum(data, roomGameType(), core::runtime().engine().random());
    // The landing face is baked into the frame list by load(), which runs once. Taking a new pair
    // after that would make result() differ from what the dice show.
    if (!m_loaded)
        m_result = pair;
    m_onComplete = std::move(data.onComplete);
    // Sets the step count back to 0, so a play during a roll starts the full count of ticks again.
    stop();
    load();
    show();
    m_anim = every(kTick, [this] { onTick(); });
    // Across and down run in separate slots because each has its own ease, which bends the fall
    // into a curve. The old motions go first so that a repeated play throws the dice in again.
    for (const auto& die : m_dice) {
        die->removeProp(121);
        die->removeProp(122);
        die->addPropTranslateEase(121, {.duration = core::Millis{200}, .from = {-200, 0}, .ease = core::Ease::SinIn});
        die->addPropTranslateEase(122, {.duration = core::Millis{200}, .from = {0, -100}, .ease = core::Ease::SinOut});
    }
    return *this;
}

// Each die tumbles through faces of its own pool of two of each, so none shows more than twice, and lands on its
// result in the first pose.
void AniShaiziAnim::load() {
    if (m_loaded)
        return;
    m_loaded = true;
    base::Random& random = core::runtime().engine().random();
    const int results[] = {m_result.first, m_result.second};
    for (std::size_t which = 0; which < 2; ++which) {
        std::vector<int> pool{1, 2, 3, 4, 5, 6, 1, 2, 3, 4, 5, 6};
        std::vector<core::ImageSource> files;
        // Eleven tumbling frames come out of a pool of twelve, so it never runs dry. Their poses
        // cycle 1, 2, 3, 4, and the result is appended as the twelfth frame, index 11.
        for (int frame = 1; frame < kFrames; ++frame) {
            const std::size_t drawn = random.index(pool.size());
            files.emplace_back(fmt::format("animation/shaizi/{}-{}.png", pool[drawn], (frame - 1) % 4 + 1));
            pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(drawn));
        }
        files.emplace_back(fmt::format("animation/shaizi/{}-1.png", results[which]));
        m_dice[which] = add<ui::Images>(files);
    }
    const core::Size left = m_dice[0]->getSize();
    setSize(left.width + m_dice[1]->getSize().width, left.height);
    align(core::kAlignCenter);
    // Both offsets use the first die's width, so the dice meet exactly in the middle only while
    // their images are equally wide.
    m_dice[0]->align(core::kAlignCenter, -left.width / 2, 0);
    m_dice[1]->align(core::kAlignCenter, left.width / 2, 0);
    // Hidden until play() calls show(), which therefore has to come after load().
    hide();
}

// Steps 1 to 11 change the picture, so the result appears at 11 times 60 ms, or 660 ms. The
// remaining ticks hold it until step 21, at 1,260 ms.
void AniShaiziAnim::onTick() {
    ++m_step;
    if (m_step < kFrames)
        for (const auto& die : m_dice)
            die->setImageIndex(m_step);
    if (m_step >= 21)
        finish();
}

void AniShaiziAnim::stop() {
    AnimationBase::stop();
    m_step = 0;
}

// The callback is moved out of the member before it runs, and it runs while the node still exists;
// OperateAnim::release() does these two in the opposite order.
void AniShaiziAnim::finish() {
    stop();
    const core::Callback<void()> onComplete = std::move(m_onComplete);
    onComplete();
    destroy();
}

// The faces

ExpressionAnim::ExpressionAnim() {
    setLevel(10);
}

bool ExpressionAnim::play(const Play& play) {
    // Every refusal comes before releaseSprite(), so a rejected request leaves the face already
    // playing at that seat alone. A `num` below 1 is refused too, as it would give no frames.
    if (play.seat < 1 || play.seat > 4 || play.num < 1)
        return false;
    static constexpr std::optional<core::Rect> kCoords[] = {core::Rect{70, 200, 120, 120}, core::Rect{70, 90, 120, 120},
                                                            std::nullopt, std::nullopt};
    const std::optional<core::Rect> place = play.place ? play.place : kCoords[play.seat - 1];
    if (!place)
        return false;
    // Keeps one sprite a seat: a new face replaces the seat's old one at once instead of playing
    // over it.
    releaseSprite(play.seat);
    const core::AtlasMap& frames = core::atlas(kFrameMap);
    std::vector<core::ImageSource> files;
    files.reserve(static_cast<std::size_t>(play.num));
    // Names count on from startIndex: a start of 1 with 3 frames asks formatName for 1, 2 and 3.
    // formatName must be set, as calling an empty std::function throws.
    for (int frame = 0; frame < play.num; ++frame)
        files.push_back(frames[play.formatName(play.startIndex + frame)]);
    auto& sprite = add<ui::Images>(files);
    sprite.setSize(place->size());
    // Each seat's sprite at its own place, not all of them where the last one was asked for.
    sprite.setPos(place->origin());
    // Copied because the event fires after this call has returned, when the caller's `play` may be
    // gone.
    const int seat = play.seat;
    const int count = play.playCount;
    sprite.addPropImageIndex(0, {.kind = core::kAnimRepeat, .duration = play.duration, .to = play.num - 1})
        .setEvent(core::Callback<void(int)>{*this, [this, seat, count](int periods) {
                                                // A playCount of 3 releases the sprite on the first
                                                // event numbered 2 or more; a count of 1 or less
                                                // does so on the first event.
                                                if (periods >= count - 1)
                                                    releaseSprite(seat);
                                            }});
    m_sprites[static_cast<std::size_t>(seat - 1)] = sprite;
    return true;
}

core::DrawingBase* ExpressionAnim::sprite(int seat) const {
    return seat >= 1 && seat <= 4 ? m_sprites[static_cast<std::size_t>(seat - 1)].get() : nullptr;
}

// Indexes without a range check, so callers must pass a seat of 1 to 4. An empty seat is fine.
void ExpressionAnim::releaseSprite(int seat) {
    auto& sprite = m_sprites[static_cast<std::size_t>(seat - 1)];
    if (sprite)
        sprite->destroy();
    sprite = nullptr;
}

void ExpressionAnim::stop() {
    for (int seat = 1; seat <= 4; ++seat)
        releaseSprite(seat);
}

// The claim banners

OperateAnim::Banner OperateAnim::bannerOf(std::uint32_t opValue) {
    // Row order is priority when a value carries several bits: 0x00A holds both 0x008 and 0x002
    // and gives kPeng, because that row comes before the chow's. The first row matches on any one
    // of its bits.
    static constexpr std::pair<std::uint32_t, Banner> kOperateMap[] = {
        {0x122000, kGameStart}, {0x800, kHu},   {0x040, kHu},  {0x080, kHu},  {0x200, kAnGang}, {0x400, kGang},
        {0x010, kGang},         {0x008, kPeng}, {0x004, kChi}, {0x002, kChi}, {0x001, kChi},    {0x1000, kTing}};
    for (const auto& [mask, banner] : kOperateMap)
        if ((mask & opValue) != 0)
            return banner;
    return kNone;
}

// When load() fails, the node is destroyed and onComplete runs before this call returns, so the
// caller must be ready for both by then.
void OperateAnim::play(Params params) {
    m_params = std::move(params);
    reload(m_params.pos);
    if (!load()) {
        // Nothing to show: the claim's end still comes, at once.
        release();
        return;
    }
    if (m_banner != kGang && m_banner != kAnGang) {
        playSate();
        return;
    }
    // Both kongs pulse the text before the pop. The pulse repeats by itself, so its first event
    // removes it and moves on to playSate().
    m_text
        ->addPropScale(25, {.kind = core::kAnimLoop,
                            .duration = core::Millis{50},
                            .delay = core::Millis{50},
                            .from = 0.9,
                            .to = 1.1,
                            .pivot = core::kCenterDrawing})
        .setEvent({*this, [this] {
                       m_text->removeProp(25);
                       playSate();
                   }});
}

bool OperateAnim::load() {
    m_banner = bannerOf(m_params.opValue);
    m_tiles.clear();
    if (m_banner == kNone)
        return false;
    // A copy, because the chow removes the claimed tile from it while m_params keeps the full
    // list.
    std::vector<int> hand = m_params.cards;
    if (m_banner == kChi) {
        const auto claimed = std::ranges::find(hand, m_params.cardValue);
        if (hand.size() < 3 || claimed == hand.end()) {
            kLog.error("OperateAnim.load || self.m_cards err");
            return false;
        }
        // Removes one tile only, leaving the two from the hand in order: cards 3, 4, 5 with 4
        // claimed leave 3 and 5, which then stand on either side of the 4.
        hand.erase(claimed);
    }
    if (m_banner == kPeng && hand.size() < 2) {
        kLog.error("OperateAnim.load || self.m_cards err");
        return false;
    }
    auto& root = add<ui::Node>();
    root.setLevel(kRoomAnimLayer);
    auto& background = root.add<ui::Image>("animation/roomAnim/commonMojiBg.png");
    background.align(core::kAlignCenter, 20, 0);
    const auto text = [&]() -> core::DrawingBase& {
        static constexpr std::string_view kTexts[] = {"", "chi", "peng", "gang", "gang", "", "ting", "hu"};
        // kGameStart is 8, one past the end of kTexts, so it has to be handled before the lookup.
        if (m_banner == kGameStart)
            return background.add<ui::Image>(core::atlas("pintu/room_pin")["game_start.png"]);
        return background.add<ui::Image>(fmt::format("animation/roomAnim/{}.png", kTexts[m_banner]));
    };
    // The same picture is made twice: the hidden ghost is the copy that swells and fades in
    // playSate(), while m_text stays readable.
    m_ghost = text().align(core::kAlignCenter, -7, 0).hide();
    m_text = text().align(core::kAlignCenter, -7, 0);

    const int claimed = m_params.cardValue;
    struct Placed {
        int value;
        bool hidden;
        float across; ///< tile widths from the middle
    };
    // Positions are those before the slide, with a gap that playCardAnim() closes. `hidden` marks
    // the face-up tiles that start without their face; the concealed kong uses value 0 to get
    // backs instead.
    std::vector<Placed> placed;
    switch (m_banner) {
    case kChi:
        placed = {{hand[0], true, -2}, {claimed, false, 0}, {hand[1], true, 2}};
        break;
    case kPeng:
        placed = {{hand[0], true, -1}, {hand[1], true, 0}, {claimed, false, 2}};
        break;
    case kGang:
        placed = {{claimed, true, -1.5}, {claimed, true, -0.5}, {claimed, true, 0.5}, {claimed, false, 2.5}};
        break;
    case kAnGang:
        placed = {{0, false, -1.5}, {0, false, -0.5}, {0, false, 0.5}, {0, false, 2.5}};
        break;
    default:
        break;
    }
    for (const Placed& tile : placed) {
        auto& made = root.add<MahjongTile>(tile.value, bottomSeatTiles());
        if (tile.hidden)
            made.hideDesign();
        m_tiles.emplace_back(made);
    }
    // Five less than the real width, so neighbouring tiles overlap slightly. Banners without tiles
    // leave this at 0.
    m_tileWidth = m_tiles.empty() ? 0 : m_tiles.front()->getSize().width - 5;
    for (std::size_t index = 0; index < m_tiles.size(); ++index)
        m_tiles[index]->align(core::kAlignCenter, placed[index].across * m_tileWidth, kTileY);
    return true;
}

void OperateAnim::playSate() {
    // If the drawings have gone, the claim still ends through release(), so its callback is not
    // lost.
    if (!m_ghost || !m_text) {
        release();
        return;
    }
    m_ghost->show();
    m_ghost->addPropTransparency(1, {.duration = core::Millis{600}, .delay = core::Millis{50}, .from = 0.6, .to = 0});
    m_ghost->addPropScale(
        2,
        {.duration = core::Millis{250}, .delay = core::Millis{50}, .from = 1, .to = 3, .pivot = core::kCenterDrawing});
    // The pop ends after 50 + 250 = 300 ms and its event starts onTime(), which adds the last
    // 1,000 ms.
    m_text
        ->addPropScale(1, {.duration = core::Millis{250},
                           .delay = core::Millis{50},
                           .from = 1,
                           .to = 1.5,
                           .pivot = core::kCenterDrawing})
        .setEvent({*this, [this] { onTime(); }});
}

void OperateAnim::onTime() {
    m_text->addPropScale(1, {.duration = core::Millis{50},
                             .delay = core::Millis{200},
                             .from = 1.5,
                             .to = 1,
                             .pivot = core::kCenterDrawing});
    playCardAnim();
    // Scaling from 1 to 1 changes nothing; slot 80 serves as a timer for release(), apart from the
    // shrink in slot 1.
    m_text->addPropScale(80, {.duration = core::Millis{1000}, .from = 1, .to = 1}).setEvent({*this, [this] {
                                                                                                 release();
                                                                                             }});
}

// Slides the outer tiles in by one tile width. A chow goes from -2, 0, 2 to -1, 0, 1; a pung's
// claimed tile goes from 2 to 1 and a kong's last tile from 2.5 to 1.5. The slides take equal
// time, so one event on `last` is enough for the rings and the faces.
void OperateAnim::playCardAnim() {
    const auto slide = [this](std::size_t index, float by) -> core::AnimBase* {
        if (index >= m_tiles.size() || !m_tiles[index])
            return nullptr;
        return &m_tiles[index]->addPropTranslate(1, {.duration = core::Millis{50}, .to = {by * m_tileWidth, 0}});
    };
    core::AnimBase* last = nullptr;
    std::size_t lastIndex = 0;
    switch (m_banner) {
    case kChi:
        slide(0, 1);
        last = slide(lastIndex = 2, -1);
        break;
    case kPeng:
        last = slide(lastIndex = 2, -1);
        break;
    case kGang:
    case kAnGang:
        last = slide(lastIndex = 3, -1);
        break;
    default:
        return;
    }
    if (!last)
        return;
    last->setEvent({*this, [this, lastIndex] {
                        MahjongTile* tile = m_tiles[lastIndex].get();
                        if (!tile)
                            return;
                        // The rings are children of the last tile, which ends right of the middle,
                        // so a negative x brings them back towards the group's centre. Four tiles
                        // need the larger shift.
                        ringsOn(*tile, lastIndex == 2 ? core::Vec2{-55, 0} : core::Vec2{-80, 0});
                        if (m_banner == kAnGang)
                            return;
                        // The claimed tile turns over last, and then every face shows.
                        const std::size_t turned = m_banner == kChi ? 1 : lastIndex;
                        // The claimed tile is the one that slid in with its face showing: index 1
                        // in a chow, otherwise the last. Hiding it lets its face fade in together
                        // with the others.
                        if (m_tiles[turned])
                            m_tiles[turned]->hideDesign();
                        for (const auto& each : m_tiles)
                            if (each)
                                each->durationShowDesin(core::Millis{50});
                    }});
}

// The second ring starts 100 ms later, grows less and fades more slowly, so the two spread apart.
// They are not removed here and go with the tile.
void OperateAnim::ringsOn(MahjongTile& tile, core::Vec2 at) {
    auto& first = tile.add<ui::Image>("animation/roomAnim/quanquan1.png");
    first.align(core::kAlignCenter, at.x, at.y);
    first.addPropTransparency(1, {.duration = core::Millis{300}, .from = 1, .to = 0});
    first.addPropScale(2, {.duration = core::Millis{300}, .from = 1, .to = 2, .pivot = core::kCenterDrawing});
    auto& second = tile.add<ui::Image>("animation/roomAnim/quanquan2.png");
    second.align(core::kAlignCenter, at.x, at.y);
    second.addPropTransparency(1, {.duration = core::Millis{500}, .delay = core::Millis{100}, .from = 1, .to = 0});
    second.addPropScale(2, {.duration = core::Millis{500},
                            .delay = core::Millis{100},
                            .from = 1,
                            .to = 1.3,
                            .pivot = core::kCenterDrawing});
}

void OperateAnim::release() {
    // release() is public and is also reached from timers, so the flag keeps the callback to a
    // single run.
    if (m_released)
        return;
    m_released = true;
    // Taken into a local because destroy() gives up the node that owns m_params; nothing after
    // that line may touch a member.
    const core::Callback<void()> onComplete = std::move(m_params.onComplete);
    destroy();
    onComplete();
}

} // namespace legacy
