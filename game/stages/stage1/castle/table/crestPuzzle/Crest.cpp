/*
 * Keeps the crest as a list of eight names, one for each slot, and treats the props as a picture
 * of that list. Dropping a symbol, laying wax and taking it back each change the list, then call
 * layOut, which redraws the symbols and saves the list for the hall and the table to read. After a
 * drop or a laying, judge compares it with the throne's pattern, and a match ends the puzzle.
 */
#include "game/stages/stage1/castle/Castle.hpp"
#include "mivra/libs/maths/Maths.hpp"

namespace game::castle {
namespace {

using Layout = std::array<std::string, 8>;

constexpr std::string_view vacant = "empty";
constexpr std::string_view waxPrefix = "customShape";

// Of the wax shapes only customShape3 passes, the one made from customShapeStar1; customShapeStar2
// becomes customShape4 and is refused.
bool isStar(std::string_view shape) {
    return shape.starts_with("star") || shape == "customShape3";
}

// The first four slots take the stars in any order, while the other four each need their own
// symbol.
bool matchesThrone(const Layout& slots) {
    return std::all_of(slots.begin(), slots.begin() + 4, isStar) && slots[4] == "circle" && slots[5] == "triangle" &&
           slots[6] == "moon" && slots[7] == "square";
}

/// Seven golden symbols and one of wax, swapped about until they match the crest on the throne.
class Crest final : public Onlooker<> {
public:
    using Onlooker::Onlooker;

private:
    /// A symbol that is let go nearer than this to where it lay was only tapped.
    static constexpr float tapDistance = 20;

    void build() override {
        if (cameFrom(stages::table))
            play("castle-boxOpen");
        showIf(isSet(platePlaced), {"plate"});
        showTrap();
        // A saved list of any other length is ignored, and the starting layout stays.
        if (const std::vector<std::string> saved = get(crestPositions).texts(); saved.size() == _layout.size())
            std::ranges::copy(saved, _layout.begin());
        layOut();

        remarkWhenDone([this] { return isSet(crestCompleted); }, {"symbol"});
        onDrag("symbol", {.when = [this](Prop&) { return !isSet(crestCompleted); },
                          .begin = [this](const Drag&) { _hasMoved = false; },
                          .move = [this](const Drag& drag) { carry(drag); },
                          .end = [this](const Drag& drag) { drop(drag); }});
        onUse("goldenShapes", [this] {
            set(goldenShapesPlaced);
            useUp("goldenShapes");
            // Needs goldenShapesPlaced to be set already, since layOut reads it to decide whether
            // the golden symbols show.
            layOut();
            play("generic-woodPlace");
        });
        for (std::size_t i = 0; i < customShapes.size(); ++i)
            onUse(customShapes[i], [this, i] { placeWax(i); });
    }

    void layOut() {
        const auto slots = props("slot");
        showIf(isSet(goldenShapesPlaced), {"slot"});
        for (Prop* symbol : props("symbol")) {
            const std::string shape = (*symbol)["shape"].text();
            const auto place = std::ranges::find(_layout, shape);
            // The golden symbols hold places in the list even before they are laid, so they must
            // be hidden by the flag and not by their absence.
            symbol->setVisible(place != _layout.end() && isLaidOut(shape, isSet(goldenShapesPlaced)));
            if (place != _layout.end())
                symbol->setPosition(slots.at(place - _layout.begin())->getPosition());
        }
        set(crestPositions, Value::listOf(_layout));
    }

    void carry(const Drag& drag) {
        drag.prop.setPosition(drag.position());
        drag.prop.toFront();
        // Once the travel has reached the limit the flag stays true until the next drag begins, so
        // carrying a symbol out and back is not a tap.
        _hasMoved |= brondel::Maths::vectorMagnitude(drag.travel()) >= tapDistance;
    }

    void drop(const Drag& drag) {
        const std::string shape = drag.prop["shape"].text();
        const auto slots = props("slot");
        const auto target = std::ranges::find_if(
            slots, [&](const Prop* slot) { return slot->visual().contentBounds().contains(drag.pointer); });
        // The dragged symbol must be in the list, as each one that layOut leaves visible is.
        // Swapping works for the vacant slot too: star3 dropped there from slot 7 leaves "empty"
        // in slot 7. With no slot under the pointer, layOut just puts the symbol back.
        if (target != slots.end())
            std::swap(*std::ranges::find(_layout, shape), _layout.at(target - slots.begin()));
        play("generic-woodPlace");
        layOut();
        judge();
        // Comes after judge, because even a short drag can cross into another slot and complete
        // the crest, and then the wax must stay.
        if (!_hasMoved && shape.starts_with(waxPrefix) && !isSet(crestCompleted))
            takeWax(shape);
    }

    void placeWax(std::size_t mould) {
        const auto gap = std::ranges::find(_layout, vacant);
        if (gap == _layout.end())
            return say("|Every place on the crest is filled already.|");
        *gap = fmt::format("{}{}", waxPrefix, mould + 1);
        set(customShapePlaced);
        useUp(customShapes[mould]);
        play("castle-shapePlace");
        layOut();
        judge();
    }

    void takeWax(const std::string& shape) {
        *std::ranges::find(_layout, shape) = vacant;
        set(customShapePlaced, false);
        layOut();
        // Undoes the naming in placeWax: "customShape3" ends in '3', which gives index 2,
        // customShapeStar1. It relies on the number being a single digit.
        pickUp(customShapes.at(shape.back() - '1'));
    }

    void judge() {
        if (!matchesThrone(_layout))
            return;
        set(crestCompleted);
        revealStage(stages::table);
    }

    Layout _layout{"circle", "moon", "square", "star1", "triangle", "star2", "star3", std::string(vacant)};
    bool _hasMoved = false;
};

} // namespace

// An empty name counts as nothing laid; the table passes one for a slot that the saved layout does
// not reach.
bool isLaidOut(std::string_view symbol, bool areGoldenShapesPlaced) {
    return symbol != vacant && !symbol.empty() && (areGoldenShapesPlaced || symbol.starts_with(waxPrefix));
}

int waxCornerOf(const Value& positions) {
    const std::vector<std::string> slots = positions.texts();
    const auto wax = std::ranges::find(slots, std::string(waxPrefix) + "3");
    // Only the first four slots are corners, so wax in slot 2 gives 2, while wax further on, or
    // none at all, gives 4.
    return wax != slots.end() && wax - slots.begin() < 4 ? int(wax - slots.begin()) + 1 : 4;
}

void addCrest(ScriptRegistry& scripts) {
    scripts.add<Crest>(stages::crest, stages::table);
}

} // namespace game::castle
