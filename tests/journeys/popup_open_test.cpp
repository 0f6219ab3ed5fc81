#include "engine/decoder.h"
#include "engine/engine.h"
#include "engine/images.h"
#include "hall/shell/game_window.h"
#include "hall/shell/window_manager.h"
#include "support/hall_test.h"

#include <chrono>
#include <thread>

namespace journeys {
namespace {

using namespace std::chrono_literals;

class PopupOpening : public support::HallTest {
protected:
    /// The lobby at rest, drawn frame by frame, until what it makes ahead for its popups is ready to draw.
    void restUntilMadeAhead() {
        wait(8s);
        for (int frame = 0; frame < 2000 && engine().images().decodingAhead(); ++frame) {
            step();
            engine().render();
            std::this_thread::sleep_for(5ms);
        }
        ASSERT_FALSE(engine().images().decodingAhead());
    }
};

// The invite popup's sheet alone would be some 10 MB; the private rooms popup and the back key's question open from
// the lobby too, beside its bars.
TEST_F(PopupOpening, ALobbyPopupsFirstFrameDecodesNothingAndUploadsNoPicture) {
    logIn();
    engine().render();
    restUntilMadeAhead();
    for (const std::string_view opener : {"btn_invite", "btn_privateRoom", "back"}) {
        SCOPED_TRACE(opener);
        const std::size_t textures = engine().stats().textureBytes;
        if (opener == "back")
            back();
        else
            tap(opener);
        ASSERT_FALSE(hall::windowManager().getVisibleTb().empty());
        const std::uint64_t decoded = engine::Decoder::decodedInPlace();
        engine().render();
        EXPECT_GT(engine().stats().pixelsDrawn, 0U);
        // Its texts are set as it opens, and so are typeset then, but its pictures are textures already.
        EXPECT_EQ(engine::Decoder::decodedInPlace() - decoded, 0U);
        EXPECT_LT(engine().stats().textureBytes - textures, std::size_t{1} << 20);
        // What the phone would ask, such as a Facebook login, is a panel of the desktop's above the popups.
        while (shows("btn_simCancel"))
            tap("btn_simCancel");
        for (hall::GameWindow* window : hall::windowManager().getVisibleTb())
            hall::windowManager().closeWindowByTag(window->tag(), true);
        wait(1s);
        engine().render();
    }
}

} // namespace
} // namespace journeys
