/*
 * Feeds made-up SDL events to a real Window and checks what the game would hear of them. heard
 * pushes the events into SDL's queue, lets the window translate them and turns each result into a
 * few words through described, so that a test can compare whole sequences. The remaining helpers
 * build the SDL events. Tests on damage and resizing also ask the window directly, since those
 * effects show in its state and not only in events.
 */
#include "engine/window.h"

#include "engine/engine.h"

#include <SDL.h>
#include <fmt/core.h>
#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// What the game hears of an event, in a word or two.
std::string described(const InputEvent& event) {
    // Each kind of input has its own overload, and std::visit does not compile if a kind is left
    // without one that fits.
    struct Describe {
        std::string operator()(const input::Touch& touch) const {
            // The action is used as an index, so these words have to stay in the order of the
            // enum's values; the same goes for the edits below.
            return fmt::format("{} {},{}", std::array{"down", "move", "up", "cancel"}[static_cast<int>(touch.action)],
                               touch.position.x, touch.position.y);
        }
        std::string operator()(input::Back) const { return "back"; }
        std::string operator()(input::Pause) const { return "pause"; }
        std::string operator()(input::Resume) const { return "resume"; }
        std::string operator()(input::FocusChanged) const { return "focus"; }
        std::string operator()(input::Quit) const { return "quit"; }
        std::string operator()(const input::Key& key) const { return fmt::format("key {:c}", key.code); }
        std::string operator()(const input::Typed& typed) const { return "typed " + typed.text; }
        std::string operator()(const input::Composing& composing) const { return "composing " + composing.text; }
        std::string operator()(input::Edit edit) const {
            return std::array{
                "left", "right", "home", "end", "backspace", "delete", "select all", "confirm"}[static_cast<int>(edit)];
        }
    };
    return std::visit(Describe{}, event);
}

class WindowTest : public testing::Test {
protected:
    // The events are taken by value because SDL_PushEvent wants a pointer to a mutable event. SDL
    // copies each one into its queue, so the vector may go afterwards.
    std::vector<std::string> heard(std::vector<SDL_Event> events) {
        for (SDL_Event& event : events)
            SDL_PushEvent(&event);
        std::deque<InputEvent> translated;
        window.readEvents(translated);
        std::vector<std::string> words;
        words.reserve(translated.size());
        for (const InputEvent& event : translated)
            words.push_back(described(event));
        return words;
    }

    static SDL_Event windowEvent(SDL_WindowEventID kind) {
        SDL_Event event{.window = {.type = SDL_WINDOWEVENT}};
        event.window.event = static_cast<Uint8>(kind);
        return event;
    }

    static SDL_Event key(SDL_Keycode code, Uint16 modifiers = KMOD_NONE, bool repeat = false) {
        SDL_Event event{.key = {.type = SDL_KEYDOWN, .state = SDL_PRESSED, .repeat = static_cast<Uint8>(repeat)}};
        // The scancode is looked up from the key code, so both describe the same key whichever of
        // them is read.
        event.key.keysym = {.scancode = SDL_GetScancodeFromKey(code), .sym = code, .mod = modifiers};
        return event;
    }

    static SDL_Event mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
        SDL_Event event{.type = type};
        // SDL_Event is a union, so only the member that belongs to the type is filled in.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button = {.type = type,
                            .button = button,
                            .state = static_cast<Uint8>(type == SDL_MOUSEBUTTONDOWN),
                            .x = x,
                            .y = y};
        }
        return event;
    }

    Window window{Options{.screen = {640, 360}}};
};

