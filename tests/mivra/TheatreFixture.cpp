/*
 * Puts one script class on four small stages and registers it as the shared script "probe", so
 * that tests can see which hooks run, where and in what order. Some hooks go through report, which
 * records them and then runs the test's action; others, such as the update of each frame, go
 * through act alone and leave no record. The record and the action live in the fixture, and the
 * probes hold a reference to them.
 */
#include "tests/mivra/TheatreFixture.hpp"

namespace test {
namespace {

using namespace mivra;

class Probe final : public StageScript {
public:
    Probe(const Context& context, Hooks* hooks) : StageScript(context), _hooks(*hooks) {}

    void onBuild() override { report("build"); }
    void onStageLoad() override { report("load"); }
    void onStagePreChange(std::string_view) override { report("preChange"); }
    // An empty id means that the stage is being left with no other in its place as the argument,
    // so it is told apart as "leave".
    void onStageChange(std::string_view id) override { report(id.empty() ? "leave" : "arrive"); }
    void onPostBuild() override { report("postBuild"); }
    void onReset() override { report("reset"); }
    void onDestroy() override { report("destroy"); }
    void onPropPress(Prop& prop, Point) override { report("press " + prop.getID()); }
    void onPropRelease(Prop& prop, Point) override { report("release " + prop.getID()); }
    void onItemSelect(std::string_view) override { report("select"); }
    bool onGoToPreviousStage() override {
        report("back");
        return false;
    }
    bool onItemUse(std::string_view, const ItemTarget& target, const PointerEvent&) override {
        report("use " + target.getID());
        // Only "box" accepts an item, which gives tests both a successful use and a refused one.
        return target.getID() == "box";
    }
    bool onItemPickup(std::string_view) override {
        act("pickup");
        return false;
    }

    void onUpdate(float) override { act("update"); }
    void onRefresh() override { act("refresh"); }
    void toFront() override { act("toFront"); }
    void onStageTouch(const PointerEvent&) override { act("stageTouch"); }
    void onPropTouch(Prop&, const PointerEvent&) override { act("propTouch"); }
    void onPropHighlight(Prop&, Point) override { act("highlight"); }
    void onPropUnhighlight(Prop&) override { act("unhighlight"); }
    void onButton(const ButtonEvent&) override { act("button"); }
    bool canPuzzleBeReset() override {
        act("canReset");
        return false;
    }

private:
    void report(const std::string& hook) {
        // Recorded before the action runs, so an action that reads `heard` finds its own hook
        // there.
        _hooks.heard.push_back(stage->getName() + ":" + hook);
        act(hook);
    }
    void act(const std::string& hook) {
        if (_hooks.action)
            _hooks.action(*this, hook);
    }

    Hooks& _hooks;
};

void addProbes(ScriptRegistry& scripts, Hooks& hooks) {
    for (const char* stage : {"red", "blue", "note", "curtain"})
        scripts.add<Probe>(stage, &hooks);
    scripts.addShared<Probe>("probe", &hooks);
}

} // namespace

HeadlessGame& TheatreFixture::start(GameOptions options) {
    // The old game goes first, as its scripts may still report while it is destroyed; clearing the
    // hooks afterwards drops those reports. The action is cleared too, so a test has to set it
    // after this call.
    game.reset();
    hooks = {};
    options.fixtures.emplace_back("theatre");
    options.scripts = [this](ScriptRegistry& scripts) { addProbes(scripts, hooks); };
    return game.emplace(std::move(options));
}

std::string TheatreFixture::colourAt(Point point) {
    const Colour colour = game->pixel(point);
    // Mixed colours go out first: yellow (1, 1, 0) adds up to 2 and is "other", while a slightly
    // unclean red (0.95, 0.1, 0) adds up to 1.05 and still counts as red.
    if (colour.r + colour.g + colour.b > 1.1f)
        return "other";
    return colour.r > 0.9f ? "red" : colour.g > 0.9f ? "green" : colour.b > 0.9f ? "blue" : "other";
}

} // namespace test
