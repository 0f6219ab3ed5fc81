/*
 * Feeds input events, time and audio calls to an engine and checks what its client gets to see.
 * Recorder is the client for the event tests: it turns each callback into a word, and one round of
 * posting and stepping returns the words of that round. The text editor is tested through the same
 * path, since it takes input ahead of the client while it is open. Time is simulated, so the runs
 * do not depend on the machine.
 */
#include "engine/engine.h"

#include "base/clock.h"
#include "base/files.h"
#include "base/random.h"
#include "engine/audio.h"
#include "engine/client.h"
#include "engine/text_editor.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using enum FingerAction;
using input::Edit;
using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder : Client {
    explicit Recorder(Options options = {}) : engine(std::move(options)) { engine.setClient(this); }

    void onFrame() override {}
    void onPaint(Renderer&) override {}
    void onTouch(FingerAction action, Vec2) override {
        // The words are picked by the enumerator's value, so they must stand in the order of
        // FingerAction.
        seen.emplace_back(std::array{"down", "move", "up", "cancel"}[static_cast<int>(action)]);
    }
    void onBack() override { seen.emplace_back("back"); }
    void onKeyDown(int code) override { seen.emplace_back(1, static_cast<char>(code)); }
    void onPause() override { seen.emplace_back("pause"); }
    void onResume() override { seen.emplace_back("resume"); }

    /// What the client saw of the events.
    std::vector<std::string> send(const std::vector<InputEvent>& events) {
        // All events are queued before the single step, so they are handled within one frame.
        // Exchanging the list for an empty one keeps each round's answer apart from the next.
        for (const auto& event : events)
            engine.post(event);
        engine.step();
        return std::exchange(seen, {});
    }

    void edit(EditRequest request) {
        engine.editor().open(std::move(request), [this](const std::string& text, bool confirmed) {
            seen.push_back((confirmed ? "ok " : "cancel ") + text);
        });
    }

    Engine engine;
    std::vector<std::string> seen;
};

InputEvent finger(FingerAction action, Vec2 at = {}) {
    return input::Touch{action, at};
}

