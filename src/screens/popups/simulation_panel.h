#pragma once

#include "common/base_layer.h"
#include "phone/simulation.h"

#include <vector>

namespace screens {

/// A small panel, plainly marked as a simulation, in which the player chooses how a phone service ends: the desktop
/// stands in for Facebook, the stores and the payment services, and no money or account is ever involved.
///
/// One panel shows at a time, above every popup; a second service waits for the first to be answered.
class SimulationPanel : public common::BaseLayer {
public:
    static void ask(const phone::Simulated& what, phone::Choice then);

    SimulationPanel();

private:
    struct Question {
        phone::Simulated what;
        phone::Choice then;
    };

    void showNext();
    void choose(phone::Outcome outcome);

    std::vector<Question> m_waiting;
};

} // namespace screens
