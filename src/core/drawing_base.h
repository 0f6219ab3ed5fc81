#pragma once

#include "core/layout.h"
#include "core/prop_holder.h"
#include "core/touch.h"

#include <span>
#include <string>
#include <string_view>

namespace engine {
class Renderer;
}

namespace core {

class TouchHandlers;

/// A node of the drawing tree: its place, look, children and touches. All measures are design units.
///
/// A drawing is on the screen while it hangs under the root. Its children go with it.
///
///     auto& icon = panel.add<ui::Image>("common/coin.png");
///     icon.align(kAlignRight, 20, 0);
class DrawingBase : public PropHolder {
public:
    DrawingBase();
    ~DrawingBase() override;

    // The tree

    template <class T, class... Args>
    T& add(Args&&... args) {
        return addChild(make<T>(std::forward<Args>(args)...));
    }

    /// A child that the parent refuses is destroyed.
    template <class T>
    T& addChild(Owned<T> child) {
        T& added = *child;
        addChild(added);
        if (static_cast<DrawingBase&>(added).m_parent)
            child.release();
        return added;
    }

    /// Moves a drawing here from its present parent. One that was made by own() also still goes with its maker.
    void addChild(DrawingBase& child);

    DrawingBase& addTo(DrawingBase& parent, std::optional<int> level = {});

    /// Shows the drawing at the top of the scene, until it is destroyed or the run ends.
    DrawingBase& addToRoot();

    /// Destroys the child.
    virtual void removeChild(DrawingBase& child);
    virtual void removeAllChildren();
    void removeSelf() { destroy(); }

    /// Takes the drawing out of its parent and off the screen, alive.
    Owned<DrawingBase> detach();
    std::vector<Owned<DrawingBase>> detachAllChildren();

    /// None at the top of the scene.
    DrawingBase* getParent() const;

    /// In the order in which they were added. It is a copy, so a loop over it may add and remove.
    virtual std::vector<DrawingBase*> getChildren() const { return m_children; }

    /// The very children, bottom first, whatever a container answers to getChildren(). Valid until the tree changes.
    std::span<DrawingBase* const> drawOrder() const;

    /// True for the drawing itself too.
    bool isWithin(const DrawingBase& ancestor) const;

    // Names

    void setName(std::string name) { m_name = std::move(name); }
    const std::string& getName() const { return m_name; }
    void setDebugName(std::string name) { m_debugName = std::move(name); }
    const std::string& getDebugName() const { return m_debugName; }

    /// The names from the top down to this drawing; unnamed drawings are left out.
    std::vector<std::string> getFullName() const;
    std::optional<std::vector<std::string>> getRelativeName(const DrawingBase& root) const;

    virtual DrawingBase* getChildByName(std::string_view name) const;

    /// A direct child before any deeper one, then each child's subtree in turn.
    DrawingBase* findChildByName(std::string_view name) const;
    DrawingBase* findChildByDebugName(std::string_view name) const;

    /// "row/name" is findChildByName() for each step in turn.
    DrawingBase* findChildByPath(std::string_view path) const;

    /// A control that must be there: a missing one, or one of another kind, is a programming fault and throws.
    template <class T = DrawingBase>
    T& find(std::string_view path) const {
        if (auto* control = dynamic_cast<T*>(findChildByPath(path)))
            return *control;
        failToFind(path);
    }

    /// Marks the top node of a layout, so that a failed find() can say where to look.
    void setLayoutName(std::string name) { m_layoutName = std::move(name); }

    /// The words that the drawing itself shows, for tools and tests.
    virtual std::string shownText() const { return {}; }

    // Layout

    void setAlign(Align align = kAlignTopLeft);
    Align getAlign() const { return m_layout.align; }

    /// The offset from the anchor, pointing inward.
    void setPos(Vec2 offset);
    void setPos(float x, float y) { setPos({x, y}); }
    void setX(float x) { setPos(x, m_layout.offset.y); }
    void setY(float y) { setPos(m_layout.offset.x, y); }
    Vec2 getPos() const { return m_layout.effectiveOffset(); }

    DrawingBase& setSize(Size size);
    DrawingBase& setSize(float width, float height) { return setSize({width, height}); }
    void setWidth(float width) { setSize(width, m_layout.size.height); }
    void setHeight(float height) { setSize(m_layout.size.width, height); }
    Size getSize() const { return m_frame.size(); }

    /// In pixels.
    Size getRealSize() const;

    void setFillParent(bool width = true, bool height = true);

    /// Takes the parent's size less the margins; none ends that.
    void setFillRegion(std::optional<Insets> margins);

    const Layout& getLayout() const { return m_layout; }

    DrawingBase& pos(Vec2 offset);
    DrawingBase& pos(float x, float y) { return pos({x, y}); }
    DrawingBase& align(Align anchor);
    DrawingBase& align(Align anchor, float x, float y) { return align(anchor).pos(x, y); }

    /// Scales by size, not by a prop: relative to the size that an image was made with, otherwise to 1 x 1.
    DrawingBase& setScale(Scale scale);
    Scale getScale() const { return m_scale; }
    virtual Size getOriginSize() const { return {1, 1}; }

    /// The top left corner in the parent after alignment, without props.
    Vec2 getUnalignPos() const { return m_frame.origin(); }