TEST(Engine, SimulatedTimeStepsAtSixtyHertzWithoutDrift) {
    Engine engine;
    const auto start = engine.clock().now();
    engine.run(10min);
    // Ten minutes are 600 seconds of 60 frames, or 36000. A frame lasts 16.67 ms, so rounding each
    // to 17 ms would end at 612 seconds; the exact ten minutes rule out such drift.
    EXPECT_EQ(engine.frameNumber(), 36'000U);
    EXPECT_EQ(engine.now(), 10min);
    EXPECT_EQ(engine.clock().now(), start + 600);
    EXPECT_EQ(engine.stats().framesPerSecond, 60);
    EXPECT_EQ(Engine({.seed = 5}).random().next(), base::Random(5).next());
}

TEST(Engine, PollsAFunctionForAsLongAsItIsHeld) {
    Engine engine;
    int calls = 0;
    Engine::Poller poller = engine.addPoller([&] {
        // The function gives up its own handle during its second call, which the engine must
        // survive. The first call comes from poll() and the second from the run, after which no
        // more may follow.
        if (++calls == 2)
            poller.reset();
        return true;
    });
    EXPECT_TRUE(engine.poll());
    engine.run(1s);
    EXPECT_FALSE(engine.poll());
    EXPECT_EQ(calls, 2);
}

TEST(Engine, GivesTheClientWholeGesturesAndAlternatingPauses) {
    Recorder client;
    // A move or release without a press, a resume without a pause, and a key on the default
    // platform are all dropped.
    EXPECT_THAT(client.send({finger(Move), finger(Up), input::Resume{}, input::Key{'Q'}}), IsEmpty());
    EXPECT_THAT(client.send({finger(Down), finger(Move), finger(Down), finger(Up)}),
                ElementsAre("down", "move", "cancel", "down", "up"));
    // A pause ends the open gesture with a cancel first, the second pause is ignored, and the late
    // release no longer belongs to any gesture.
    EXPECT_THAT(client.send({finger(Down), input::Pause{}, input::Pause{}, input::Resume{}, finger(Up)}),
                ElementsAre("down", "cancel", "pause", "resume"));
    EXPECT_THAT(Recorder({.platform = Platform::Desktop}).send({input::Key{'Q'}}), ElementsAre("Q"));
}

TEST(Engine, CanBeSteppedAgainAfterTheClientThrows) {
    struct Thrower : Recorder {
        void onBack() override { throw std::logic_error("fault"); }
    } client;
    EXPECT_THROW(client.send({input::Back{}, input::Pause{}}), std::logic_error);
    // The event that threw is not delivered again, but the pause queued behind it is still there
    // for the next step.
    EXPECT_THAT(client.send({}), ElementsAre("pause"));
}

TEST(TextEditor, EditsThaiByLetterAndErasesByMark) {
    // The starting text has five code points, two of them marks. Backspace takes off only the last
    // mark, while the cursor keys and Delete treat a letter with its mark as one. A line break
    // becomes a single space. With a limit of 8, three of the six typed digits fit and the seventh
    // is dropped.
    const std::vector<std::pair<std::vector<InputEvent>, std::string>> cases{
        {{input::Typed{"ๆ"}}, "มีไพ่ๆ"},
        {{Edit::Backspace}, "มีไพ"},
        {{Edit::Left, input::Typed{"-"}}, "มีไ-พ่"},
        {{Edit::Home, Edit::Backspace, Edit::Delete}, "ไพ่"},
        {{Edit::Home, Edit::Right, input::Typed{"\r\n"}}, "มี ไพ่"},
        {{Edit::SelectAll, input::Composing{"zh"}, input::Typed{"中"}}, "中"},
        {{input::Typed{"123456"}, input::Typed{"7"}}, "มีไพ่123"},
        {{finger(Down, {42, 666}), finger(Up, {42, 666}), input::Typed{"*"}}, "*มีไพ่"},
    };
    Recorder client;
    for (const auto& [events, expected] : cases) {
        client.edit({.text = "มีไพ่", .maxLength = 8});
        client.send(events);
        EXPECT_THAT(client.send({Edit::Confirm}), ElementsAre("ok " + expected));
    }
}

TEST(TextEditor, TakesTheInputUntilItAnswersOnce) {
    Recorder client;
    client.edit({.text = " "});
    // The touch ends the editing and is not passed on, so the client sees only the later Back. The
    // answer also loses the space at the front.
    EXPECT_THAT(client.send({input::Typed{"a"}, finger(Down), finger(Up), input::Back{}}), ElementsAre("ok a", "back"));
    client.edit({.text = "a"});
    // Going back returns the text as it was at opening, without the b.
    EXPECT_THAT(client.send({input::Typed{"b"}, input::Back{}}), ElementsAre("cancel a"));
    client.edit({});
    // Closing gives no answer at all, so the confirmation that follows reaches nobody.
    client.engine.editor().close();
    EXPECT_THAT(client.send({Edit::Confirm}), IsEmpty());
}

TEST(TextEditor, APasswordLooksTheSameWhateverItIs) {
    Recorder client({.screen = {320, 180}});
    const auto look = [&](const char* text, InputFlag flag) {
        client.edit({.text = text, .flag = flag});
        return client.engine.screenshot().pixels;
    };
    EXPECT_TRUE(look("1234", InputFlag::Password) == look("abcd", InputFlag::Password));
    // The counter-check: with another flag the two texts do look different, so the equality above
    // is not just that of a blank screen.
    EXPECT_FALSE(look("1234", InputFlag::InitialCapsSentence) == look("abcd", InputFlag::InitialCapsSentence));
}

/// A tenth of a second of silence.
std::string waveFile() {
    using namespace std::string_literals;
    // The s suffix builds a string of full length, since a plain literal would end at its first
    // zero byte.
    return "RIFF\x44\3\0\0WAVEfmt \20\0\0\0\1\0\1\0\x40\x1f\0\0\x40\x1f\0\0\1\0\10\0data\x20\3\0\0"s +
           std::string(800, '\x80');
}

TEST(Audio, AnswersAlikeWithADeviceWithoutOneAndWhenRecorded) {
    const base::TempFolder data;
    base::writeFile(data / "audio/tune.wav", waveFile());
    base::writeFile(data / "audio/damaged.ogg", "noise");
    Engine engine({.data = data.path()});
    for (const std::string_view driver : {"dummy", "no such driver", ""}) {
        // SDL reads this variable when its audio starts, so it has to be set before the Audio
        // object is built.
        setenv("SDL_AUDIODRIVER", driver.data(), 1);
        Audio audio(engine.paths(), driver.empty() ? Audio::Output::Recorded : Audio::Output::Device);
        audio.playMusic("tune.wav", true);
        audio.pauseMusic();
        EXPECT_FALSE(audio.isMusicPlaying());
        audio.resumeMusic();
        EXPECT_TRUE(audio.isMusicPlaying()) << driver;
        audio.stopMusic(true);
        EXPECT_FALSE(audio.isMusicPlaying());

        EXPECT_NE(audio.playEffect("tune.wav", true), 0);
        audio.unloadEffect("tune.wav");
        // A damaged file exists and so is not listed as missing; only the absent one is, and that
        // one also gives 0 as its handle.
        audio.stopEffect(audio.playEffect("damaged.ogg"));
        EXPECT_EQ(audio.playEffect("absent.ogg"), 0);
        EXPECT_THAT(audio.missing(), ElementsAre("absent.ogg"));
        // Only the recording round keeps a list. Its four entries are the music and the three
        // effects asked for, including the damaged and the absent one.
        EXPECT_EQ(audio.played().size(), driver.empty() ? 4U : 0U);
    }
}

} // namespace
} // namespace engine
