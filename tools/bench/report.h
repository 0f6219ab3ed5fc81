/*
 * Holds one vector for each figure of the repeated parts, so that their runs may come in any order
 * and number before print() reads them.
 */
#pragma once

#include "bench/spawn.h"

#include <vector>

namespace bench {

/// Gathers the parts' figures, and prints the table: its rows first, then the bare window's and those they came from.
class Report {
public:
    void noteLoad();
    void addBare(const Run& run);
    void addStart(const Run& run);
    void addTable(const Run& run);
    void addRest(const Run& run);
    // Replaces the earlier run instead of adding to it: the last one counts.
    void addPopups(const Run& run) { m_popups = run; }
    void addGrowth(const Run& run) { m_growth = run; }

    void print() const;

private:
    // Stays 0 until noteLoad() has read it.
    double m_load = 0;
    std::vector<double> m_bareStarts;
    std::vector<double> m_bareFrames;
    std::vector<double> m_bareMemory;
    std::vector<double> m_bareCpu;
    std::vector<double> m_loadScreens;
    std::vector<double> m_loginFaces;
    std::vector<double> m_stillCpu;
    std::vector<double> m_stillFrames;
    std::vector<double> m_tableOwn;
    std::vector<double> m_tableOwnMedian;
    std::vector<double> m_tableFrames;
    std::vector<double> m_tableDrawCalls;
    std::vector<double> m_tableMemory;
    std::vector<double> m_tableTextures;
    std::vector<double> m_lobbyRestCpu;
    std::vector<double> m_lobbyRestFrames;
    std::vector<double> m_tableRestCpu;
    std::vector<double> m_tableRestFrames;
    std::vector<double> m_lobbyRestPixels;
    std::vector<double> m_tableRestPixels;
    // Without a popups run the table shows "none" and 0.
    Run m_popups;
    // Without a growth run print() throws, since its figures are looked up by name.
    Run m_growth;
};

} // namespace bench