    // Where it is drawn at this moment, with its own and its ancestors' props

    Vec2 getAbsolutePos() const { return convertPointToSurface({}); }
    Vec2 convertPointToSurface(Vec2 point) const { return toScreen()(point); }

    /// A translation only: the screen point less getAbsolutePos().
    Vec2 convertSurfacePointToView(Vec2 point) const { return point - getAbsolutePos(); }

    /// The upright rectangle around the drawing on the screen, before any clip.
    Rect getScreenRect() const;

    Affine toScreen() const;
    Pose getPose() const;
    Affine toParent(const Pose& pose) const;

    // Appearance

    /// Tint and transparency reach the descendants.
    void setColor(Color color) { m_color = color; }
    void setColor(int r, int g, int b) { setColor({r, g, b}); }
    Color getColor() const { return m_color; }

    /// 0 is invisible and 1 opaque; below 0 switches transparency off.
    void setTransparency(float alpha) { m_alpha = alpha; }
    float getTransparency() const { return m_alpha; }

    virtual void setVisible(bool visible) { m_visible = visible; }
    bool getVisible() const { return m_visible; }
    DrawingBase& show();
    DrawingBase& hide();

    /// Under the root, and visible with all its ancestors.
    bool isShown() const;

    /// A force-hidden drawing neither draws its own picture nor takes touches itself, whatever its visibility, while
    /// its children, which keep flags of their own, go on as before.
    void setForceHide(bool hidden) { m_forceHidden = hidden; }
    bool getForceHide() const { return m_forceHidden; }

    /// Among siblings a higher level lies on top; of equal ones, the one added later.
    void setLevel(int level);
    int getLevel() const { return m_level; }

    /// Draws, and takes touches, only inside a rectangle of the parent's coordinates. Descendants too.
    void setClip(const Rect& rect) { m_clip = rect; }

    /// Clips to the drawing's own rectangle, wherever it goes and whatever size it takes.
    void setClipToBounds(bool clip) { m_clipToBounds = clip; }

    /// What the clips leave, in the parent's coordinates; none when nothing clips the drawing.
    std::optional<Rect> clipInParent(const Pose& pose) const;

    void setBlend(BlendFactor blendSrc, BlendFactor blendDst) { m_blend = {blendSrc, blendDst}; }
    engine::Blend getBlend() const { return m_blend; }

    /// Draws the drawing's own picture, without its children, from (0, 0) to its size.
    virtual void paint(engine::Renderer& /*renderer*/, engine::Paint /*paint*/, const Pose& /*pose*/) const {}

    // Touch

    /// False keeps every touch and drag from the drawing and its descendants.
    void setPickable(bool pickable) { m_pickable = pickable; }
    bool getPickable() const { return m_pickable; }

    /// The topmost drawing with a handler takes a touch, and no other. An empty callback removes the handler.
    void setEventTouch(TouchCallback handler);

    /// Takes touches and does nothing with them, so that nothing beneath is touched or dragged.
    void swallowTouches();

    /// Drags run beside touches: a list is dragged by a finger that a button on it takes too.
    void setEventDrag(TouchCallback handler);

    /// With a handler, the lift of a single tap is held back for up to 500 ms. Its point is in pixels.
    void setEventDoubleClick(TouchCallback handler);

    void setEventFocus(Callback<void(FocusAction)> handler);
    void onEventFocus(FocusAction action);

    /// None while no handler was ever set.
    TouchHandlers* touchHandlers() const { return m_touch.get(); }

protected:
    void dtor() override;

    /// Where every added child arrives. A container may pass it on to its content, and add its own parts by calling
    /// this class's version.
    virtual void attachChild(DrawingBase& child);

    /// The child has left, for another parent or because it is being destroyed.
    virtual void onChildRemoved(DrawingBase& /*child*/) {}
    virtual void onParentChanged() {}

    /// The size has changed, for whatever reason, and the children have followed.
    virtual void onResized() {}

private:
    [[noreturn]] void failToFind(std::string_view path) const;
    std::string_view nearestLayoutName() const;
    DrawingBase* findBy(std::string DrawingBase::*label, std::string_view name) const;
    TouchHandlers& touch();
    void appendNames(std::vector<std::string>& names, const DrawingBase* top) const;
    void leaveParent();
    void destroyChildren();
    void reviseLayout();

    // What painting reads of every drawing in every frame comes first, so that it shares a cache line or two with the
    // props: a screen of moving drawings waits on memory more than it computes.
    bool m_visible = true;
    bool m_clipToBounds = false;
    bool m_pickable = true;
    bool m_forceHidden = false;
    int m_level = 0;
    float m_alpha = 1;
    Color m_color;
    engine::Blend m_blend;
    Rect m_frame; // what the layout gives in the present parent
    std::optional<Rect> m_clip;
    mutable std::vector<DrawingBase*> m_drawOrder; // empty when it has to be sorted again

    LiveCount<DrawingBase> m_live;
    DrawingBase* m_parent = nullptr;
    std::vector<DrawingBase*> m_children;
    Layout m_layout;
    Scale m_scale;
    std::unique_ptr<TouchHandlers> m_touch;
    std::string m_name;
    std::string m_debugName;
    std::string m_layoutName;
};

/// Draws nothing: it groups and places its children.
class DrawingEmpty : public DrawingBase {};

} // namespace core
