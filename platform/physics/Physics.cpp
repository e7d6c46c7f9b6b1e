/*
 * Couples display objects to Box2D bodies, converting between content units and metres and between
 * degrees and radians. Each update first carries outside moves of the objects into the world, then
 * takes one fixed step, copies the results back and only then sends the contacts noted during the
 * step. Body wraps the native body, whose user data points back to the wrapper so that contacts
 * can find it. Physics owns the wrappers, and the world owns the native bodies and joints.
 */
#include "platform/physics/Physics.hpp"

#include "platform/base/EventBus.hpp"
#include "platform/display/DisplayObject.hpp"
#include "platform/render/Triangulation.hpp"
#include "platform/time/Clock.hpp"

#include <box2d/box2d.h>

#include <algorithm>

namespace platform {
namespace {

constexpr float radiansPerDegree = b2_pi / 180;

b2Vec2 toMetres(Point point) {
    return {point.x / Physics::unitsPerMetre, point.y / Physics::unitsPerMetre};
}

Point toUnits(b2Vec2 vector) {
    return Point{vector.x, vector.y} * Physics::unitsPerMetre;
}

b2BodyType toNative(BodyType type) {
    return type == BodyType::Dynamic ? b2_dynamicBody : type == BodyType::Kinematic ? b2_kinematicBody : b2_staticBody;
}

/// The solver rejects a triangle that is too thin for it, by aborting.
bool isSolid(const b2Vec2 (&corners)[3]) {
    const float longestSide = std::max(
        {b2Distance(corners[0], corners[1]), b2Distance(corners[1], corners[2]), b2Distance(corners[2], corners[0])});
    // The cross product is twice the area, or longest side times height, so this asks that the
    // height exceed the slop. Three equal corners give 0 > 0 and are rejected too.
    return std::abs(b2Cross(corners[1] - corners[0], corners[2] - corners[0])) > b2_linearSlop * longestSide;
}

// Adds one fixture's shapes to the body. Box2D copies the shape it is given, so the local shapes
// may be reused and then dropped.
void attach(b2Body& body, const Fixture& fixture, Size box) {
    const auto add = [&](const b2Shape& shape) {
        b2FixtureDef definition;
        definition.shape = &shape;
        definition.density = fixture.density;
        definition.friction = fixture.friction;
        definition.restitution = fixture.bounce;
        definition.isSensor = fixture.isSensor;
        body.CreateFixture(&definition);
    };

    b2PolygonShape polygon;
    if (fixture.radius) {
        b2CircleShape circle;
        circle.m_radius = std::abs(*fixture.radius) / Physics::unitsPerMetre;
        add(circle);
    } else if (fixture.polygon.empty()) {
        // Box2D wants half extents: a box of 60 by 30 units becomes 1 by 0.5 metres. The minimum
        // of one unit keeps an object without a size from making an empty shape.
        const b2Vec2 half = toMetres({std::max(box.width, 1.0f) / 2, std::max(box.height, 1.0f) / 2});
        polygon.SetAsBox(half.x, half.y);
        add(polygon);
    } else {
        // Box2D polygons must be convex, so the outline is cut into triangles, each a native
        // fixture of its own. A body that touches two of them therefore begins two contacts.
        const std::vector<std::uint32_t> indices = render::triangulate(fixture.polygon);
        const auto corner = [&](std::size_t i) { return toMetres(fixture.polygon[indices[i]]); };
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const b2Vec2 corners[] = {corner(i), corner(i + 1), corner(i + 2)};
            if (isSolid(corners)) {
                polygon.Set(corners, 3);
                add(polygon);
            }
        }
    }
}

} // namespace

/// Notes the contacts of a step, during which the world may not be touched.
struct Physics::World final : b2ContactListener {
    // Listeners may destroy bodies while later entries still wait, hence the handles. No speed
    // change marks the beginning of a contact; a value, even 0, marks a blow.
    struct Contact {
        Handle<Body> body;
        Handle<Body> other;
        std::optional<float> speedChange;
    };

