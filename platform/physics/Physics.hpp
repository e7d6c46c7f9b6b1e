#pragma once

#include "platform/base/Geometry.hpp"
#include "platform/base/Object.hpp"
#include "platform/base/Signal.hpp"

#include <optional>
#include <string>

class b2Body;
class b2MouseJoint;

namespace platform {

class DisplayObject;
class EventBus;
class Physics;

enum class BodyType { Static, Kinematic, Dynamic };

/// One shape of a body, around the origin of its object: a circle, a polygon, or else the object's own box.
struct Fixture {
    std::optional<float> radius = {};
    /// Any simple polygon; it need not be convex.
    std::vector<Point> polygon = {};
    float density = 1;
    float friction = 0.3f;
    float bounce = 0.2f;
    bool isSensor = false;
};

/// Moves a display object, follows it when something else moves it, and dies with it.
/// Speeds are in content units a second.
class Body final : public Object {
public:
    Body(Physics& physics, DisplayObject& object, b2Body& body);

    DisplayObject* object() const { return _object.get(); }

    void setType(BodyType type);
    void setSensor(bool isSensor);
    void setLinearDamping(float damping);
    void setAngularDamping(float damping);
    Point linearVelocity() const;
    void setLinearVelocity(Point velocity);
    void setAngularVelocity(float degreesPerSecond);

    /// Ties the body to a point that `pullTowards` then moves. Destroying the body ends it too.
    void grab(Point anchor);
    void pullTowards(Point target);
    void letGo();
    bool isGrabbed() const { return _joint != nullptr; }

    /// Both are sent after the step, so a listener may change the world.
    Signal<Body&> contactBegan;
    /// With the speed that the blow gave or took from this body.
    Signal<Body&, float> hit;

private:
    friend class Physics;

    void onDestroy() override;
    void followObject();
    void moveObject();

    Physics& _physics;
    Handle<DisplayObject> _object;
    b2Body* _body;
    b2MouseJoint* _joint = nullptr;
    Point _placedAt;
    float _placedRotation = 0;
};

/// The 2D world, in the coordinates of the objects' parents, stepped once a frame while it runs.
class Physics {
public:
    static constexpr float unitsPerMetre = 30;

    Physics(Lifetimes& lifetimes, EventBus& events);
    ~Physics();

    void start() { _isRunning = true; }
    bool isRunning() const { return _isRunning; }
    /// In metres a second squared; (0, 9.8) at first.
    void setGravity(Point gravity);

    /// Replaces the body that the object has.
    Body& addBody(DisplayObject& object, BodyType type, const std::vector<Fixture>& fixtures = {Fixture{}});
    Body* bodyOf(const DisplayObject& object) const;

    void update();

private:
    friend class Body;
    struct World;

    Lifetimes& _lifetimes;
    EventBus& _events;
    std::unique_ptr<World> _world;
    std::vector<Owned<Body>> _bodies;
    bool _isRunning = false;
};

} // namespace platform
