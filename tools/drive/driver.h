#pragma once

#include "app/command_line.h"
#include "app/program.h"
#include "drive/scene.h"

#include <set>

namespace drive {

using base::Millis;

/// The program did not do what was expected of it, or does not show what was asked for.
class Failure : public std::runtime_error {
public:
    using runtime_error::runtime_error;
};

/// Runs the real program and plays it as a player would. With the default options there is no display and time is
/// simulated. Points are design units, and a path is as for findShown().
///
/// Every action throws a Failure when it cannot be done, when an image or a sound is missing, or when the error screen
/// comes up.
class Driver {
public:
    static constexpr Millis kPatience = 60s;

    explicit Driver(const app::Launch& launch = {}, const app::ProgramFactory& start = app::startGame);
    virtual ~Driver();

    engine::Engine& engine() { return m_engine; }
    app::Program& program() { return *m_program; }

    /// Through the real hit test. Of several drawings with that path, the first that a finger can reach.
    void tap(std::string_view path);
    void tap(const core::DrawingBase& drawing);
    void tapAt(core::Vec2 point);

    /// A quick drag flings a list; a slow one does not.
    void drag(core::Vec2 from, core::Vec2 to, Millis duration = 300ms);

    /// Puts the text into the open editor, in place of what it holds, and confirms.
    void type(const std::string& text);

    void back() { send(engine::input::Back{}); }
    void pause() { send(engine::input::Pause{}); }
    void resume() { send(engine::input::Resume{}); }
    void send(engine::InputEvent event);

    /// One frame, after the network has gone quiet.
    void step();
    void wait(Millis duration);

    /// From now on a wait lets the frames in which nothing can happen pass at once: no timer of the program's or
    /// outside() is due, nothing is on the way and no input waits. In simulated time nothing is painted, so what the
    /// program does is the same, frame for frame, as if they had been stepped.
    void passQuietFrames() { m_passQuietFrames = true; }
    void until(std::string_view path, Millis patience = kPatience);
    void until(const std::function<bool()>& holds, std::string_view what, Millis patience = kPatience);

    /// One of the texts of a drawing with that path is `text`. The empty text expects it to show none.
    void expect(std::string_view path, std::string_view text) const;

    bool shows(std::string_view path) const { return !findShown(path).empty(); }
    /// A drawing with that path is in sight with `text` among its texts, or as all of them joined by blanks.
    bool shows(std::string_view path, std::string_view text) const;
    core::DrawingBase& find(std::string_view path) const;

    /// The drawing's texts, joined by blanks.
    std::string textOf(std::string_view path) const;

    /// A line for the sandbox's console; gives its answer.
    std::string server(const std::string& line);

    void shot(const std::string& file);
    std::string tree();

    /// For a file that the game is right to ask for in vain.
    void allowMissing(std::string file) { m_mayBeMissing.insert(std::move(file)); }

    /// For the pictures of a folder that is filled by downloads, while the network is made to fail.
    void allowMissingIn(std::string folder) { m_mayBeMissingIn.push_back(std::move(folder)); }
    void disallowMissingIn() { m_mayBeMissingIn.clear(); }
    void allowErrorScreen() { m_errorScreenAllowed = true; }

protected:
    /// When the next thing is due that the program's own timers do not know of, as a server's.
    virtual std::optional<Millis> dueOutside() { return std::nullopt; }

    /// Whether an answer may be on its way from a server that keeps time of its own, as one in another process does.
    /// Simulated time keeps to the machine's clock meanwhile, or it would run past an answer a moment away.
    virtual bool awaitingOutside();

private:
    void touch(engine::FingerAction action, core::Vec2 point);
    void skipQuietFramesBefore(Millis end);
    void settleNetwork();
    void checkHealth();

    engine::Engine m_engine;
    std::unique_ptr<app::Program> m_program;
    std::set<std::string> m_mayBeMissing;
    std::vector<std::string> m_mayBeMissingIn;
    bool m_errorScreenAllowed = false;
    bool m_passQuietFrames = false;
    int m_napsLeft = 0;
    std::chrono::steady_clock::time_point m_lastStep; ///< on the machine's clock
};

} // namespace drive
