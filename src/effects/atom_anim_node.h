#pragma once

#include "effects/atom_anim.h"
#include "effects/atom_table.h"
#include "ui/node.h"

#include <memory>
#include <variant>

namespace ui {
struct LayoutNode;
}

// Animations made in the animation editor: a tree of widgets whose nodes carry timed atoms, played from a table
// (docs/animations.md).
namespace effects {

/// One frame of an image series: a file, or a frame of the atlas that `packFile` names.
struct FrameSpec {
    std::string path;
    std::optional<std::string> packFile;
    bool record = true; ///< a record names its own atlas; a plain name takes the last one named
};

/// The frames of an "AnimFrame" node: a list, or a name pattern such as "fx/star_%02d.png" with its count. The
/// pattern takes one whole-number conversion, counted from 1, and "%%"; nothing else in it is a directive.
struct AnimFrameSpec {
    std::vector<FrameSpec> frames;
    std::optional<std::string> pattern;
    int imageNum = 0;
    std::optional<std::string> packFile; ///< for the pattern
    std::optional<core::Insets> grid9;   ///< of the first frame only
    std::optional<core::ImageFormat> format;
    std::optional<core::Filter> filter; ///< the image's own default when not given; the converter writes linear
};

/// The pixel format and the filter that a description writes as numbers ("fmt" and "filter"), or why not.
std::variant<core::ImageFormat, std::string> imageFormatOf(double written);
std::variant<core::Filter, std::string> filterOf(double written);

/// The frame names of a pattern, or none when it is not one that this allows.
std::optional<std::vector<std::string>> frameNames(std::string_view pattern, int count);

/// The image series node; none when it would have no frame. It is hidden and not yet attached.
core::Owned<core::DrawingBase> loadAnimFrame(const AnimFrameSpec& spec);

/// A node entry of a table.
struct NodeSpec {
    std::string typeName; ///< "", "Image" or "AnimFrame"
    std::string name;
    std::string resourceId;
    float x = 0, y = 0, width = 0, height = 0;
    bool origVisible = false;
    std::string file;
    std::optional<std::string> packFile;
    AnimFrameSpec frames;
    std::vector<NodeSpec> children;
};

/// An animation table, checked.
struct AnimationSpec {
    std::vector<NodeSpec> nodes;
    std::vector<AtomSpec> atoms;
};

/// The animation that a table describes, or why it is not one.
std::variant<AnimationSpec, std::string> readAnimation(const atom::Table& table);

/// The node of one animation: it owns the widgets and the atoms, starts the atoms together, shows the widgets whose
/// atoms start and hides those whose atoms are done, and tells its owner when every atom it started has finished
/// once. With auto-release on, it then releases itself.
class AtomAnimNode : public ui::Node {
public:
    /// From the beginning: a playing node is stopped first. A node without atoms finishes at once.
    void play();
    void stop();
    void pause();
    void resume();

    /// Stops and drops the atoms and a pending start; a node on the screen is then destroyed with its widgets.
    void release();

    void setAutoRelease(bool autoRelease = true) { m_autoRelease = autoRelease; }
    bool isAutoRelease() const { return m_autoRelease; }
    bool isPlaying() const { return m_isPlaying; }
    bool isPause() const { return m_isPause; }
    bool isFinished() const { return m_isFinished; }

    /// Called once every started atom has finished once. It runs after a release that this causes, if its owner is
    /// still alive.
    void setEvent(core::Callback<void()> onFinish) { m_onFinish = std::move(onFinish); }

    /// Plays after `delay`, unless the node is released first.
    void playAfter(core::Millis delay);

    /// Counted from 1; null past the end.
    AtomAnim* getAnim(int index) const;
    std::vector<AtomAnim*> getAnimByName(std::string_view resourceId) const;
    int getAnimNum() const { return static_cast<int>(m_anims.size()); }

    /// "a.b": the child a of this node, then its child b. None for an empty path.
    core::DrawingBase* findNodeByName(std::string_view path) const;

    /// The widget of the first node entry with that resource id, depth first.
    core::DrawingBase* findNode(std::string_view resourceId) const;

    // For the loader.
    void addWidget(core::DrawingBase& widget, std::string resourceId, bool origVisible);
    void addAnim(AtomAnim& atom);

private:
    struct Widget {
        core::Weak<core::DrawingBase> widget;
        std::string resourceId;
        bool origVisible = false;
    };
    struct Atom {
        core::Weak<AtomAnim> atom;
        bool autoPlay = true;
    };

    void dtor() override;
    void finish();
    void forEachAtom(const std::function<void(AtomAnim&)>& action);
    void dropAtoms();
    const Widget* infoOf(const core::DrawingBase* widget) const;
    bool isNodePlaying(const core::DrawingBase& widget) const;
    bool childrenVisible(const core::DrawingBase& widget) const;
    void hideNode(core::DrawingBase* widget);
    void showWithAncestors(core::DrawingBase& widget);

    std::vector<Widget> m_widgets; // in the order of the table, depth first
    std::vector<Atom> m_anims;
    core::Callback<void()> m_onFinish;
    core::Scoped<core::AnimBase> m_startCallBack;
    int m_started = 0;
    int m_done = 0;
    bool m_autoRelease = true;
    bool m_isPlaying = false;
    bool m_isPause = false;
    bool m_isFinished = false;
};

/// Builds the node of an animation, at the top of the scene until it is added elsewhere, not yet playing. Slots are
/// numbered from 0 for each build. None when a frame or a picture of it cannot be found, which is logged.
core::Owned<AtomAnimNode> loadAnimation(const AnimationSpec& animation);

/// Plays the animations of the data tree, by module path such as "atomAnimTable/fx/coin". A table is read once a run
/// and kept under its path; a damaged one is logged and plays nothing.
namespace AtomAnimManager {

struct Play {
    core::DrawingBase* parent = nullptr; ///< the top of the scene without one
    std::optional<core::Vec2> pos;
    bool autoRelease = true;
    std::optional<int> level;
    core::Callback<void()> onComplete; ///< once every atom has run once
};

/// The node, which starts 200 ms later; none when the table cannot be had.
AtomAnimNode* playAnim(std::string_view modulePath, const Play& how = {});

/// The table of a module path, read on first use; null for a missing or damaged one, whose reason is logged.
std::shared_ptr<const AnimationSpec> table(std::string_view modulePath);

/// Reads the table again at its next use, as after it has been converted anew.
void forget(std::string_view modulePath);

} // namespace AtomAnimManager

/// The form that places an animation by its middle.
namespace AtomAnimManagerEx {

struct Params {
    std::optional<core::Vec2> pos; ///< the middle; the screen's centre by default
    core::Size size{};             ///< placed with its middle at `pos`
    core::DrawingBase* parent = nullptr;
    bool autoRelease = true;
    std::optional<int> level;
    core::Callback<void()> onComplete;
};

/// As AtomAnimManager::playAnim(), at pos less half the size.
AtomAnimNode* playAnim(std::string_view modulePath, const Params& params = {});

} // namespace AtomAnimManagerEx

/// Puts the animation runtime in place for this run: the node kind "AnimFrame" of the layouts.
void installAtomRuntime();

} // namespace effects
