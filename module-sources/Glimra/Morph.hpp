// The base of every widget: a rectangle with a colour, an owner, an ordered list of submorphs
// and an optional layout policy. A morph draws itself as a tree of Scene2D nodes, gets input as
// morph events that its window's world routes to it, and carries listeners for its events.
//
// Bounds are in the owner's coordinates, min being the top-left corner. Submorphs are drawn in
// list order (the first lowest) and offered mouse events the other way round. A morph holds its
// submorphs strongly and its owner weakly; addSubmorph does not take a morph from a previous
// owner. State changes call changed, which climbs the owner chain to the world, and the world
// redraws on its next tick. Everything runs on the window system's thread.
#pragma once

#include "Glimra/MorphEventHandler.hpp"

#include "Korvel.Graphics.Driver.Interface/TextureImageFactory.hpp"

#include "Korvel.Graphics.Core.Scene2D/Scene2DNode.hpp"

#include "Korvel.Graphics.Core.Raster/Cursors/StandardCursor.hpp"

#include "Korvel.Graphics.Core.Math/Color.hpp"
#include "Korvel.Graphics.Core.Math/Rectangle.hpp"

#include "Korvel.Core/Basl-Nofreestanding-Collections/Vector.hpp"
#include "Korvel.Core/TypeDescriptor.hpp"
#include "Korvel.Core/WeakPointer.hpp"

#include <functional>

namespace Glimra {

class LayoutBuilder;
class LayoutPolicy;
class MorphActivatedEvent;
class MorphKeyboardEvent;
class MorphKeyboardFocusGainedEvent;
class MorphKeyboardFocusLostEvent;
class MorphKeyDownEvent;
class MorphKeyUpEvent;
class MorphMouseButtonDownEvent;
class MorphMouseButtonUpEvent;
class MorphMouseEnterEvent;
class MorphMouseEvent;
class MorphMouseLeaveEvent;
class MorphMouseMoveEvent;
class MorphSelectionChangedEvent;
class MorphTextInputEvent;
class Popup;
class WorldMorph;

// What the window's canvas renderer hands out for building nodes; the morphs only pass it on.
using NodeBuilder = Core::SharedPointer<Driver::TextureImageFactory>;
using NodePointer = Core::SharedPointer<Scene2D::Scene2DNode>;

class Morph : public Core::Shareable {
    KORVEL_CLASS(Morph, Core::Shareable)

public:
    static Core::SharedPointer<Morph> create();
    // Sets the default bounds and colour.
    void initialize() override;
    ~Morph() override;

    // Events: handleEvent lets the event call the handler of its kind.
    virtual void handleEvent(MorphEvent& event);
    virtual void onKeyDown(MorphKeyDownEvent&) { }
    virtual void onKeyUp(MorphKeyUpEvent&) { }
    virtual void onTextInput(MorphTextInputEvent&) { }
    virtual void onMouseButtonDown(MorphMouseButtonDownEvent&) { }
    // A left-button release not yet handled gives a focusable morph the keyboard focus, and is
    // then handled.
    virtual void onMouseButtonUp(MorphMouseButtonUpEvent& event);
    virtual void onMouseMove(MorphMouseMoveEvent&) { }
    virtual void onMouseEnter(MorphMouseEnterEvent&) { }
    virtual void onMouseLeave(MorphMouseLeaveEvent&) { }
    virtual void onKeyboardFocusGained(MorphKeyboardFocusGainedEvent&) { }
    virtual void onKeyboardFocusLost(MorphKeyboardFocusLostEvent&) { }
    virtual void onActivated(MorphActivatedEvent&) { }
    virtual void onSelectionChanged(MorphSelectionChangedEvent&) { }

    // Geometry. setBounds tells what changed: nothing for equal bounds, positionChanged when
    // only the position moved, extentChanged when only the extent did, else boundsChanged.
    virtual void setExtent(Math::Float2 extent);
    virtual bool clipsSubmorphs() { return false; }
    virtual Math::Float2 worldPosition();
    virtual void setPosition(Math::Float2 position);
    // Store without comparing, then notify.
    virtual void movePositionTo(Math::Float2 position);
    virtual void resizeExtentTo(Math::Float2 extent);
    virtual Math::Rectangle bounds() const { return bounds_; }
    virtual void setBounds(const Math::Rectangle& bounds);
    virtual Math::Float2 defaultExtent() { return {50.0f, 40.0f}; }
    virtual Math::Rectangle defaultBounds() { return Math::Rectangle::extentOnly(defaultExtent()); }
    virtual Math::Color defaultColor() { return {0.25f, 0.8f, 0.25f, 1.0f}; }
    virtual Math::Float2 ownMinimalExtent() { return {}; }
    // The larger of the own minimal extent and the layout policy's, per component.
    virtual Math::Float2 minimalExtent();
    virtual Math::Color color() { return color_; }
    virtual void setColor(Math::Color color);

    // Drawing: buildNode is the content, clipped when clipsSubmorphs says so, translated to the
    // bounds' corner; the content is the own node, the submorphs' nodes, then the overlay.
    virtual NodePointer buildNode(const NodeBuilder& builder);
    virtual NodePointer buildContentNode(const NodeBuilder& builder);
    virtual NodePointer buildOwnNode(const NodeBuilder& builder);
    virtual NodePointer buildOverlayNode(const NodeBuilder&) { return {}; }

