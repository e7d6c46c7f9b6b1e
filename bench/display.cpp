// What a frame costs at 1280x720. The processor time is that of all threads, the rasteriser's included.

#include "platform/display/Display.hpp"
#include "platform/display/Snapshot.hpp"
#include "platform/display/Text.hpp"
#include "platform/system/Window.hpp"
#include "tests/support/HeadlessEngine.hpp"

#include <benchmark/benchmark.h>

namespace {

using namespace platform;

constexpr Size roomSize{700, 360};

/// A room with small props strewn over it, in a snapshot as a stage has it.
class Scene {
public:
    explicit Scene(std::int64_t propCount) {
        // Comes first, because the images below are loaded by the names under which these pictures
        // are saved.
        writePictures();
        stage.setPosition(display.contentCentre());
        stage.group().add<Image>("room.jpg", roomSize);
        // The multipliers strew the props and the remainders bound them: x runs from -270 to 269,
        // y from -150 to 149. Prop 20 gets x = 740 % 540 - 270 = -70 and y = 1060 % 300 - 150 =
        // 10.
        for (int i = 0; i < propCount; ++i)
            props.emplace_back(&makeProp(i))->setPosition({float(i * 37 % 540 - 270), float(i * 53 % 300 - 150)});
        // Draws once during construction, so the first drawing of the scene is not timed.
        drawFrame();
    }

    /// With the housekeeping that the framework does on every frame.
    void drawFrame() {
        for (Shape* prop : props)
            prop->toFront();
        stage.invalidate();
        // A frame is presented only if draw reports that there is one to show.
        if (display.draw())
            host->window.present();
    }

    /// Goes to and fro, so that no frame is like the one before.
    float swing() { return _swing = -_swing; }

    // Must stay the first member: display and stage below are references obtained through it.
    test::HeadlessEngine host;
    Display& display = host->display;
    Snapshot& stage = display.add<Snapshot>(display.contentSize());
    // In order of making, which drawFrame also makes the stacking order, so the last one is on
    // top.
    std::vector<Shape*> props;

private:
    void writePictures() {
        const Owned<Rect> room = display.add<Rect>(roomSize * 2 * display.contentScale());
        room->setFill(Gradient{{0.8f, 0.6f, 0.3f}, {0.1f, 0.2f, 0.4f}});
        display.save(*room, "room.jpg", true);
        // Saved with the suffix @2x, while makeProp asks for plain prop.png and leaves the choice
        // of file to the display.
        display.save(*Owned<Circle>(display.add<Circle>(8.0f)), "prop@2x.png", true);
    }

    // Takes the four kinds in turn, so 300 props hold 75 of each.
    Shape& makeProp(int index) {
        switch (index % 4) {
        case 0:
            return stage.group().add<Image>("prop.png");
        case 1:
            return stage.group().add<Rect>(Size{16, 10});
        case 2:
            return stage.group().add<Circle>(6.0f);
        default:
            return stage.group().add<Text>(TextOptions{.text = std::to_string(index)});
        }
    }

    // Flipped before it is returned, so swing() gives -1 first, then 1; whatever moves by it is
    // back in place after two frames.
    float _swing = 1;
};

void still(benchmark::State& state) {
    Scene scene(state.range());
    for (auto _ : state)
        scene.drawFrame();
}

void allMoving(benchmark::State& state) {
    Scene scene(state.range());
    for (auto _ : state) {
        // Taken once a frame, so that all props shift the same way; a call for each prop would
        // alternate their directions.
        const float step = scene.swing();
        for (Shape* prop : scene.props)
            prop->x += step;
        scene.drawFrame();
    }
}

void oneDragged(benchmark::State& state) {
    Scene scene(state.range());
    for (auto _ : state) {
        // Needs a scene with at least one prop, since back() is undefined on an empty vector.
        scene.props.back()->x += 10 * scene.swing();
        scene.drawFrame();
    }
}

void oneDraggedUnder(benchmark::State& state, const char* effect) {
    Scene scene(state.range());
    // Set after the scene's first drawing, so the first timed frame is also the first with the
    // effect.
    scene.stage.effect = Effect{effect};
    for (auto _ : state) {
        scene.props.back()->x += 10 * scene.swing();
        scene.drawFrame();
    }
}

void crossFade(benchmark::State& state) {
    Scene scene(state.range());
    scene.display.capture(scene.stage);
    Image& old = scene.display.capture(scene.stage);
    // Hidden, but drawFrame still restacks its props and invalidates it, so that work stays in the
    // measured time.
    scene.stage.isVisible = false;
    for (auto _ : state) {
        // Alternates between 0.4 and 0.6.
        old.alpha = 0.5f + 0.1f * scene.swing();
        scene.drawFrame();
    }
}

void perFrame(benchmark::internal::Benchmark* run) {
    // UseRealTime makes elapsed time, not processor time, decide how many iterations are run.
    run->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

BENCHMARK(still)->Arg(300)->Arg(3000)->Apply(perFrame);
BENCHMARK(allMoving)->Arg(300)->Arg(3000)->Apply(perFrame);
BENCHMARK(oneDragged)->Arg(300)->Arg(3000)->Apply(perFrame);
BENCHMARK_CAPTURE(oneDraggedUnder, sepia, "filter.sepia")->Arg(30)->Apply(perFrame);
BENCHMARK_CAPTURE(oneDraggedUnder, blur, "filter.blur")->Arg(30)->Apply(perFrame);
BENCHMARK(crossFade)->Arg(30)->Apply(perFrame);

} // namespace
