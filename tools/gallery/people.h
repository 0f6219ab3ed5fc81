#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace gallery {

/// Someone whom the gallery's lists and rows show.
struct Person {
    std::string_view name;
    int sex;      ///< as the web API counts: 1 a man, 2 a woman
    int portrait; ///< the number of the face under common/portrait_N.png
};

/// Everyone the gallery shows, each with the one face that is theirs wherever they appear: the sandbox's bots with the
/// faces that assets/sandbox/bots.json gives them, then people who are no bot, with faces that no bot wears.
inline constexpr Person kPeople[] = {
    {"ลุงชัย", 1, 3},
    {"น้ำฝน", 2, 4},
    {"เสี่ยหมู", 1, 7},
    {"ป้าแดง", 2, 12},
    {"เจ๊หงส์", 2, 2},
    {"บอสเอก", 1, 5},
    {"น้องพลอย", 2, 8},
    {"พี่โต้ง", 1, 11},
    {"ยายสมพร", 2, 6},
    {"อาร์ม", 1, 13},
    {"แพรวา", 2, 14},
    {"กำนันเชิด", 1, 9},
    {"ส้มโอ", 2, 10},
    {"ครูนิด", 2, 16},
    {"เฮียเล้ง", 1, 1},
    {"ต้นข้าว", 1, 15},
    {"สมศักดิ์ศรีสวัสดิ์วงศ์ไพบูลย์", 1, 17},
    {"Jenny", 2, 18},
    {"阿明", 1, 19},
    {"Jennifer Lawrence-Smith", 2, 20},
    {"Somchai", 1, 21},
    {"ภูผา", 1, 22},
};

/// The person of that name; a name that the table does not hold is a fault of the entry that asks.
inline const Person& person(std::string_view name) {
    for (const Person& one : kPeople)
        if (one.name == name)
            return one;
    throw std::logic_error(fmt::format("the gallery knows nobody called {}", name));
}

/// The picture of their face, as an image of the data tree.
inline std::string faceOf(const Person& one) {
    return fmt::format("common/portrait_{}.png", one.portrait);
}

} // namespace gallery
