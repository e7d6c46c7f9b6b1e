/*
 * Lets the player lay pieces of pipe on a board and drop a physics ball through them, and opens
 * two hatches once the layout is right. The flag placedPipes is the record of the layout: changes
 * go through setPlacement, and layPipes brings props and walls into line with it. The falling ball
 * lights lamps at the sensors, and watchBall waits for it to lie still before judge compares the
 * flag with the levels table. A drag first moves its piece or ball into the inventory, so the
 * release places it just as using the item does.
 */
#include "game/scripts/Bodies.hpp"
#include "game/stages/stage3/alley/Alley.hpp"
#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/inventory/Inventory.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

namespace game::alley {
namespace {

using brondel::Maths;

// The name is what props and placedPipes call the piece, while the item is its inventory ID;
// findPiece looks up by either.
struct Piece {
    std::string_view name;
    std::string_view item;
    /// Below the top level, the slot from which it would lead off the board.
    int barredSlot;
};

constexpr std::array<Piece, 3> pieces{
    {{"straight", "pipePiece1", 0}, {"left", "pipePiece2", 1}, {"right", "pipePiece3", 3}}};

struct Level {
    std::string_view name;
    std::string_view rightPiece;
    int rightSlot;
};

// Runs from the top down in step with the first three sensorHeights, since lightLamp uses one
// index for both. The first entry is also the level that fit exempts from barred slots.
constexpr std::array<Level, 3> levels{{{"top", "straight", 1}, {"middle", "left", 2}, {"bottom", "right", 1}}};

// The range that noteBallPlace clamps to, -85 to 77, belongs to these blocks, so the two must
// change together.
const std::array<Block, 3> trough{{{{0, 120}, {200, 10}}, {{-105, 115}, {20, 20}}, {{97, 115}, {20, 20}}}};
/// Where the ball lights the lamps of each level, and last those of the trough.
constexpr std::array<float, 4> sensorHeights{-135, -60, 10, 80};
// Used only to put a ball from an earlier visit back at its resting height; a fresh drop starts at
// _start.
constexpr float dropHeight = 270;

/// In units a second. Gravity alone gives a lying ball a "knock" of 5 in every frame.
constexpr float restingSpeed = 2;
constexpr float audibleKnock = 45;

// Returns null for an unknown value, which callers use to tell pipe pieces from other items and
// laid levels from empty ones.
const Piece* findPiece(std::string_view Piece::*field, std::string_view value) {
    const auto found = std::ranges::find(pieces, value, field);
    return found == pieces.end() ? nullptr : &*found;
}

/// Three pieces of pipe go into slots on three levels, and a ball is dropped through them. The ball's path is real,
/// but only the pieces' places are judged.
class BallRun final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        engine.physics.start();
        buildBall();
        layPipes();
        hide({"over"});
        showLamps();
        showInSight(*this);
        hideIf(!isSet(pipesSolved), {"hatchLeft", "hatchLeftShapes", "hatchRight", "hatchRightShapes"});
        hideIf(isSet(pipesSolved), {"shutHatch"});
        offerShapes("hatchLeftShapes", "shapePyramid", "shapeRectangle");
        offerShapes("hatchRightShapes", "shapeRhomboid", "shapeCube");

        onClick("light", [](Prop& lamp) { light(lamp, !isLit(lamp)); });
        onUse("ball", [this] { dropBall(); });
        remarkWhenDone([this] { return isSet(pipesSolved); }, {"pipe", "ball"});
        onDrag("pipe", {.when = [this](Prop&) { return mayRearrange(); },
                        .begin = [this](const Drag& drag) { liftPiece(drag); },
                        .move = [this](const Drag& drag) { carry(drag); },
                        .end =
                            [this](const Drag& drag) {
                                // The caption kept since the press is said before fit runs, so
                                // that a caption from fit comes after it. The exchange empties
                                // _carriedPiece, which ends the ghost. If fit refuses, the piece
                                // simply stays in the inventory, where liftPiece put it.
                                _carried.reset();
                                sayWhatWasLifted();
                                fit(*std::exchange(_carriedPiece, nullptr), drag.pointer);
                            }});
        onDrag("ball", {.when = [this](Prop&) { return mayRearrange() && isBallAtRest(); },
                        .begin = [this](const Drag& drag) { liftBall(drag); },
                        .move = [this](const Drag& drag) { carry(drag); },
                        .end =
                            [this](const Drag&) {
                                _carried.reset();
                                sayWhatWasLifted();
                                // A mere tap leaves the ball in the inventory. After a real drag
                                // it falls from its starting point, wherever it was released.
                                if (_hasMoved)
                                    dropBall();
                            }});
    }

