/*
 * Follows states through the state machine by their journal. Each Screen writes a line such as
 * "B.load" for each step it goes through, and a test compares the text gathered since its last
 * look, so both the steps and their order count. The fixture registers three states, enters A and
 * lets it finish loading before a test begins. Hooks keyed by journal entries let a test ask for
 * another change from inside a step.
 */
#include "core/state_machine.h"

#include "core/drawing_base.h"
#include "support/runtime_test.h"

#include <map>

namespace core {
namespace {

// Letters serve as ids so that the journal can print an id directly as a character.
constexpr StateId A = 'A', B = 'B', C = 'C';

class StateMachineTest : public support::RuntimeTest {
protected:
    /// Writes its steps into the journal, and runs the test's hook for each.
    class Screen : public State {
    public:
        Screen(StateMachineTest& test, StateId id) : m_test(test), m_id(id) {
            m_root.addToRoot();
            // Held weakly by the test, so that an empty entry later proves the screen was
            // destroyed.
            m_test.roots[id] = m_root;
            note("new");
        }

        bool load() override {
            State::load();
            note("load");
            // Returns true once loading is done. With loadSteps at 2 the first call gives false
            // and the machine calls again on a later frame; at zero or below a single call is
            // enough.
            return --m_test.loadSteps <= 0;
        }
        void run() override { State::run(), note("run"); }
        void pause() override { State::pause(), note("pause"); }
        void stop() override { State::stop(), note("stop"); }
        void unload() override { State::unload(), note("unload"); }
        void resume(const Bundle& bundle) override {
            State::resume(bundle);
            note(bundle.has_value() ? "resume=" + std::any_cast<std::string>(bundle) : "resume");
        }
        DrawingBase* screenRoot() override { return &m_root; }

    private:
        // Notes the step before the base class tears down, so a hook on "gone" runs while the
        // state is still being destroyed.
        void dtor() override { note("gone"), State::dtor(); }
        void note(const std::string& step) { m_test.note(std::string{static_cast<char>(m_id), '.'} + step); }

        StateMachineTest& m_test;
        StateId m_id;
        DrawingBase& m_root = own<DrawingEmpty>();
    };

    StateMachineTest() {
        for (const StateId id : {A, B, C})
            machine.registerState(id, [this, id](const Bundle&) { return make<Screen>(*this, id); });
        machine.setOnChangeEnd({machine, [this](StateId, State&) { note("end"); }});
        machine.changeState(A);
        step();
        firstChange = taken();
    }

    // The machine is a shared instance that outlives the test. Its states write into this fixture
    // on their way out, so they must go while the journal and the hooks still exist.
    ~StateMachineTest() override { machine.clear(); }

    void note(const std::string& entry) {
        journal += (journal.empty() ? "" : " ") + entry;
        // The hook is taken out of the map before it runs. It fires once, and it may cause further
        // notes, even the same entry, without calling itself again.
        if (const auto hook = hooks.extract(entry))
            hook.mapped()();
    }

    std::string taken() { return std::exchange(journal, {}); }

