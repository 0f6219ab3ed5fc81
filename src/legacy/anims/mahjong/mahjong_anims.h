#pragma once

#include "base/random.h"
#include "effects/animation_base.h"
#include "ui/image.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace legacy {

/// The four mahjong variants of the room's game type; 0 is none.
enum MahjongGameType { kGBMJ = 1, kGDMJ = 2, kSHMJ = 3, kHBMJ = 4 };

/// How the bottom seat draws the tiles of a claim: face up, the back of a concealed kong, and the face pictures.
struct TileLook {
    core::ImageSource faceUp;
    core::ImageSource back;
    std::function<std::string(int value)> face;
};
const TileLook& bottomSeatTiles();

/// One mahjong tile of a claim: its background and, for a value above 0, its face.
class MahjongTile : public ui::Node {
public:
    MahjongTile(int value, const TileLook& look);

    void hideDesign();
    /// The face comes back over the time.
    void durationShowDesin(core::Millis time);
    bool faceShown() const { return m_face && m_face->getVisible(); }

private:
    core::Weak<ui::Image> m_face;
};

/// Two dice roll in the middle of the screen and land on a pair that counts from the banker's seat to the east seat,
/// or on the server's pair in Shanghai mahjong. It releases itself 1,260 ms after the start.
class AniShaiziAnim : public effects::AnimationBase {
public:
    static constexpr core::Millis kTick{60};
    static constexpr int kFrames = 12;

    struct Data {
        int eastSeatId = 1;
        int bankSeatId = 1;
        int iSH_ShaiziNum1 = 0; ///< the server's dice, 0 when it sent none
        int iSH_ShaiziNum2 = 0;
        core::Callback<void()> onComplete{};
    };

    /// A second play keeps the frames, and so the faces, of the first.
    AniShaiziAnim& play(Data data);

    /// The pair the dice land on, for a room of that game type.
    static std::pair<int, int> analysShaiziNum(const Data& data, int gameType, base::Random& random);

    std::pair<int, int> result() const { return m_result; }
    int step() const { return m_step; }
    core::DrawingBase* die(int which) const { return m_dice.at(static_cast<std::size_t>(which)).get(); }
    void stop() override;

private:
    void load();
    void onTick();
    void finish();

    std::pair<int, int> m_result{1, 1};
    std::array<core::Weak<ui::Images>, 2> m_dice;
    core::Callback<void()> m_onComplete;
    int m_step = 0;
    bool m_loaded = false;
};

/// Faces played frame by frame, one sprite a seat for up to four seats, each at its own place under this node.
class ExpressionAnim : public ui::Node {
public:
    static constexpr core::Millis kTime{2500};
    static constexpr std::string_view kFrameMap = "room/chat/expression";

    struct Play {
        int seat = 0;
        std::function<std::string(int frame)> formatName;
        int startIndex = 1;
        int num = 1;
        core::Millis duration = kTime;
        int playCount = 1;
        std::optional<core::Rect> place{}; ///< else the seat's own; seats 3 and 4 have none
    };

    ExpressionAnim();

    /// False, and nothing plays, for a seat that is not 1 to 4, or one without a place.
    bool play(const Play& play);
    void stop();

    /// The seat's sprite while it plays.
    core::DrawingBase* sprite(int seat) const;

private:
    void releaseSprite(int seat);

    std::array<core::Weak<ui::Images>, 4> m_sprites;
};

/// The banner of a claim or of the game start, with the claimed tiles sliding together under it. It releases itself
/// 1,300 ms after the banner pops, and a value that names no banner shows nothing and releases at once.
class OperateAnim : public effects::AnimationBase {
public:
    enum Banner {
        kNone = 0,
        kChi = 1,
        kPeng = 2,
        kGang = 3,
        kAnGang = 4,
        kDouble = 5,
        kTing = 6,
        kHu = 7,
        kGameStart = 8
    };

    struct Params {
        std::uint32_t opValue = 0;
        int cardValue = 0;
        std::vector<int> cards{}; ///< a chow's three tiles, or a pung's two from the hand
        std::optional<core::Vec2> pos{};
        core::Callback<void()> onComplete{};
    };

    /// The first row of the table whose bits the value shares.
    static Banner bannerOf(std::uint32_t opValue);

    void play(Params params);
    std::uint32_t getOpValue() const { return m_params.opValue; }
    Banner banner() const { return m_banner; }
    int tileCount() const { return static_cast<int>(m_tiles.size()); }
    MahjongTile* tile(int index) const { return m_tiles.at(static_cast<std::size_t>(index)).get(); }
    void release();

private:
    bool load();
    void playSate();
    void onTime();
    void playCardAnim();
    void ringsOn(MahjongTile& tile, core::Vec2 at);

    Params m_params;
    Banner m_banner = kNone;
    core::Weak<core::DrawingBase> m_ghost;
    core::Weak<core::DrawingBase> m_text;
    std::vector<core::Weak<MahjongTile>> m_tiles;
    float m_tileWidth = 0;
    bool m_released = false;
};

} // namespace legacy