    // A pipe piece goes by the pointer's position, not by the target prop; any other item takes
    // the usual path.
    bool takeItem(std::string_view item, const mivra::ItemTarget& target, const mivra::PointerEvent& event) override {
        const Piece* piece = findPiece(&Piece::item, item);
        return piece ? fit(*piece, event.position) : Script::takeItem(item, target, event);
    }

    void onUpdate(float) override {
        watchBall();
        showGhost();
    }

    void buildBall() {
        _ball = prop("ball");
        _start = _ball->getPosition();
        _ball->setVisible(isSet(ballDropped));
        // The stored x counts from the centre. In a new game the yard sets ballDropped without an
        // x, and the fallback then leaves the ball at _start.x.
        if (isSet(ballDropped))
            _ball->setPosition({centre().x + get(ballDroppedX).real(_start.x - centre().x), _start.y + dropHeight});

        const Fixture round{.radius = _ball->visual().size().width / 2, .friction = 1, .bounce = 0.1f};
        // Static until dropBall, so a ball from an earlier visit stays exactly where it was put.
        _body = engine.physics.addBody(_ball->visual(), BodyType::Static, {round});
        _body->setAngularDamping(20);
        _contacts.push_back(_body->hit.subscribe([this](Body&, float knock) {
            if (knock > audibleKnock)
                play("generic-metalPlace");
        }));

        for (const Block& wall : trough)
            addBlock(*this, *stage, wall);
        for (std::size_t level = 0; level < sensorHeights.size(); ++level) {
            Body& sensor = addBlock(*this, *stage, {{0, sensorHeights[level]}, {300, 10}, {.isSensor = true}});
            _contacts.push_back(sensor.contactBegan.subscribe([this, level](Body&) { lightLamp(level); }));
        }
    }

    // Both shapes are handed out together, so testing the first is enough for the pair. The click
    // handler keeps the string views, so pass only literals or other text that outlives the
    // script.
    void offerShapes(std::string_view hatch, std::string_view first, std::string_view second) {
        hideIf(wasPickedUp(first) || isSet(shuttersSolved), {hatch});
        onClick(hatch, [=, this](Prop& shapes) {
            shapes.hide();
            handOut({first, second}, "|I picked up some stone shapes.|");
        });
    }

    bool mayRearrange() const { return !isSet(pipesSolved) && !mivra.inventory->getCurrentlySelectedItemID(); }

    // Can be run at any time: a piece that is still in place keeps its body, and only those that
    // came or went gain or lose walls. With straight in slot 1 of the top level, the prop shown is
    // the one whose position is top, pipe is straight and slot is 1.
    void layPipes() {
        const Value placed = get(placedPipes);
        for (Prop* each : props("pipe")) {
            Prop& pipe = *each;
            const bool isPlaced = placed[pipe["position"].text()] == pipePlacement(pipe["pipe"], pipe["slot"]);
            pipe.setVisible(isPlaced);
            Body* body = engine.physics.bodyOf(pipe.visual());
            if (body && !isPlaced)
                body->destroy();
            else if (!body && isPlaced)
                giveWalls(pipe);
        }
    }

    // Each pipe has two walls, traced from pictures such as top/physics/1-straight-a.png and its b
    // twin. If either outline is empty the pipe gets no body, and the next layPipes tries again.
    void giveWalls(Prop& pipe) {
        std::vector<Fixture> walls;
        for (const char side : {'a', 'b'}) {
            const std::string picture = fmt::format("{}/physics/{}-{}-{}.png", pipe["position"].text(),
                                                    pipe["slot"].integer(), pipe["pipe"].text(), side);
            walls.push_back({.polygon = outlineOf(*this, *stage, picture), .friction = 0.1f, .bounce = 0.1f});
            if (walls.back().polygon.empty())
                return;
        }
        engine.physics.addBody(pipe.visual(), BodyType::Static, walls);
    }

