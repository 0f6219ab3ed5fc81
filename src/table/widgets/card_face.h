#pragma once

#include "ui/scene_loader.h"

namespace table {

/// The front of a playing card, from a game's layout with `img_value`, `img_stype` and `img_btype`, and its atlas.
/// Whatever size it is given, it shows the whole layout scaled.
class CardFace : public ui::Node {
public:
    /// Games order the suits differently, so each says which frames its card has.
    struct Marks {
        int rank = 0; ///< 1 is the ace. Outside 1 to 13 the layout's own marks stay.
        int suit = 0; ///< of the frames "s_N.png" and "b_N.png"
        bool isRed = false;
        bool hasCourtPicture = false; ///< a jack, queen or king shows "bg_COLOUR_RANK.png" for its large suit
    };

    CardFace(std::string_view layout, std::string_view atlasName);

    void setMarks(const Marks& marks);

    /// The layout's top node. What is added to it scales with the face.
    DrawingBase& root() const { return m_root; }

protected:
    void onResized() override;

private:
    void showFrame(std::string_view control, const std::string& frame);

    DrawingBase& m_root;
    std::string m_atlasName;
};

} // namespace table
