#pragma once

#include <array>
#include <string_view>

namespace legacy {

/// Places and sizes of the older four-seat card table, in design units. Nothing reads them.
namespace room_coord {

struct Point {
    float x;
    float y;
};

struct Box {
    float x;
    float y;
    float w;
    float h;
};

/// A button with a caption: the caption's box lies 5 above the button's point.
struct Button {
    Point at;
    Box text;
};

inline constexpr std::string_view kRoomBg = "room_BG.png";
inline constexpr std::string_view kScreenChatInputBg = "screenChatInputBg.png";

struct Card {
    int dealCardX = 787, dealCardSpaceX = 28, cardY = 564;
    int cardW = 115, cardH = 158, cardW2 = 88;
    int cardH2 = 109, cardY2 = 371, upDiffY = 20;
    int cardSpaceX = 65, cardSpace2X = 67, outCardSpaceX = 16;
    int outCardW = 54, outCardH = 68, bottomCardX = 33;
    int bottomCardY = 4, bottomCardW = 27, bottomCardH = 35;
    int bottomCardSpace = 12, fristCardX = 220, lastCardX = 1060;
    int cardLine = 400;
};

struct Seat {
    Point outPoker;
    Point clock;
    Point score;
};

struct GemTask {
    Point gemTag;
    std::array<Point, 4> userGem;
    std::array<Box, 4> gemNum;
    Point showBg;
    Box showText;
    Point finishedTag;
    Point starBig;
    Point starSmall;
};

/// The start and end of a seat's gem animation: the gem task's own points, not copies.
struct GemFlight {
    const Point& startPos;
    const Point& endPos;
};

struct RoomCoord {
    Card card;
    Button canelAIBtn, resetCardBtn, tipsCardBtn, outCardBtn;
    std::array<Button, 6> callScoreBtn;
    Point gameOver;
    Box toolbarIPad;
    Point actionInstr, actionNoCardOutStr;
    Box callKingBtn, notCallKingBtn;
    float callScoreW, callScoreH;
    Point multiple, bottomScore;
    Box multipleNum;
    Point bottomScoreNum1, bottomScoreNum2, roombg, chatBtn, expressionBtn, stepImgDf, roomMarkDf, tributeTx, roomMenu,
        roomTopLeftBar, roomTopSysBar, roomChatFace, rankListDf, readyBg;
    Box readyText;
    /// The player's own seat first, then the three others.
    std::array<Seat, 4> userInfo;
    GemTask gemTask;
};

const RoomCoord& roomCoord();
const Point& getPreStoneAnimStartPos();
/// Seats 1 to 4 at 0 to 3.
const std::array<GemFlight, 4>& getPreStoneAnim();

/// Columns of the result screen: one x each, and what they share.
template <std::size_t kCount>
struct Columns {
    std::array<float, kCount> x;
    float y;
    float width = 0;
    float height = 0;
    float diffX = 0;
};

struct CardFace {
    Point num, jokerWord, cardTypeSmall, cardTypeBig, image, joker;
};

struct SmallCardFace {
    Point num, cardType, jokerWord, joker;
};

struct GameOver {
    Point gameOverBg, gameRankBg, multipleBg;
    Columns<4> headFramBg, headImg, name, kingNumTx, kingNum, scoreTx, score, moneyStr, money, superImg;
    std::array<Point, 3> gameRankBgItem;
    std::array<Point, 2> gameWinTag;
    Columns<3> headFramBgThreeGame, headImgThreeGame, nameThreeGame, identityTx, identity, moneyStrThreeGame,
        moneyThreeGame;
    Point shareDialog, shareBtn, shareTx, closeBtn, restartBtn, restartTx, feedTag;
};

struct RoomDiffCoord {
    CardFace card;
    SmallCardFace toolBarCard;
    GameOver gameOver;
};

const RoomDiffCoord& roomDiffCoord();

} // namespace room_coord
} // namespace legacy
