/*
 * Gives the shell tests a hall in its lobby and probe classes that report their life in a journal.
 * A test hands a Note, which points to the fixture's journal, to a popup or screen; their
 * overrides call it, and the test reads the text back through taken().
 */
#pragma once

#include "hall/shell/base_controller.h"
#include "hall/shell/game_window.h"
#include "hall/shell/window_manager.h"
#include "support/hall_test.h"

#include <gmock/gmock.h>

namespace probes {

/// A base of its own, so that it outlives the hall that writes into it.
struct Journal {
    // Returns the text and leaves the journal empty in one step.
    std::string taken() { return std::exchange(journal, {}); }

    std::string journal;
};

/// A hall in its lobby, with a journal that the probes below write into.
class ShellTest : public Journal, public support::HallTest {
public:
    // The backdrop layout differs from the popup layout by the img_bg between root and panel.
    void SetUp() override {
        writeScript("view/probe/popup.xml", R"(<View name="popup" fill="both">
            <View name="img_popuBg" width="400" height="300" nodeAlign="center"/></View>)");
        writeScript("view/probe/backdrop.xml", R"(<View name="popup" fill="both"><View name="img_bg" fill="both">
            <View name="img_popuBg" width="400" height="300" nodeAlign="center"/></View></View>)");
        reachLobby();
    }

    /// Into the update folder, as a patch would.
    void writeScript(const std::string& name, std::string_view text) {
        // A failed assertion leaves only this function; the caller goes on.
        ASSERT_TRUE(base::writeFile(engine().paths().folder(engine::Folder::Update) + "scripts/" + name, text));
    }
};

// Called with "init", a note named "low" appends "low.init " with the closing space. It does not
// own the journal, and one built by default has none and must not be called.
struct Note {
    std::string* journal = nullptr;
    std::string name;

    void operator()(std::string_view step) const { *journal += name + '.' + std::string(step) + ' '; }
};

class ProbePopup : public hall::Popup<Note> {
public:
    using Popup::Popup;

private:
    // The note is stored before it is called, so the step is written under the name that came with
    // this opening.
    void initView(const Note& note) override { (m_note = note)("init"); }
    void updateView(const Note& note) override { (m_note = note)("update"); }
    void onShowEnd() override { Popup::onShowEnd(), m_note("shown"); }
    // Here and in dtor the note comes before the base call, so hidden precedes anything the base
    // sets off, and m_note is not used after the base has run.
    void onHidenEnd(bool isOtherDismiss) override { m_note("hidden"), Popup::onHidenEnd(isOtherDismiss); }
    void dtor() override { m_note("gone"), Popup::dtor(); }

    Note m_note;
};

struct Ping {};

class ProbeScreen : public hall::BaseController {
public:
    ProbeScreen(hall::BaseState& state, Note note)
        : BaseController("view/probe/popup", state), m_note(std::move(note)) {
        on(&ProbeScreen::onPing);
    }

private:
    void onPing(const Ping&) { m_note("ping"); }
    void onBack() override { m_note("back"); }
    // The pointer form of any_cast gives null for another type, so a bundle that holds no
    // std::string is ignored.
    void dealBundleData(const core::Bundle& bundle) override {
        if (const auto* text = std::any_cast<std::string>(&bundle))
            m_note(*text);
    }

    Note m_note;
};

} // namespace probes