    b2World native{{0, 9.8f}};
    b2Body* ground = nullptr;
    std::vector<Contact> contacts;

    World() {
        const b2BodyDef definition;
        // A static body without fixtures, so it never touches anything. It is the fixed end that
        // grab needs for its joint.
        ground = native.CreateBody(&definition);
        native.SetContactListener(this);
    }

    void note(b2Contact& contact, std::optional<float> impulse) {
        // Box2D keeps a body's user data as a number.
        const auto wrapperOf = [](b2Body* body) {
            return reinterpret_cast<Body*>(body->GetUserData().pointer); // NOLINT(performance-no-int-to-ptr)
        };
        b2Body* a = contact.GetFixtureA()->GetBody();
        b2Body* b = contact.GetFixtureB()->GetBody();
        // Notes the contact once from each side, so both bodies get their signal.
        for (const auto& [body, other] : {std::pair(a, b), std::pair(b, a)}) {
            std::optional<float> speedChange;
            if (impulse)
                speedChange = body->GetMass() > 0 ? *impulse / body->GetMass() * unitsPerMetre : 0;
            contacts.push_back({wrapperOf(body), wrapperOf(other), speedChange});
        }
    }

    void BeginContact(b2Contact* contact) override { note(*contact, std::nullopt); }

    void PostSolve(b2Contact* contact, const b2ContactImpulse* impulse) override {
        // A contact has one or two points, whose impulses add up to the blow. Box2D calls this in
        // every step that solves the contact, so bodies resting on each other keep sending hits.
        note(*contact, impulse->normalImpulses[0] + (impulse->count > 1 ? impulse->normalImpulses[1] : 0));
    }
};

Body::Body(Physics& physics, DisplayObject& object, b2Body& body) : _physics(physics), _object(object), _body(&body) {
    body.GetUserData().pointer = reinterpret_cast<std::uintptr_t>(this);
    followObject();
}

void Body::setType(BodyType type) {
    if (!_body)
        return;
    // Only a dynamic body may be held, as in grab.
    if (type != BodyType::Dynamic)
        letGo();
    followObject();
    _body->SetType(toNative(type));
}

void Body::setSensor(bool isSensor) {
    // Sets every fixture alike, whatever each was created with. Without a native body the loop
    // does not run.
    for (b2Fixture* fixture = _body ? _body->GetFixtureList() : nullptr; fixture; fixture = fixture->GetNext())
        fixture->SetSensor(isSensor);
}

void Body::setLinearDamping(float damping) {
    if (_body)
        _body->SetLinearDamping(damping);
}

void Body::setAngularDamping(float damping) {
    if (_body)
        _body->SetAngularDamping(damping);
}

Point Body::linearVelocity() const {
    return _body ? toUnits(_body->GetLinearVelocity()) : Point{};
}

void Body::setLinearVelocity(Point velocity) {
    if (_body)
        _body->SetLinearVelocity(toMetres(velocity));
}

void Body::setAngularVelocity(float degreesPerSecond) {
    if (_body)
        _body->SetAngularVelocity(degreesPerSecond * radiansPerDegree);
}

void Body::grab(Point anchor) {
    // Thirty times its weight: brisk, yet too weak to force the body through a wall.
    constexpr float maxAcceleration = 300;
    constexpr float hertz = 5;
    constexpr float dampingRatio = 0.9f;

    // Ends an earlier grab first, or its joint would stay in the world with nothing left to remove
    // it. A refused grab therefore also leaves the body ungrabbed.
    letGo();
    if (!_body || _body->GetType() != b2_dynamicBody)
        return;
    // The joint fixes its anchor on the body from the body's current place, so a move of the
    // object must be taken over before.
    followObject();
    b2MouseJointDef definition;
    definition.bodyA = _physics._world->ground;
    definition.bodyB = _body;
    definition.target = toMetres(anchor);
    // Scaled by mass, so heavy and light bodies follow equally briskly: a mass of 2 allows a force
    // of 600.
    definition.maxForce = maxAcceleration * _body->GetMass();
    b2LinearStiffness(definition.stiffness, definition.damping, hertz, dampingRatio, definition.bodyA, _body);
    _joint = static_cast<b2MouseJoint*>(_physics._world->native.CreateJoint(&definition));
}