    StateMachine& machine = StateMachine::getInstance();
    std::string journal, firstChange;
    std::map<std::string, std::function<void()>> hooks;
    std::map<StateId, Weak<DrawingBase>> roots;
    int loadSteps = 1;
};

TEST_F(StateMachineTest, AChangeLoadsFrameByFrameAndHandsTheBundleOverOnce) {
    EXPECT_EQ(firstChange, "A.new A.load A.run end A.resume");

    loadSteps = 2;
    machine.setBundleData(std::string("gift"));
    machine.changeState(B);
    // The new state is made and the old one paused within the call; loading waits for the next
    // frame.
    EXPECT_EQ(taken(), "B.new A.pause");
    step();
    EXPECT_EQ(taken(), "B.load");
    step();
    EXPECT_EQ(taken(), "B.load B.run A.stop A.unload A.gone end B.resume=gift");

    machine.changeState(A);
    step();
    // No "=gift" this time: the bundle went to B and was used up.
    EXPECT_TRUE(taken().ends_with("end A.resume"));
}

TEST_F(StateMachineTest, IgnoresAChangeToTheTopStateEvenWhileItLoads) {
    machine.changeState(A);
    // The last state on the stack cannot be popped, so nothing is noted.
    machine.popState();
    step();
    EXPECT_EQ(taken(), "");

    machine.changeState(B);
    machine.changeState(B);
    step();
    EXPECT_EQ(taken(), "B.new A.pause B.load B.run A.stop A.unload A.gone end B.resume");
    EXPECT_THROW(machine.changeState(99), std::logic_error);
}

TEST_F(StateMachineTest, AChangeThatOvertakesALoadReleasesBothEarlierStates) {
    loadSteps = 2;
    machine.changeState(B);
    step();
    machine.changeState(C);
    step();
    // B never ran, so it is unloaded without a pause or a stop. A was paused for B already and is
    // not paused a second time for C.
    EXPECT_EQ(taken(), "B.new A.pause B.load B.unload B.gone C.new C.load C.run A.stop A.unload A.gone end C.resume");
}

TEST_F(StateMachineTest, ASlideMovesBothScreensAndMayBeOvertaken) {
    machine.changeState(B, StateStyle::TRANSLATE_TO);
    step();
    advance(200ms);
    EXPECT_NEAR(roots[B]->getAbsolutePos().x, 640, 120);
    // The two screens move as one strip, a full screen width apart; near half time B has come
    // about 640 of its 1280 units.
    EXPECT_NEAR(roots[B]->getAbsolutePos().x - roots[A]->getAbsolutePos().x, 1280, 1);
    EXPECT_EQ(taken(), "B.new A.pause B.load B.run");

    machine.changeState(C, StateStyle::TRANSLATE_BACK);
    step(2);
    // TRANSLATE_BACK brings C in from the left, so early in the slide it is still far on the
    // negative side.
    EXPECT_LT(roots[C]->getAbsolutePos().x, -640);
    advance(1s);
    // Both A and B leave only when C has arrived; B has no "pause" here because it was never
    // resumed.
    EXPECT_EQ(taken(), "C.new C.load C.run A.stop A.unload A.gone B.stop B.unload B.gone end C.resume");
    EXPECT_EQ(roots[C]->getAbsolutePos().x, 0);
}

TEST_F(StateMachineTest, ACoveredStateIsStoppedUnlessAPopupCoversIt) {
    // The last argument marks B as a popup: A is paused but keeps running beneath it, and
    // therefore resumes without a second "A.run".
    machine.pushState(B, StateStyle::NORMAL, true);
    step();
    machine.popState();
    EXPECT_EQ(taken(), "B.new A.pause B.load B.run end B.resume B.pause B.stop B.unload B.gone end A.resume");

    machine.pushState(B);
    step();
    EXPECT_EQ(taken(), "B.new A.pause B.load B.run A.stop end B.resume");
    // A is still on the stack, so this change goes back to it instead of making a new one: it runs
    // again with no "A.new" or "A.load", and no frame is needed.
    machine.changeState(A);
    EXPECT_EQ(taken(), "B.pause A.run B.stop B.unload B.gone end A.resume");
}

TEST_F(StateMachineTest, AStateMayAskForAnotherFromAnyOfItsSteps) {
    for (const char* moment : {"A.pause", "B.load", "B.run", "A.stop", "A.gone", "B.resume"}) {
        SCOPED_TRACE(moment);
        hooks[moment] = [this] { machine.changeState(C); };
        machine.changeState(B);
        // Three frames leave room for a change requested late in the first one to load and settle.
        step(3);
        EXPECT_TRUE(taken().ends_with("end C.resume"));
        EXPECT_FALSE(roots[A]);
        EXPECT_FALSE(roots[B]);

        // Brings back a fresh A, since the next round starts from A on top.
        machine.changeState(A);
        step();
    }
}

} // namespace
} // namespace core
