/*
 * Reduces the runs of the bench to one table of name and value lines. The add methods append each
 * run's figures to a vector per figure, and print() takes medians over them, so one odd run does
 * not shift a row. The bare window's medians are the baseline that start, frame and memory are set
 * against. Bare, start, table and rest runs must each have been added at least once before
 * print(), because an empty vector throws there.
 */
#include "bench/report.h"

#include <fmt/core.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

namespace bench {

namespace {

// Sorts its own copy, so the caller's order stays. An even count gives the upper of the two middle
// values: 4, 1, 3, 2 sorts to 1, 2, 3, 4, and index 4 / 2 = 2 gives 3.
double median(std::vector<double> values) {
    if (values.empty())
        throw std::logic_error("no values");
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

// Takes the first number in the file, the one-minute average. If the file cannot be opened, m_load
// keeps its value.
void Report::noteLoad() {
    std::ifstream("/proc/loadavg") >> m_load;
}

void Report::addBare(const Run& run) {
    // The part prints a moment, not a duration; msSinceSpawn() makes it the time since this run's
    // own spawn.
    m_bareStarts.push_back(run.msSinceSpawn("first_frame_at"));
    m_bareFrames.push_back(run.number("frame_ms"));
    m_bareMemory.push_back(run.peakMib);
    m_bareCpu.push_back(run.number("cpu_percent"));
}

void Report::addRest(const Run& run) {
    m_lobbyRestCpu.push_back(run.number("lobby_rest_cpu_percent"));
    m_lobbyRestFrames.push_back(run.number("lobby_rest_frames_drawn"));
    m_tableRestCpu.push_back(run.number("table_rest_cpu_percent"));
    m_tableRestFrames.push_back(run.number("table_rest_frames_drawn"));
    m_lobbyRestPixels.push_back(run.number("lobby_rest_pixels_a_frame"));
    m_tableRestPixels.push_back(run.number("table_rest_pixels_a_frame"));
}

void Report::addStart(const Run& run) {
    m_loadScreens.push_back(run.msSinceSpawn("load_screen_at"));
    m_loginFaces.push_back(run.msSinceSpawn("login_face_at"));
    m_stillCpu.push_back(run.number("still_cpu_percent"));
    m_stillFrames.push_back(run.number("still_frames_drawn"));
}

void Report::addTable(const Run& run) {
    m_tableOwn.push_back(run.number("frame_own_ms"));
    m_tableOwnMedian.push_back(run.number("frame_own_median_ms"));
    m_tableFrames.push_back(run.number("frame_ms"));
    m_tableDrawCalls.push_back(run.number("draw_calls"));
    m_tableMemory.push_back(run.peakMib);
    m_tableTextures.push_back(run.number("texture_mib"));
}

void Report::print() const {
    const double bareStart = median(m_bareStarts);
    const double bareFrame = median(m_bareFrames);
    const double bareMemory = median(m_bareMemory);

    std::string slowest = "none";
    double slowestMs = 0;
    // With >= the first popup replaces "none" even at 0 ms, and of two equal times the later name
    // in the map's order wins.
    for (const auto& [name, value] : m_popups.figures)
        if (const double spent = std::stod(value); spent >= slowestMs) {
            // Drops the prefix up to the first dot: "a.b" gives "b". Without a dot, npos + 1 wraps
            // to 0 and the whole name stays.
            slowest = name.substr(name.find('.') + 1);
            slowestMs = spent;
        }

    // The namespace is spelled out because the member print() hides the free function of that name
    // here.
    bench::print("first_frame_over_bare_ms", median(m_loadScreens) - bareStart);
    bench::print("login_face_ms", median(m_loginFaces));
    bench::print("frame_own_ms", median(m_tableOwn));
    bench::print("frame_vs_bare", median(m_tableFrames) / bareFrame);
    // The worst run counts here, not the median. The vector cannot be empty: addTable() fills it
    // along with m_tableOwn, whose median above would have thrown.
    bench::print("draw_calls", *std::max_element(m_tableDrawCalls.begin(), m_tableDrawCalls.end()));
    bench::print("popup_open_ms", slowestMs);
    bench::print("still_cpu_percent", median(m_stillCpu));
    bench::print("lobby_rest_cpu_percent", median(m_lobbyRestCpu));
    bench::print("table_rest_cpu_percent", median(m_tableRestCpu));
    bench::print("rss_over_bare_mib", median(m_tableMemory) - bareMemory);
    // Time that grows in step with the nodes gives 10, as 20 ms over 2 ms does; more means that it
    // grows faster than they do.
    bench::print("growth_10x", m_growth.number("own_ms_10000_nodes") / m_growth.number("own_ms_1000_nodes"));

    bench::print("bare_start_ms", bareStart);
    bench::print("bare_frame_ms", bareFrame);
    bench::print("bare_rss_mib", bareMemory);
    bench::print("bare_cpu_percent", median(m_bareCpu));

    bench::print("load_screen_ms", median(m_loadScreens));
    bench::print("table_frame_ms", median(m_tableFrames));
    bench::print("table_frame_own_median_ms", median(m_tableOwnMedian));
    bench::print("table_rss_mib", median(m_tableMemory));
    bench::print("table_texture_mib", median(m_tableTextures));
    // Printed through fmt because bench::print() takes numbers only.
    fmt::print("popup_slowest {}\n", slowest);
    bench::print("still_frames_drawn", median(m_stillFrames));
    bench::print("lobby_rest_frames_drawn", median(m_lobbyRestFrames));
    bench::print("table_rest_frames_drawn", median(m_tableRestFrames));
    bench::print("lobby_rest_pixels_a_frame", median(m_lobbyRestPixels));
    bench::print("table_rest_pixels_a_frame", median(m_tableRestPixels));
    bench::print("own_ms_1000_nodes", m_growth.number("own_ms_1000_nodes"));
    bench::print("own_ms_10000_nodes", m_growth.number("own_ms_10000_nodes"));
    bench::print("load_average", m_load);
}

} // namespace bench