TEST_F(WindowTest, MinimisingPausesButLosingTheFocusDoesNot) {
    EXPECT_THAT(heard({windowEvent(SDL_WINDOWEVENT_FOCUS_LOST), windowEvent(SDL_WINDOWEVENT_MINIMIZED)}),
                ElementsAre("focus", "pause"));
    // Taking the damage now clears what is left from opening the window, so the later true can
    // only come from what happened after this call.
    window.takeDamage();
    EXPECT_THAT(heard({windowEvent(SDL_WINDOWEVENT_RESTORED), windowEvent(SDL_WINDOWEVENT_FOCUS_GAINED)}),
                ElementsAre("resume", "focus"));
    // What was drawn before the window went away is gone, even if the next frame is the same.
    EXPECT_TRUE(window.takeDamage());
    // Asking also resets the flag, so one loss leads to one redraw.
    EXPECT_FALSE(window.takeDamage());
}

TEST_F(WindowTest, EscIsTheBackButtonAndTheShortcutsPaste) {
    SDL_SetClipboardText("ไพ่ 7");
    // Seven presses give six words: a repeated Esc is dropped, so holding it goes back once, while
    // a repeated Backspace keeps deleting. With Ctrl held, A selects and is not reported as a key.
    EXPECT_THAT(heard({key(SDLK_ESCAPE), key(SDLK_ESCAPE, KMOD_NONE, true), key(SDLK_a), key(SDLK_v, KMOD_LCTRL),
                       key(SDLK_INSERT, KMOD_LSHIFT), key(SDLK_a, KMOD_RCTRL), key(SDLK_BACKSPACE, KMOD_NONE, true)}),
                ElementsAre("back", "key A", "typed ไพ่ 7", "typed ไพ่ 7", "select all", "backspace"));
    EXPECT_THAT(heard({key(SDLK_F5), key(SDLK_LSHIFT)}), IsEmpty());
}

TEST_F(WindowTest, TheLeftButtonIsTheFingerAndOnlyTheLastMoveOfAFrameCounts) {
    // The move to 11,21 is replaced by the later one, which still comes before the release. The
    // right button is not heard at all.
    EXPECT_THAT(
        heard({mouse(SDL_MOUSEBUTTONDOWN, 10, 20), mouse(SDL_MOUSEMOTION, 11, 21), mouse(SDL_MOUSEMOTION, 30, 40),
               mouse(SDL_MOUSEBUTTONUP, 30, 40), mouse(SDL_MOUSEBUTTONDOWN, 5, 5, SDL_BUTTON_RIGHT)}),
        ElementsAre("down 10,20", "move 30,40", "up 30,40"));
    EXPECT_THAT(heard({SDL_Event{.type = SDL_QUIT}}), ElementsAre("quit"));
}

TEST_F(WindowTest, AResizedWindowScalesThePictureBetweenBarsAndTheFingerFollows) {
    // The window's context is made current when it opens.
    SDL_Window* const shown = SDL_GL_GetCurrentWindow();
    ASSERT_NE(shown, nullptr);
    const auto tapAt = [&](int x, int y) {
        // The release is sent too, so that no finger stays down for the next tap; front() keeps
        // only the press.
        return heard({mouse(SDL_MOUSEBUTTONDOWN, x, y), mouse(SDL_MOUSEBUTTONUP, x, y)}).front();
    };
    SDL_SetWindowSize(shown, 1280, 720);
    // The view maps game points to window points, here at a scale of 1280 / 640 = 2. Touches go
    // the other way, so 20,40 becomes 10,20.
    EXPECT_EQ(window.view()(Vec2{640, 360}), (Vec2{1280, 720}));
    EXPECT_EQ(tapAt(20, 40), "down 10,20");
    // Wider than the game: black bars left and right, and the height decides the scale.
    SDL_SetWindowSize(shown, 1280, 360);
    // The scale is 360 / 360 = 1 and the picture 640 wide, which leaves (1280 - 640) / 2 = 320 for
    // each bar.
    EXPECT_EQ(window.view()(Vec2{}), (Vec2{320, 0}));
    EXPECT_EQ(tapAt(330, 20), "down 10,20");
    // A tap on a bar is still reported, with a position outside the game's screen and not moved to
    // its edge.
    EXPECT_EQ(tapAt(0, 0), "down -320,0");
}

} // namespace
} // namespace engine
