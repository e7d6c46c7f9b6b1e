#pragma once

#include "mivra/flyers/FlyerParams.hpp"
#include "mivra/ui/Press.hpp"

namespace platform {
class Group;
}

namespace mivra {

class FlyerHandles;
class Outline;

/// A loose document above the scene, which the player drags, turns, resizes and throws away. `Flyers` makes them.
class Flyer final : public platform::Object, private Context {
public:
    Flyer(const Context& context, const FlyerContent& content, FlyerParams params, platform::Group& parent);
    ~Flyer() override;

    const std::string& getName() const { return _name; }
    platform::Group& getVisual() const { return *_visual; }
    /// Null if its picture could not be loaded.
    platform::DisplayObject* getContent() const { return _content.get(); }
    bool isFreeRoaming() const { return _isFreeRoaming; }
    /// For a flyer whose original cannot be deleted.
    void hideDeleteButton();

    void update();
    bool input(const PointerEvent& event);
    /// A double tap throws the flyer away.
    bool tap(const TapEvent& event);
    /// Removes it together with the flyers that are directly attached to it.
    void throwAway();

    Point getCentre() const;
    /// The nearest position at which a panel flyer lies inside the examine panel.
    Point clampPosition(Point position) const;
    bool pointInBounds(Point point) const;
    void scale(float xScale, std::optional<float> yScale = {});
    void toFront();

    void markAsPrimary(bool isPrimary) { _isPrimary = isPrimary; }
    bool isPrimary() const { return _isPrimary; }
    /// Whether the flyers joined to it follow it.
    bool isLeading() const;

    void attachFlyer(Flyer& flyer);
    void detachFlyer(const Flyer& flyer);
    bool isAttached(const Flyer& flyer) const;

    void startMoving();
    void stopMoving() { _isMoving = false; }
    bool isMoving() const { return _isMoving; }
    void startRotating() { _isRotating = true; }
    void stopRotating() { _isRotating = false; }
    bool isRotating() const { return _isRotating; }
    void startResizing() { _isResizing = true; }
    void stopResizing() { _isResizing = false; }
    bool isResizing() const { return _isResizing; }
    /// Ends whatever the player was doing to it.
    void deselect();

private:
    struct Finger {
        Press press;
        Point position;
    };

    /// The fingers on the flyer, and how it lay when the first came down.
    struct Gesture {
        Finger first;
        std::optional<Finger> second;
        Point position;
        float rotation;
        float scale;
    };

    void onDestroy() override;
    void loadContent(const FlyerContent& content);
    void grab(const PointerEvent& event);
    void follow(const PointerEvent& event);
    void pinch();

    std::string _name;
    FlyerDefinition _definition;
    bool _isResizable;
    bool _isFreeRoaming;
    Owned<platform::Group> _visual;
    Handle<platform::DisplayObject> _content;
    std::unique_ptr<Outline> _outline;
    std::unique_ptr<FlyerHandles> _handles;
    std::vector<Handle<Flyer>> _attachments;
    std::optional<Gesture> _gesture;
    bool _isPrimary = false;
    bool _isMoving = false;
    bool _isRotating = false;
    bool _isResizing = false;
};

} // namespace mivra
