#pragma once

#include "ui/button.h"
#include "ui/node.h"
#include "ui/text.h"

namespace ui {

struct SpinnerRecord {
    int id = 0;
    std::string name;
};

struct SpinnerImages {
    ImageSource bg = "ui/spinner_bg_img.png";
    ImageSource arrow = "ui/spinner_arrow.png";
    ImageSource list = "ui/spinner_bg.png";
    ImageSource choose = "ui/spinner_choose_bg.png";
};

/// A bar with the name of the chosen record, from which a list of the others drops down.
class Spinner : public Node {
public:
    /// With `defaultId` 0 it shows the first record and offers no choice.
    Spinner(std::vector<SpinnerRecord> data, int defaultId);

    void setImages(SpinnerImages images);

    bool getIsChanged() const { return m_currentId != m_defaultId; }
    int getCurrentId() const { return m_currentId; }

private:
    void initSelectFunc();
    void onArrowClick();
    void openList();
    Owned<Node> makeRow(const SpinnerRecord& record);
    void onItemTouch(const TouchEvent& touch, int id, DrawingBase& highlight);
    void choose(int id);
    void showChoice();

    std::vector<SpinnerRecord> m_data;
    int m_defaultId;
    int m_currentId;
    SpinnerImages m_images;
    Image& m_bg;
    Button& m_arrowBtn;
    Text& m_chooseText;
    /// Clips the list, which slides out from under the bar.
    Scoped<Node> m_dropDown;
    Weak<Image> m_listBg;
    Weak<DrawingBase> m_highlight;
    float m_fingerY = 0;
};

} // namespace ui
