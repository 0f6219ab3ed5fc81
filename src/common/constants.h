#pragma once

#include <string_view>

namespace common {

/// The folder of the hall's layouts.
inline constexpr std::string_view ViewPath = "view/kScreen_960_640/";

enum DeviceType {
    kDeviceTypeIOS = 1,
    kDeviceTypeIPHONE = 1,
    kDeviceTypeIPAD = 2,
    kDeviceTypePC = 3,
    kDeviceTypeANDROID = 4,
    kDeviceTypeWIN7 = 5,
};

/// How the player logs in. `None` is a login answer that names no type, or no login to repeat.
enum class UserType {
    None = 0,
    Facebook = 1,
    Visitor = 2,
    WeChat = 3,
    Phone = 4,
    Oppo = 5,
    AiYouxi = 7,
    LianXiang = 8,
    HuaWei = 13,
};

// The hall's app id at the feedback service, and the types of a text and a picture feedback.
inline constexpr std::string_view kFeedbackAppIdIOS = "2035";
inline constexpr std::string_view kFeedbackAppIdOther = "4114";
inline constexpr int FEEDBACK_FTYPE = 1;
inline constexpr int FEEDBACK_IMG_FTYPE = 2;

inline constexpr int PLAYER_COUNT = 4;
inline constexpr int SEAT_1 = 1;
inline constexpr int SEAT_2 = 2;
inline constexpr int SEAT_3 = 3;
inline constexpr int SEAT_4 = 4;

// The cache of downloaded pictures.
inline constexpr std::string_view kHeadImagePrefix = "userHead";
inline constexpr std::string_view kHeadImageFolder = "head_images/";
inline constexpr std::string_view kIconImagePrefix = "icon";
inline constexpr std::string_view kIconImageFolder = "icon_images/";
inline constexpr std::string_view kPngSuffix = ".png";

/// Stands for the private rooms in the lobby's list of games.
inline constexpr int kBuddyRoomID = -5001;

// The props that the hall counts: those thrown at other players, Dummy's hints and the private-room cards.
inline constexpr int kIDInterProp = 2001;
inline constexpr int KIDDummyTips = 1000;
inline constexpr int kIDPrivateRoomCard = 3000;

/// What led the player to a purchase.
enum class ChargeType { QuickCharge = 1, FirstCharge = 2, BrokeCharge = 3, NotEnoughMoney = 4 };

} // namespace common
