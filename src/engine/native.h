#pragma once

#include <deque>
#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The way to the phone's native layer and back. Only names travel here: arguments and results lie in the Stores.
class Native {
public:
    using Function = std::function<void()>;

    /// The entry by which the native layer says that it has left an answer for the native bridge.
    static constexpr const char* kAnswerEntry = "nativeAnswer";

    /// The native side: what a call of this method does. An empty function removes it.
    void setMethod(const std::string& method, Function function);

    /// The native side: at the next poll `write` fills the stores, and the game's entry runs right after it, so that
    /// two answers never overwrite each other. Nothing is written when the game has no such entry.
    void answer(std::string entry, Function write);

    /// The game's side. A method that no native layer has set does nothing, and gives false.
    bool call(std::string_view method);

    /// The game's side: what to run for an answer. An empty function removes it.
    void setEntry(const std::string& entry, Function function);

    /// Delivers the answers that were waiting when it began. True when there were any.
    bool poll();

    bool busy() const { return !m_answers.empty(); }

    /// Forgets the waiting answers, when the run that asked for them ends.
    void dropAnswers() { m_answers.clear(); }

private:
    using Functions = std::map<std::string, Function, std::less<>>;

    struct Answer {
        std::string entry;
        Function write;
    };

    Functions m_methods;
    Functions m_entries;
    std::deque<Answer> m_answers;
};

} // namespace engine
