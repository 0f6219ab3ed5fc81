#pragma once

#include "core/drawing_base.h"

#include <optional>

namespace legacy {

/// One betting area of the older Slave table: its chips, the table's chips on it, and its win marks.
class BetArea {
public:
    struct Data {
        long long chip = 0;
        std::optional<bool> lighted;
        bool chipVisible = false;
    };

    void init(const Data& data) {
        setChip(data.chip);
        setLighted(data.lighted);
        setChipVisible(data.chipVisible);
    }

    /// Everything back to its start but the drawing.
    void clear() {
        setChip(0);
        setLighted(std::nullopt);
        setWinlighted(false);
        setWinmoney(0);
        setWintimes(0);
        setChipVisible(false);
        setAllChip(0);
        setAllChipVisible(false);
    }

    void addChip(long long chip) { setChip(getChip() + chip); }
    void addAllChip(long long chip) { setAllChip(getAllChip() + chip); }

    long long getChip() const { return m_chip; }
    void setChip(long long chip) { m_chip = chip; }
    bool getChipVisible() const { return m_chipVisible; }
    void setChipVisible(bool visible) { m_chipVisible = visible; }
    long long getAllChip() const { return m_allChip; }
    void setAllChip(long long chip) { m_allChip = chip; }
    bool getAllChipVisible() const { return m_allChipVisible; }
    void setAllChipVisible(bool visible) { m_allChipVisible = visible; }
    std::optional<bool> getLighted() const { return m_lighted; }
    void setLighted(std::optional<bool> lighted) { m_lighted = lighted; }
    bool getWinlighted() const { return m_winlighted; }
    void setWinlighted(bool lighted) { m_winlighted = lighted; }
    long long getWinmoney() const { return m_winmoney; }
    void setWinmoney(long long money) { m_winmoney = money; }
    int getWintimes() const { return m_wintimes; }
    void setWintimes(int times) { m_wintimes = times; }
    core::DrawingBase* getNode() const { return m_node.get(); }
    void setNode(core::DrawingBase* node) { m_node = node; }

private:
    long long m_chip = 0;
    bool m_chipVisible = false;
    long long m_allChip = 0;
    bool m_allChipVisible = false;
    std::optional<bool> m_lighted;
    bool m_winlighted = false;
    long long m_winmoney = 0;
    int m_wintimes = 0;
    core::Weak<core::DrawingBase> m_node;
};

} // namespace legacy
