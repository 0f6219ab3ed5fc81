/*
 * Finds the controls of a layout through a table of paths and connects their handlers once, in the
 * constructor. Each row goes through getControl, which lets walk follow the path and keeps the
 * result in m_found, so later lookups of the same id are answered from there. The layer keeps only
 * a span of the table, so the rows must outlive it; the two tables here are constants and do.
 */
#include "legacy/hall/controls/control_layer.h"

#include "ui/button.h"
#include "ui/image.h"

#include <algorithm>

namespace legacy {

namespace {

// A handler that does nothing is still not null, so the constructor connects and counts its
// control, whereas a row without a handler is skipped.
void nothing(ControlLayer& /*layer*/) {}

// Node names repeat: "Image2" is a container on the way to id 2 and the control itself in id 17.
// Lookups therefore use the id and the full path, and the name column takes no part in them.
constexpr std::array<ControlRow, 18> kControls{{
    {1, "btn_egg", {"root", "img_bg", "v_bottom", "View1", "Image1", "btn_egg"}, &nothing},
    {2, "btn_pouwater", {"root", "img_bg", "v_bottom", "View1", "Image2", "btn_pouwater"}, &nothing},
    {3, "btn_rose", {"root", "img_bg", "v_bottom", "View1", "Image3", "btn_rose"}, &nothing},
    {4, "btn_kiss", {"root", "img_bg", "v_bottom", "View1", "Image4", "btn_kiss"}, &nothing},
    {5, "btn_beer", {"root", "img_bg", "v_bottom", "View1", "Image5", "btn_beer"}, &nothing},
    {6, "btn_tomoto", {"root", "img_bg", "v_bottom", "View2", "Image1", "btn_tomoto"}, &nothing},
    {7, "btn_dog", {"root", "img_bg", "v_bottom", "View2", "Image2", "btn_dog"}, &nothing},
    {8, "btn_harmmer", {"root", "img_bg", "v_bottom", "View2", "Image3", "btn_harmmer"}, &nothing},
    {9, "btn_bom", {"root", "img_bg", "v_bottom", "View2", "Image4", "btn_bom"}, &nothing},
    {10, "btn_tissue", {"root", "img_bg", "v_bottom", "View2", "Image5", "btn_tissue"}, &nothing},
    {11, "btn_chip1", {"root", "img_bg", "v_mid", "v2", "btn_chip1"}, &nothing},
    {12, "btn_chip2", {"root", "img_bg", "v_mid", "v2", "btn_chip2"}, &nothing},
    {13, "btn_chip3", {"root", "img_bg", "v_mid", "v2", "btn_chip3"}, &nothing},
    {14, "btn_chip4", {"root", "img_bg", "v_mid", "v2", "btn_chip4"}, &nothing},
    {15, "Im_head", {"root", "img_bg", "v_top", "Im_head"}, &nothing},
    {16, "Im_sex", {"root", "img_bg", "v_top", "v_m", "Im_sex"}, &nothing},
    {17, "Image2", {"root", "img_bg", "v_top", "v_m", "Image2"}, &nothing},
    {18, "Image6", {"root", "img_bg", "Image6"}, &nothing},
}};

// Rows given twice keep the later one, as the older table's did: ids 10 and 13 to 16 name nothing.
constexpr std::array<ControlRow, 12> kLobbyControls{{
    {1, "img_lobbyBg", {"view_bg", "view_farthest", "img_lobbyBg"}},
    {2, "img_decoration_1", {"view_bg", "view_nearest", "img_decoration_1"}},
    {3, "img_decoration_2", {"view_bg", "view_nearest", "img_decoration_2"}},
    {4, "img_decoration_3", {"view_bg", "view_nearest", "img_decoration_3"}},
    {5, "img_logo", {"view_left", "view_logo", "img_logo"}},
    {6, "img_coinIcon", {"view_player", "img_coinBg", "img_coinIcon"}},
    {7, "Button1", {"view_player", "view_recharge", "Button1"}},
    {8, "img_headBg", {"view_player", "btn_head", "img_headBg"}},
    {9, "Button2", {"view_tool", "View1", "Button2"}},
    {11, "Button3", {"view_tool", "View21", "Button3"}},
    {12, "btn_quickStart", {"Image2", "view_quickStart", "btn_quickStart"}},
    {17, "btn_icon", {"view_buttons", "view_friend", "btn_icon"}},
}};

} // namespace

std::span<const ControlRow> roomPlayerInfoControls() {
    return kControls;
}

std::span<const ControlRow> lobbyControls() {
    return kLobbyControls;
}

ControlLayer::ControlLayer(std::span<const ControlRow> controls, std::string_view layout)
    : BaseLayer(layout), m_controls(controls) {
    setFillParent(true, true);
    for (const ControlRow& row : m_controls) {
        core::DrawingBase* control = getControl(row.id);
        // A missing control is passed over without an error, so wired() can be lower than the
        // number of rows.
        if (!control || !row.handler)
            continue;
        const auto handler = row.handler;
        // The button is tested first because it is a drawing too, and would otherwise get the
        // plain touch handler.
        if (auto* button = dynamic_cast<ui::Button*>(control)) {
            button->setOnClick({*this, [this, handler] { handler(*this); }});
        } else {
            // The event is not examined, so the handler runs for whatever touch is delivered, not
            // just for a tap.
            control->setEventTouch({*this, [this, handler](const core::TouchEvent&) { handler(*this); }});
        }
        ++m_wired;
    }
}

core::DrawingBase* ControlLayer::getControl(int id) {
    if (const auto found = m_found.find(id); found != m_found.end())
        return found->second;
    const auto row = std::ranges::find(m_controls, id, &ControlRow::id);
    core::DrawingBase* control = row == m_controls.end() ? nullptr : walk(row->path);
    // A null is stored as well, so a node added to the layout after a failed lookup is not found
    // under that id.
    m_found[id] = control;
    return control;
}

// For id 15 the walk goes from root() to "root", "img_bg", "v_top" and "Im_head", then stops at
// the empty fifth name. A path with no names gives null, not the top node.
core::DrawingBase* ControlLayer::walk(const std::array<std::string_view, ControlRow::kDeepest>& path) {
    // From the layout's top node, one direct child a name.
    core::DrawingBase* node = path[0].empty() ? nullptr : &root();
    for (const std::string_view name : path) {
        if (name.empty())
            break;
        // Once a name is not found, node stays null for the rest of the path, so a partial match
        // is never returned.
        node = node ? node->getChildByName(name) : nullptr;
    }
    return node;
}

} // namespace legacy