    // Change notification and layout.
    virtual void submorphChanged() { changed(); }
    virtual void submorphGeometryChanged();
    virtual void changed();
    virtual void extentChangedLayout();
    virtual void extentChanged();
    virtual void positionChanged();
    virtual void boundsChanged();
    virtual void fitToMinimalExtent();
    // Lets the layout policy arrange the submorphs over the local rectangle.
    virtual void applyLayout();
    // applyLayout, never nested for one morph: a call made while it runs returns at once.
    virtual void layout();

    // The tree.
    virtual void removeFromOwner();
    virtual const Basl::Vector<Core::SharedPointer<Morph>>& submorphs() { return submorphs_; }
    virtual void setOwner(Morph& owner);
    virtual void clearOwner() { owner_.reset(); }
    // Raises "Failed to find element in Vector" when morph is not a submorph; empty: nothing.
    virtual void removeSubmorph(const Core::SharedPointer<Morph>& morph);
    virtual void addSubmorph(const Core::SharedPointer<Morph>& morph);
    virtual Math::Float2 absolutePosition();

    // What the world keeps, asked through the owner chain; null outside a world.
    virtual Morph* keyboardFocus();
    virtual Morph* hoveredMorph();
    virtual Morph* mouseCapture();
    virtual WorldMorph* world();

    virtual bool handlesKeyboard() { return false; }
    virtual bool handlesTextInput() { return false; }
    virtual bool isFocusable() { return handlesKeyboard(); }
    // A focusable morph has the focus when it is the world's focus; a morph that handles the
    // keyboard without being focusable has it while its owner has it.
    virtual bool hasKeyboardFocus();
    virtual bool handlesMouse() { return true; }
    virtual Core::SharedPointer<Raster::StandardCursor> cursor();

    // Mouse routing: the submorphs under the pointer, topmost first, each with the position in
    // its own coordinates, until one handles the event; the deepest becomes the target; then
    // every morph on the way back up handles the event, deepest first.
    virtual void dispatchMouseEventToSubmorphs(MorphMouseEvent& event);
    virtual void processMouseEvent(MorphMouseEvent& event);

    // Keyboard routing, started by the world at the focus: the focus and its non-focusable
    // descendants, then the ancestors that handle the keyboard. Text input goes the same way.
    virtual void processKeyboardEvent(MorphKeyboardEvent& event);
    virtual void dispatchKeyboardEventToSubmorphs(MorphKeyboardEvent& event);
    virtual void handleKeyboardEvent(MorphKeyboardEvent& event);
    virtual void processKeyboardEventAsFocus(MorphKeyboardEvent& event);
    virtual void bubbleKeyboardEvent(MorphKeyboardEvent& event);
    virtual void processTextInputEvent(MorphTextInputEvent& event);
    virtual void dispatchTextInputEventToSubmorphs(MorphTextInputEvent& event);
    virtual void handleTextInputEvent(MorphTextInputEvent& event);
    virtual void processTextInputEventAsFocus(MorphTextInputEvent& event);
    virtual void bubbleTextInputEvent(MorphTextInputEvent& event);

    // Told to the invoker of a popup by the world.
    virtual void popupOpened(const Core::SharedPointer<Morph>&) { }
    virtual void popupClosed(const Core::SharedPointer<Morph>&) { }
    // The popup side of a morph that the world can show as a popup; null for others.
    virtual Popup* asPopup() { return nullptr; }
    bool isPopup() { return asPopup() != nullptr; }

    // Listeners: an action for the events of eventClass (or derived classes). Several may be
    // added; none is replaced.
    void setAction(MorphAction action, const Core::TypeDescriptor& eventClass);
    // The morph's own handler first, then every matching listener in the order added.
    void dispatchToHandlers(MorphEvent& event);
    void fireActivated();

    // Runs block with a builder over this morph, which sets its layout and submorphs.
    void buildLayout(const std::function<void(LayoutBuilder&)>& block);

    // The colour, twice slightly lighter while the morph is the world's hovered morph.
    Math::Color hoverFillColor();

    Math::Float2 extent() const { return bounds_.extent(); }
    Core::SharedPointer<Morph> owner() const { return owner_.lock(); }
    bool isOpened() const { return opened_; }
    // Only opened morphs lay themselves out when their geometry changes.
    void setOpened(bool opened) { opened_ = opened; }
    const Core::SharedPointer<LayoutPolicy>& layoutPolicy() const { return layoutPolicy_; }
    void setLayoutPolicy(Core::SharedPointer<LayoutPolicy> policy);

private:
    Math::Rectangle bounds_;
    Math::Color color_;
    Core::WeakPointer<Morph> owner_;
    Basl::Vector<Core::SharedPointer<Morph>> submorphs_;
    Basl::Vector<Core::SharedPointer<MorphEventHandler>> eventHandlers_;
    bool changePropagationStopped_ = false;
    bool layoutInProgress_ = false;
    Core::SharedPointer<LayoutPolicy> layoutPolicy_;
    bool opened_ = false;
};

} // namespace Glimra
