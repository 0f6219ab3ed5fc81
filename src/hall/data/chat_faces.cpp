/*
 * Answers lookups for the chat's animated faces and spoken phrases: timings from a fixed table,
 * picture names built from numbers, and voice numbers found by a phrase's place in its list.
 * Unknown faces and phrases give an absent result instead of an error.
 */
#include "hall/data/chat_faces.h"

#include "strings/phrases.h"

#include <fmt/format.h>

#include <algorithm>

namespace hall {

namespace {

constexpr std::array<FaceConfig, kFaceCount> kFaces{{
    {2, 7, 300ms},   {8, 2, 1000ms}, {9, 2, 1000ms}, {2, 7, 300ms},   {2, 7, 300ms}, // 1 to 5
    {8, 2, 1000ms},  {6, 2, 900ms},  {9, 2, 1000ms}, {3, 5, 450ms},   {4, 4, 600ms}, // 6 to 10
    {12, 1, 2000ms}, {4, 3, 600ms},  {4, 4, 600ms},  {14, 2, 1000ms}, {5, 4, 500ms}, // 11 to 15
    {4, 4, 600ms},   {3, 5, 450ms},  {4, 4, 600ms},  {2, 7, 300ms},   {2, 7, 300ms}, // 16 to 20
    {2, 7, 300ms},   {7, 2, 1000ms}, {5, 3, 750ms},  {9, 2, 1000ms},  {4, 4, 600ms}, // 21 to 25
    {8, 3, 800ms},   {3, 5, 450ms},
}};

/// Two slots show the picture of another face than the one they send.
int pictureOfSlot(int slot) {
    // Only the button differs: slot 16 shows expression25.png but still sends face 16.
    return slot == 16 ? 25 : slot == 20 ? 26 : slot;
}

/// From 1.
std::optional<int> positionIn(const common::StringListId& list, std::string_view phrase) {
    const auto phrases = list.texts();
    const auto found = std::find(phrases.begin(), phrases.end(), phrase);
    return found == phrases.end() ? std::nullopt : std::optional(int(found - phrases.begin()) + 1);
}

} // namespace

std::optional<FaceConfig> faceConfig(int face) {
    return face >= 1 && face <= kFaceCount ? std::optional(kFaces[face - 1]) : std::nullopt;
}

std::string faceButtonName(int slot) {
    return fmt::format("expression{}.png", pictureOfSlot(slot));
}

std::string faceFrameName(int face, int frame) {
    // Frames are padded to three digits: face 3, frame 7 gives "expression-Magic3007.png".
    return fmt::format("expression-Magic{}{:03}.png", face, frame);
}

std::optional<int> hiloPhraseSound(std::string_view phrase) {
    return positionIn(SysChatArray, phrase);
}

std::optional<int> mixedTenPhraseSound(std::string_view phrase) {
    constexpr std::array kSounds{1, 2, 7, 8, 10, 11};
    const auto position = positionIn(SysChatArrayMixedTen, phrase);
    // The third phrase has position 3 and gives sound 7; phrases after the sixth have no voice.
    return position && *position <= std::ssize(kSounds) ? std::optional(kSounds[*position - 1]) : std::nullopt;
}

} // namespace hall
