#include "game/stages/stage1/hospital/Hospital.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/Shapes.hpp"

namespace game::hospital {
namespace {

/// With the ID card in its slot, the heart monitor shows the heights of the key box. A black bar that sweeps across
/// the trace makes it seem to be drawn.
class Monitor final : public WardView<CloseUp> {
public:
    using WardView::WardView;

private:
    static constexpr float barHeight = 400;
    static constexpr float unitsPerFrame = 2;
    /// From the centre: how far right the bar's left edge goes, and where the next sweep then begins.
    static constexpr float sweepEnd = 150;
    static constexpr float sweepStart = 110;

    void build() override {
        showWard();
        addSocket({.item = "staffIDCard",
                   .placed = cardInserted,
                   .pictures = {"card", "card2", "clue", "black"},
                   .cue = "hospital-cardInsert",
                   .onPlaced = [this] { startSweep(); }});
        if (isSet(cardInserted))
            startSweep();

        onClick("slot",
                [this] { say(isSet(cardInserted) ? "|I'll leave this here now.|" : "|I think I need an ID card.|"); });
        onClick("screen", [this] {
            say(isSet(cardInserted) ? "|Six beats, each peaking at its own height. Nobody's heart does that.|"
                                    : "|I think I need an ID card.|");
        });
    }

    void startSweep() {
        _bar = stage->getVisual().add<platform::Rect>(Size{engine.display.contentWidth(), barHeight});
        _bar->fillColour = platform::Colour::grey(0);
        _bar->setPosition(centre());
        onUpdate(1);
    }

    void onUpdate(float) override {
        if (!_bar)
            return;
        _bar->x += unitsPerFrame;
        if (_bar->contentBounds().xMin > centre().x + sweepEnd)
            _bar->x = centre().x - _bar->width() + sweepStart;

        _bar->toFront();
        for (const char* id : {"front", "card", "card2", "slot"})
            stage->sendPropsToFront(id);
    }

    Owned<platform::Rect> _bar;
};

} // namespace

void addMonitor(ScriptRegistry& scripts) {
    scripts.add<Monitor>(stages::monitor, stages::main);
}

} // namespace game::hospital
