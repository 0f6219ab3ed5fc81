#pragma once

#include "core/drawing_custom.h"

namespace effects {

struct QuadTurn {
    core::Ease ease = core::Ease::Linear;
    float fromAngle = 0;
    float toAngle = 0;
};

/// The places are those of a quad's top left corner before it is turned.
struct QuadMove {
    core::Millis duration{};
    core::Millis delay{};
    core::Ease easingX = core::Ease::Linear;
    core::Ease easingY = core::Ease::Linear;
    core::Vec2 from{};
    core::Vec2 to{};
    std::optional<QuadTurn> turn{}; ///< without one the quad moves upright
    core::Callback<void()> callback{};
};

/// Many small pictures from one atlas sheet, drawn as one mesh, each with an eased move of its own.
///
/// Quads count from 1 in the order of adding, and only go all together. A move's callback may add, move, clear or
/// destroy the batch. Measures are design units, and a change shows in the next frame.
class QuadBatch : public core::DrawingCustom {
public:
    /// `pintu` must outlive the batch, as those of core::atlas() do. `path` is the sheet that holds its frames.
    QuadBatch(const core::AtlasMap& pintu, std::string path);

    /// Gives the new quad's index, or 0 when the mesh is full. A quad without a frame has no size: it is a timer.
    /// A size given draws the frame at that size instead of its own.
    int add(std::optional<std::string_view> texture, core::Vec2 position = {}, std::optional<core::Size> size = {});

    int count() const { return static_cast<int>(m_quads.size()); }
    virtual void clear();

    /// Replaces the quad's move, whose callback then never comes. An index without a quad does nothing.
    void move(int index, QuadMove move);

    /// `angle` is degrees about the quad's centre.
    void setVertex(int index, core::Vec2 position, float angle = 0);

    /// The quad before it is turned; empty for an index without a quad.
    core::Rect getVertex(int index) const;

    /// The frame's place on the sheet.
    core::Rect getTexture(std::string_view name) const;

protected:
    bool holds(int index) const { return index >= 1 && index <= count(); }

private:
    struct Flight {
        QuadMove move;
        core::Millis start;
        bool landed = false; ///< only its callback is still due
    };

    struct Quad {
        core::Rect box;
        std::optional<Flight> flight;
    };

    void tick();
    bool advance(int index, core::Millis now);
    void reportLandings();

    const core::AtlasMap& m_pinTu;
    std::vector<Quad> m_quads;
    std::vector<int> m_flying;
    std::vector<int> m_landed;
    core::Timer m_tick;
};

/// A batch that keeps the caller's data with each quad, such as the seat and the bet area of a chip.
template <class Data>
class AnimBacth : public QuadBatch {
public:
    using QuadBatch::QuadBatch;

    void bind(int index, Data data) {
        if (!holds(index))
            return;
        m_bindData.resize(count());
        m_bindData[index - 1] = std::move(data);
    }

    /// Null until the quad is bound. Valid until the next bind() or clear().
    Data* getBindData(int index) {
        const bool isBound = index >= 1 && index <= std::ssize(m_bindData) && m_bindData[index - 1];
        return isBound ? &*m_bindData[index - 1] : nullptr;
    }

    void clear() override {
        QuadBatch::clear();
        m_bindData.clear();
    }

private:
    std::vector<std::optional<Data>> m_bindData;
};

} // namespace effects