    const Prop* slotAt(Point point) const {
        const auto slots = stage->getPropsAtPosition(point, "slot");
        return slots.empty() ? nullptr : slots.front();
    }

    bool fit(const Piece& piece, Point point) {
        const Prop* slot = slotAt(point);
        if (!slot)
            return false;
        const std::string level = (*slot)["position"].text();
        // For example, left is refused in slot 1 of the middle level but may go into slot 1 of the
        // top one.
        if (level != levels.front().name && slot->index() == piece.barredSlot) {
            say("|Hmmm, that piece won't fit there.|");
            return false;
        }

        // Whatever lies on the level goes back to the inventory first; otherwise the new placement
        // would overwrite it and that piece would be lost.
        takeOffLevel(level);
        setPlacement(level, pipePlacement(piece.name, slot->index()));
        useUp(piece.item);
        play("generic-metalPlace");
        return true;
    }

    void takeOffLevel(std::string_view level) {
        const Piece* piece = findPiece(&Piece::name, get(placedPipes)[level]["piece"].text());
        if (piece) {
            setPlacement(level, {});
            takeInHand(piece->item, "|I picked up a piece of pipe.|");
        }
    }

    // An empty placement clears the level, as it equals no pipePlacement.
    void setPlacement(std::string_view level, const Value& placement) {
        Value placed = get(placedPipes);
        placed.set(level, placement);
        set(placedPipes, placed);
        layPipes();
    }

    /// A drag that lifts a piece off one level and lays it on another picks up twice at once: the cue is heard once,
    /// but the caption always says what was taken.
    void takeInHand(std::string_view item, std::string_view caption) {
        if (!mivra.audio->isPlaying("inventory-pickupItem"))
            play("inventory-pickupItem");
        pickUpSilently({item});
        // The release of the press that lifts a thing would take away a caption that came with the press.
        _isLifting ? void(_liftedCaption = caption) : say(caption);
    }

    void sayWhatWasLifted() {
        if (!_liftedCaption.empty())
            say(std::exchange(_liftedCaption, {}));
    }

    void liftPiece(const Drag& drag) {
        _isLifting = true;
        takeOffLevel(drag.prop["position"].text());
        _isLifting = false;
        // Read after takeOffLevel has hidden the prop, whose fields still name the piece. That
        // name must be one in pieces, as the result is used unchecked.
        _carriedPiece = findPiece(&Piece::name, drag.prop["pipe"].text());
        beginCarrying(_carriedPiece->item, drag);
    }

    void liftBall(const Drag& drag) {
        withdrawBall();
        _isLifting = true;
        takeInHand("ball", "|I picked up a ball.|");
        _isLifting = false;
        beginCarrying("ball", drag);
    }

    void beginCarrying(std::string_view item, const Drag& drag) {
        constexpr float iconSize = 50;
        _carried = mivra.inventory->createItemImage(stage->getVisual(), *mivra.inventory->getItem(item), iconSize);
        // Must be cleared before carry, which may already count the travel so far.
        _hasMoved = false;
        carry(drag);
    }

    void carry(const Drag& drag) {
        constexpr float tapDistance = 4;
        _carried->setPosition(drag.pointer);
        // Once set it stays set: a drag that goes 5 units out and comes back to 1 is still no tap.
        _hasMoved |= Maths::vectorMagnitude(drag.travel()) >= tapDistance;
    }

    /// The outline of the piece in hand, in the slot that it would go into.
    void showGhost() {
        if (const Handle<Prop> shown = std::exchange(_ghost, {}))
            shown->hide();
        const Piece* piece = _carriedPiece;
        // A selected item takes precedence over a dragged piece, and one that is not a pipe piece
        // gives no ghost at all.
        if (const auto selected = mivra.inventory->getCurrentlySelectedItemID())
            piece = findPiece(&Piece::item, *selected);
        const Prop* slot = piece ? slotAt(Brondel.Cursor.getPosition()) : nullptr;
        if (!slot)
            return;
        for (Prop* each : props("over")) {
            Prop& ghost = *each;
            if (ghost["position"] == (*slot)["position"] && ghost["slot"] == slot->index() &&
                ghost["pipe"] == piece->name) {
                ghost.show();
                _ghost = ghost;
            }
        }
    }

