/*
 * Holds the layout of the card table and its result screen as two constant records, each built on
 * the first call of its accessor and returned by reference for the rest of the program. The gem
 * flights are built from the table's record and refer into it, so asking for them first builds
 * that record too.
 */
#include "legacy/games/dummy_coords/room_coord.h"

namespace legacy::room_coord {
namespace {

// The caption shares the button's x and takes y less 5: wide(369, 407) yields the point (369, 407)
// and the box (369, 402, 140, 64).
constexpr Button button(Point at, float w, float h) {
    return {at, {at.x, at.y - 5, w, h}};
}
constexpr Button wide(float x, float y) {
    return button({x, y}, 140, 64);
}
// Differs from wide() only in its size, 114 by 68.
constexpr Button score(float x, float y) {
    return button({x, y}, 114, 68);
}

} // namespace

const RoomCoord& roomCoord() {
    // The named fields must stand in the order in which RoomCoord declares them, so moving a
    // member there means moving its line here. The empty `card` takes the defaults written in
    // Card. Inner values go by position: each userInfo row is a seat's outPoker, clock and score,
    // and the same index in userGem and gemNum means the same seat.
    static const RoomCoord coord{
        .card = {},
        .canelAIBtn = wide(369, 407),
        .resetCardBtn = wide(441, 489),
        .tipsCardBtn = wide(554, 522),
        .outCardBtn = wide(717, 522),
        .callScoreBtn = {score(112, 269), score(321, 269), score(464, 269), score(607, 269), score(321, 270),
                         score(470, 270)},
        .gameOver = {0, 10},
        .toolbarIPad = {193, 0, 560, 88},
        .actionInstr = {298, 260},
        .actionNoCardOutStr = {298, 260},
        .callKingBtn = {370, 310, 140, 64},
        .notCallKingBtn = {540, 310, 140, 64},
        .callScoreW = 133,
        .callScoreH = 72,
        .multiple = {295, 64},
        .bottomScore = {473, 64},
        .multipleNum = {366, 74, 20, 21},
        .bottomScoreNum1 = {533, 64},
        .bottomScoreNum2 = {549, 64},
        .roombg = {0, 0},
        .chatBtn = {560, 305},
        .expressionBtn = {620, 305},
        .stepImgDf = {330, 207},
        .roomMarkDf = {300, 167},
        .tributeTx = {180, 160},
        .roomMenu = {695, -245},
        .roomTopLeftBar = {0, 0},
        .roomTopSysBar = {520, 0},
        .roomChatFace = {0, 0},
        .rankListDf = {93, 0},
        .readyBg = {210, 223},
        .readyText = {210, 223, 380, 44},
        .userInfo = {{
            {{640, 472}, {232, 267}, {85, 355}},
            {{704, 169}, {632, 164}, {620, 70}},
            {{370, 104}, {275, 71}, {273, 98}},
            {{96, 169}, {93, 164}, {88, 155}},
        }},
        .gemTask =
            {
                .gemTag = {100, 20},
                .userGem = {{{90, 350}, {652, 125}, {300, 10}, {90, 125}}},
                .gemNum = {{{125, 352, 15, 24}, {687, 127, 15, 24}, {335, 12, 15, 24}, {125, 127, 15, 24}}},
                .showBg = {242, 130},
                .showText = {90, 35, 200, 100},
                .finishedTag = {200, 80},
                .starBig = {20, 5},
                .starSmall = {43, 32},
            },
    };
    return coord;
}

// Refers to the point inside the shared record, the same (100, 20) from which each flight starts.
const Point& getPreStoneAnimStartPos() {
    return roomCoord().gemTask.gemTag;
}

const std::array<GemFlight, 4>& getPreStoneAnim() {
    // Must stay a reference to the static record: a flight stores references, which would dangle
    // if they pointed into a local copy.
    static const GemTask& gems = roomCoord().gemTask;
    // Each flight pairs the common start with one seat's gem: the first goes from (100, 20) to
    // (90, 350), the second to (652, 125).
    static const std::array<GemFlight, 4> flights{{
        {gems.gemTag, gems.userGem[0]},
        {gems.gemTag, gems.userGem[1]},
        {gems.gemTag, gems.userGem[2]},
        {gems.gemTag, gems.userGem[3]},
    }};
    return flights;
}

const RoomDiffCoord& roomDiffCoord() {
    // A column group lists its x values, then the shared y, width, height and diffX; what is left
    // out is 0. The second `name` is thus the box (252, 225, 120, 24), while `money` spells out
    // two zeros just to reach its diffX of 23. The two card faces are filled by position and
    // differ in order: the second point is jokerWord in `card` but cardType in `toolBarCard`.
    static const RoomDiffCoord coord{
        .card = {{6, 9}, {6, 9}, {6, 49}, {33, 60}, {9, 19}, {25, 15}},
        .toolBarCard = {{5, 4.5f}, {9, 19}, {4, 3}, {9, 4.5f}},
        .gameOver =
            {
                .gameOverBg = {0, 0},
                .gameRankBg = {43, 80},
                .multipleBg = {60, -1},
                .headFramBg = {{93, 270, 450, 630}, 138},
                .headImg = {{98, 275, 455, 635}, 143, 70, 70},
                .name = {{75, 252, 432, 612}, 225, 120, 24},
                .kingNumTx = {{51, 232, 404, 579}, 255, 100, 24},
                .kingNum = {{174, 355, 527, 702}, 252, 65, 24},
                .scoreTx = {{72, 253, 425, 600}, 285, 100, 24},
                .score = {{184, 365, 537, 712}, 285, 65, 24},
                .moneyStr = {{52, 233, 405, 580}, 315, 165, 24},
                .money = {{133, 310, 490, 660}, 345, 0, 0, 23},
                .superImg = {{72, 249, 429, 609}, 190},
                .gameRankBgItem = {{{57, 100}, {289, 100}, {522, 100}}},
                .gameWinTag = {{{109, 71}, {345, 71}}},
                .headFramBgThreeGame = {{125, 360, 595}, 148},
                .headImgThreeGame = {{130, 365, 600}, 153, 70, 70},
                .nameThreeGame = {{107, 342, 578}, 240, 120, 24},
                .identityTx = {{102, 332, 570}, 268, 60, 24},
                .identity = {{175, 403, 642}, 268, 80, 24},
                .moneyStrThreeGame = {{82, 315, 548}, 290, 165, 24},
                .moneyThreeGame = {{158, 395, 625}, 322, 0, 0, 23},
                .shareDialog = {110, 58},
                .shareBtn = {255, 389},
                .shareTx = {255, 389},
                .closeBtn = {712, 14},
                .restartBtn = {320, 389},
                .restartTx = {320, 389},
                .feedTag = {260, 389},
            },
    };
    return coord;
}

} // namespace legacy::room_coord
