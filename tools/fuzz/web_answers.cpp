/*
 * Fuzzes the handlers of web answers by dispatching made-up successful answers inside a running,
 * logged-in program. Seeds are recorded from real traffic: a listener copies successful answers
 * while the driver logs in and opens the lobby's popups. Seeds and inputs share one form, in which
 * the first byte is an index into m_commands, so that list must be filled before either is used.
 * The driver is kept from one input to the next.
 */
#include "core/event_dispatcher.h"
#include "core/runtime.h"
#include "drive/hall_driver.h"
#include "fuzz/survive.h"
#include "fuzz/targets.h"
#include "hall/net/http_module.h"
#include "hall/net/web_answer.h"

#include <algorithm>
#include <set>

namespace fuzz {
namespace {

using hall::WebAnswer;
using hall::WebCommand;

constexpr int kLastCommand = 255;
constexpr std::size_t kMostSeeds = 300;

/// An input is a byte that picks the command among those the table knows, and the body of its answer, which is
/// handed to every listener as the web client would after a transfer with status 200.
class WebAnswerTarget : public Target {
public:
    /// The answers that the sandbox gives to a login and to what the lobby asks for.
    std::vector<std::string> seeds() override {
        std::vector<std::pair<WebCommand, std::string>> heard;
        m_heard = &heard;
        begin();
        for (const char* popup : {"btn_setting", "btn_friend", "btn_task", "btn_message", "btn_activity"}) {
            survive(*m_driver, [&] {
                m_driver->tap(popup);
                m_driver->wait(2s);
                m_driver->back();
                m_driver->wait(1s);
            });
        }
        // The listener outlives this call but the vector does not, so recording must stop before
        // the return.
        m_heard = nullptr;

        // The set drops repeated answers and puts the seeds in a fixed order.
        std::set<std::string> seeds;
        for (const auto& [command, text] : heard) {
            const auto picked = std::ranges::find(m_commands, command);
            // The index fits in one byte, because begin() lists at most 255 commands and the
            // highest index is therefore 254.
            if (picked != m_commands.end() && seeds.size() < kMostSeeds)
                seeds.insert(static_cast<char>(picked - m_commands.begin()) + text);
        }
        return {seeds.begin(), seeds.end()};
    }

    void feed(std::string_view input) override {
        if (!m_driver)
            begin();
        if (input.empty())
            return;
        // The modulo makes every byte value pick a known command: with 10 commands, byte 23 picks
        // index 3.
        const WebCommand command = m_commands[static_cast<std::uint8_t>(input[0]) % m_commands.size()];
        const std::string text(input.substr(1));
        m_driver->program().guard([&] {
            core::dispatch(
                WebAnswer{.command = command, .isSuccess = true, .envelope = base::Json::parse(text), .rawText = text});
        });
        survive(*m_driver, [&] { m_driver->wait(200ms); });
    }

private:
    void begin() {
        // The old driver is destroyed before the new one is built, so two never exist at once.
        m_driver.reset();
        m_driver = std::make_unique<drive::HallDriver>();
        m_driver->step();
        // Registered before the login, so that the answers to the login are recorded too.
        core::listen<WebAnswer>(core::runtime().owner(), [this](const WebAnswer& answer) {
            if (m_heard && answer.isSuccess)
                m_heard->emplace_back(answer.command, answer.rawText);
        });
        m_driver->logIn();
        m_commands.clear();
        for (int command = 1; command <= kLastCommand; ++command) {
            if (!hall::httpModule().addressOf(WebCommand(command)).empty())
                m_commands.push_back(WebCommand(command));
        }
        require(!m_commands.empty(), "the web command table is empty");
    }

    std::unique_ptr<drive::HallDriver> m_driver;
    std::vector<WebCommand> m_commands;
    std::vector<std::pair<WebCommand, std::string>>* m_heard = nullptr;
};

} // namespace

std::unique_ptr<Target> makeWebAnswerTarget() {
    return std::make_unique<WebAnswerTarget>();
}

} // namespace fuzz
