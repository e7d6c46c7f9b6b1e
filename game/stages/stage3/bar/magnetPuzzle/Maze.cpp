#include "game/scripts/Bodies.hpp"
#include "game/scripts/Hub.hpp"
#include "game/stages/stage3/bar/Bar.hpp"
#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/maths/Maths.hpp"

namespace game::bar {
namespace {

using brondel::Maths;

// Like the key's saved position, these are measured from the centre of the screen.
const std::array<Block, 8> walls{{
    {{0, 130}, {300, 10}},
    {{0, -163}, {300, 10}},
    {{-145, -10}, {10, 300}},
    {{145, -10}, {10, 300}},
    {{-99, -88}, {82, 22}},
    {{2, -128}, {22, 100}},
    {{-32, -18}, {218, 22}},
    {{2, 90}, {22, 100}},
}};
constexpr Bounds inside{-140, -158, 140, 125};
constexpr Point hole{-98, -124};
constexpr Size holeSize{22, 100};
/// A sensor: the key passes through it.
constexpr float holeRadius = 23;

constexpr float magnetReach = 50;
constexpr float holeReach = 50;
/// In units a second; well above what a wall takes from a key that is merely held against it.
constexpr float audibleKnock = 170;

bool isFree(Point place) {
    return inside.contains(place) && std::ranges::none_of(walls, [&](const Block& wall) {
               return Bounds::around(wall.offset, wall.size).contains(place);
           });
}

/// A key behind glass, led round the walls by the magnet from the restaurant until it reaches the hole.
class Maze final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        engine.physics.start();
        for (const Block& wall : walls)
            addBlock(*this, *stage, wall);
        addBlock(*this, *stage, {hole, holeSize, {.radius = holeRadius, .friction = 1, .bounce = 0, .isSensor = true}});

        _key = prop("key");
        _prize = prop("collectableKey");
        if (const Value saved = get(hub::mazeKeyPosition); saved && isFree(fromCentre(saved) - centre()))
            _key->setPosition(fromCentre(saved));
        _body = engine.physics.addBody(_key->visual(), BodyType::Dynamic,
                                       {{.polygon = outlineOf(*this, *stage, "key.png"), .friction = 1, .bounce = 0}});
        _body->setAngularDamping(3);
        _knocks = _body->hit.subscribe([this](Body&, float force) { knock(force); });
        _prize->hide();
        if (wasPickedUp("magnetKey") || wasPickedUp("stage3Key"))
            empty();

        onClick("collectableKey", [this] { takeKey(); });
        onUse("magnet", "collectableKey", [this] { takeKey(); });
        // Letting go of the magnet while it holds the key leaves the key where it is, which says nothing by itself.
        onAnyUse([this](std::string_view item, const mivra::ItemTarget&) {
            if (item != "magnet" || !_body->isGrabbed())
                return false;
            say("|The key clings to the magnet. I'll lead it round to the hole.|");
            return true;
        });
        // Letting go of the magnet away from the key looks like a refusal, unless the way it works is said. A click
        // that uses it also presses the glass, whose description would then cover the remark.
        onAnyUse([this](std::string_view item, const mivra::ItemTarget&) {
            if (item == "magnet" && _key->isVisible() && !_body->isGrabbed()) {
                explainMagnet();
                _explainsAtRelease = _isGlassPressed;
            }
            return false;
        });
        onPress("glass", [this] { _isGlassPressed = true; });
        onClick("glass", [this] {
            _isGlassPressed = false;
            if (std::exchange(_explainsAtRelease, false))
                explainMagnet();
        });
    }

    void onUpdate(float) override {
        const Point magnet = Brondel.Cursor.getPosition();
        if (mivra.inventory->getCurrentlySelectedItemID() != "magnet")
            _body->letGo();
        else if (!_body->isGrabbed() && Maths::distanceBetweenVectors(_key->getPosition(), magnet) < magnetReach)
            _body->grab(_key->getPosition());
        _body->pullTowards(magnet);

        const bool isAtHole = _key->isVisible() && Maths::distanceBetweenVectors(keyPlace(), hole) <= holeReach;
        if (isAtHole != _prize->isVisible())
            _prize->setVisible(isAtHole);
    }

    bool onGoToPreviousStage() override {
        set(hub::mazeKeyPosition, Value::Map{{"x", keyPlace().x}, {"y", keyPlace().y}});
        return false;
    }

    Point keyPlace() const { return _key->getPosition() - centre(); }

    void knock(float force) {
        constexpr double pauseWhileHeld = 500;

        if (force < audibleKnock || _isHushed || !_key->isVisible() || mivra.audio->isPlaying("generic-woodPlace"))
            return;
        play("generic-woodPlace");
        _isHushed = _body->isGrabbed();
        if (_isHushed)
            after(pauseWhileHeld, [this] { _isHushed = false; });
    }

    void explainMagnet() { say("|I'll have to start the magnet right by the key and lead it round the walls.|"); }

    void takeKey() {
        empty();
        useUp("magnet");
        pickUp("magnetKey");
    }

    void empty() {
        hide({"key", "collectableKey"});
        prop("glass").setDescription("|Nothing left to be drawn to.|");
    }

    Handle<Prop> _key;
    Handle<Prop> _prize;
    Handle<Body> _body;
    platform::Subscription _knocks;
    bool _isHushed = false;
    bool _isGlassPressed = false;
    bool _explainsAtRelease = false;
};

} // namespace

void addMaze(ScriptRegistry& scripts) {
    scripts.add<Maze>(stages::maze, stages::main);
}

} // namespace game::bar