    // Clearing _hasLanded lets watchBall judge this drop. The x is noted at once, so that leaving
    // in mid-fall still leaves a place for the ball.
    void dropBall() {
        hide({"light"});
        _hasLanded = false;
        set(ballDropped);
        _ball->setPosition(_start);
        _ball->show();
        _body->setType(BodyType::Dynamic);
        noteBallPlace();
        useUp("ball");
    }

    // Both flags must go, because the yard shows the ball under the pipes for as long as
    // ballDroppedX is set.
    void withdrawBall() {
        _body->setType(BodyType::Static);
        _ball->setPosition(_start);
        _ball->hide();
        set(ballDropped, false);
        set(ballDroppedX, {});
    }

    /// Kept within the trough, where the next visit finds it.
    void noteBallPlace() { set(ballDroppedX, std::clamp(_ball->getX() - centre().x, -85.0f, 77.0f)); }

    bool isBallAtRest() const { return Maths::vectorMagnitude(_body->linearVelocity()) <= restingSpeed; }

    // A ball that leaves the bottom of the screen returns to the inventory. Landing counts only
    // below the centre, because a ball just released is also almost still. A ball kept from an
    // earlier visit is static, so it passes as at rest and is judged again.
    void watchBall() {
        if (_ball->getY() > engine.display.contentHeight()) {
            withdrawBall();
            pickUp("ball");
        } else if (!_hasLanded && _ball->isVisible() && _ball->getY() > centre().y && isBallAtRest()) {
            _hasLanded = true;
            noteBallPlace();
            judge();
        }
    }

    bool isRight(const Level& level) const {
        return get(placedPipes)[level.name] == pipePlacement(level.rightPiece, level.rightSlot);
    }

    /// The trough's lamps repeat those of the bottom level.
    void lightLamp(std::size_t level) {
        noteBallPlace();
        // Level 3, the trough, is capped to index 2 and so shows the bottom level's colour. Lamps
        // are numbered from 1, hence the added one below.
        const std::string_view colour = isRight(levels[std::min(level, levels.size() - 1)]) ? "green" : "red";
        for (Prop* lamp : props("light")) {
            if (lamp->index() == int(level) + 1 && (*lamp)["colour"] == colour) {
                lamp->show();
                light(*lamp);
            }
        }
        play("generic-beep");
    }

    /// Dark, but green on every level once the pipes are right.
    void showLamps() {
        hide({"light"});
        if (isSet(pipesSolved))
            for (Prop* lamp : props("light"))
                if ((*lamp)["colour"] == "green") {
                    lamp->show();
                    light(*lamp);
                }
    }

    // The flag is set at once and only the display waits, so leaving during the delay does not
    // lose the solution. The delayed showLamps therefore already sees the flag and turns every
    // level green; after a wrong run it puts the lamps out. A run that was solved before stops
    // early and does not open the hatches again.
    void judge() {
        after(revealDelay, [this] { showLamps(); });
        if (isSet(pipesSolved) || !std::ranges::all_of(levels, [this](const Level& level) { return isRight(level); }))
            return;
        set(pipesSolved);
        after(revealDelay, [this] {
            hide({"shutHatch"});
            show({"hatchLeft", "hatchRight"});
            showIf(!isSet(shuttersSolved), {"hatchLeftShapes", "hatchRightShapes"});
            playOneOf("generic-stone", 6);
        });
    }

    Handle<Prop> _ball;
    bool _isLifting = false;
    // Holds a view until the release, so the caption must be a literal.
    std::string_view _liftedCaption;
    Handle<Body> _body;
    Point _start;
    bool _hasLanded = false;
    // Holds the ball's hit and one contact for each sensor; their callbacks use this script.
    std::vector<platform::Subscription> _contacts;

    /// The icon of the piece or ball that is being dragged.
    Owned<platform::DisplayObject> _carried;
    // Points into pieces, and is null unless a pipe is being dragged.
    const Piece* _carriedPiece = nullptr;
    bool _hasMoved = false;
    Handle<Prop> _ghost;
};

} // namespace

void addBallRun(ScriptRegistry& scripts) {
    scripts.add<BallRun>(stages::pipes, stages::main);
}

} // namespace game::alley
