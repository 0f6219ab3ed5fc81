#pragma once

#include "core/runtime.h"
#include "ui/types.h"

namespace ui {

/// Holds the one T of a run, from its first use until the run ends.
template <class T>
class RunState : public Object {
public:
    static T& get() {
        if (!s_current)
            s_current = &runtime().owner().own<RunState>();
        return s_current->m_value;
    }

    ~RunState() override { forget(); }

private:
    void dtor() override { forget(); }

    void forget() {
        if (s_current == this)
            s_current = nullptr;
    }

    T m_value{};
    static constinit inline RunState* s_current = nullptr;
};

template <class T>
T& runState() {
    return RunState<T>::get();
}

/// What widgets need of the libraries that stand on them. The program fills these in.
struct Hooks {
    Callback<void()> playClickSound;

    /// Hides the text view that iOS lays over an edit box.
    Callback<void()> hideEditTextView;
};

inline Hooks& hooks() {
    return runState<Hooks>();
}

} // namespace ui
