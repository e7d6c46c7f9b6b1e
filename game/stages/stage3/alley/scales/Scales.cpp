/*
 * Lets the player lay one stone shape at a time on a pan and take it off again. The flag
 * currentShape holds what lies there, as the item's ID without its prefix; build() draws the pan
 * from it, and every later change goes through putOnPan(), so flag and picture stay in step. The
 * same script serves the stages of the scales and of the bottle, which therefore show the same
 * shape.
 */
#include "game/stages/stage3/alley/Alley.hpp"

namespace game::alley {
namespace {

constexpr std::string_view itemPrefix = "shape";

/// Weighs one stone shape at a time, which gives the height of its shutter. It is seen from beside the bottle too.
class Scales final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        showOnly("shape", "shape", get(currentShape));
        showInSight(*this);
        showBallRunFromAfar(*this);

        onClick("shape", [this] {
            if (isSet(shuttersSolved))
                return say("|The shutters are open now. It can stay on the scales.|");
            // Read before the pan is cleared, because itemOnPan() builds the ID from currentShape.
            const std::string item = itemOnPan();
            putOnPan({});
            pickUp(item);
        });
        onAnyUse([this](std::string_view item, const mivra::ItemTarget&) {
            if (!item.starts_with(itemPrefix))
                return false;
            // The old shape must be handed back before putOnPan() overwrites the flag, the one
            // record of which shape it was.
            if (isSet(currentShape)) {
                pickUpSilently({itemOnPan()});
                say("|I took the other shape off to make room.|");
            }
            // "shapeCube" is kept as "Cube", and itemOnPan() puts the prefix back.
            putOnPan(item.substr(itemPrefix.size()));
            useUp(item);
            playOneOf("generic-stone", 6);
            play("generic-metalPlace");
            return true;
        });
    }

    std::string itemOnPan() const { return std::string(itemPrefix) + get(currentShape).text(); }

    void putOnPan(const Value& shape) {
        set(currentShape, shape);
        showOnly("shape", "shape", shape);
    }
};

/// The maker's plate, below the ball run.
class Cube final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override { showInSight(*this); }
};

} // namespace

void addScales(ScriptRegistry& scripts) {
    scripts.add<Scales>(stages::scales, stages::main);
    scripts.add<Scales>(stages::bottle, stages::main);
    scripts.add<Cube>(stages::cube, stages::scales);
}

} // namespace game::alley