void Body::pullTowards(Point target) {
    if (_joint)
        _joint->SetTarget(toMetres(target));
}

void Body::letGo() {
    if (_joint)
        _physics._world->native.DestroyJoint(std::exchange(_joint, nullptr));
}

void Body::onDestroy() {
    // The joint goes first: DestroyBody would delete it as well and leave its pointer dangling.
    // Once the native body is null, the public setters do nothing.
    letGo();
    _physics._world->native.DestroyBody(std::exchange(_body, nullptr));
}

void Body::followObject() {
    // The place last exchanged with the world tells who moved the object. If it still matches, the
    // simulation goes on undisturbed; if not, the body jumps to the object.
    if (!_object || (_object->position() == _placedAt && _object->rotation == _placedRotation))
        return;
    _placedAt = _object->position();
    _placedRotation = _object->rotation;
    _body->SetTransform(toMetres(_placedAt), _placedRotation * radiansPerDegree);
    // A sleeping body is not simulated, so it would hang where it was put.
    _body->SetAwake(true);
}

void Body::moveObject() {
    if (_body->GetType() == b2_staticBody)
        return;
    // Remembered as well as applied, so the next followObject does not take this move for an
    // outside one.
    _placedAt = toUnits(_body->GetPosition());
    _placedRotation = _body->GetAngle() / radiansPerDegree;
    _object->setPosition(_placedAt);
    _object->rotation = _placedRotation;
}

Physics::Physics(Lifetimes& lifetimes, EventBus& events)
    : _lifetimes(lifetimes), _events(events), _world(std::make_unique<World>()) {}

Physics::~Physics() = default;

void Physics::setGravity(Point gravity) {
    // Already in metres, unlike the other vectors here, so it is not converted.
    _world->native.SetGravity({gravity.x, gravity.y});
}

Body& Physics::addBody(DisplayObject& object, BodyType type, const std::vector<Fixture>& fixtures) {
    if (Body* previous = bodyOf(object))
        previous->destroy();

    b2BodyDef definition;
    definition.type = toNative(type);
    b2Body& native = *_world->native.CreateBody(&definition);
    for (const Fixture& fixture : fixtures)
        attach(native, fixture, object.size());
    return *_bodies.emplace_back(_lifetimes.make<Body>(*this, object, native));
}

Body* Physics::bodyOf(const DisplayObject& object) const {
    for (const Owned<Body>& body : _bodies)
        if (body && body->object() == &object)
            return body.get();
    return nullptr;
}

void Physics::update() {
    constexpr int velocityIterations = 8;
    constexpr int positionIterations = 3;

    // Must come before the loops below, which use the bodies and their objects unchecked. It also
    // runs while the world is stopped.
    std::erase_if(_bodies, [](const Owned<Body>& body) { return !body || !body->object(); });
    if (!_isRunning || _bodies.empty())
        return;

    for (const Owned<Body>& body : _bodies)
        body->followObject();
    // The step has a fixed length, however long the frame really took.
    _world->native.Step(1.0f / framesPerSecond, velocityIterations, positionIterations);
    for (const Owned<Body>& body : _bodies)
        body->moveObject();

    // All objects are in place before the first listener runs. The list is taken out first, so it
    // is empty for the next step, and both handles are checked for each entry because an earlier
    // listener may have destroyed either body.
    for (const World::Contact& contact : std::exchange(_world->contacts, {})) {
        if (!contact.body || !contact.other)
            continue;
        _events.guard([&] {
            if (contact.speedChange)
                contact.body->hit(*contact.other, *contact.speedChange);
            else
                contact.body->contactBegan(*contact.other);
        });
    }
}

} // namespace platform
