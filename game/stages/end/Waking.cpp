#include "game/scripts/Ending.hpp"
#include "game/scripts/Script.hpp"
#include "mivra/audio/Audio.hpp"
#include "mivra/cinematic/Cinematic.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/hud/Hud.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/props/Video.hpp"

#include <utility>

namespace game::ending {
namespace {

constexpr double startDelay = 100;
/// The credits come after this long even if the video never reports its end.
constexpr double longestVideo = 10'000;

/// The video in which he opens his eyes. Its timers end with the stage: the credits wipe whichever slot is current.
class Waking final : public Script {
public:
    using Script::Script;

private:
    mivra::VideoVisual& video() const { return prop("video").as<mivra::props::Video>().player(); }

    void onUpdate(float) override {
        Brondel.Cursor.disable();
        Brondel.Cursor.hide();
        mivra.hud->hide();
        if (!_isLoaded && !mivra.frontend->isOpen())
            load();
    }

    void load() {
        _isLoaded = true;
        video().load();
        video().setListener([this](mivra::VideoVisual::Phase phase) {
            if (phase == mivra::VideoVisual::Phase::Ended)
                finish();
        });
        after(longestVideo, [this] { finish(); });
        after(startDelay, [this] { start(); });
    }

    void start() {
        if (mivra.frontend->isOpen())
            return;
        mivra.cinematic->start({}, true);
        video().play();
        play("ending");
    }

    void finish() {
        if (std::exchange(_isFinished, true))
            return;
        // The video closes on black, and takes its picture with it.
        hide({"light"});
        mivra.cinematic->stop({}, true);
        goTo(stages::credits);
        mivra.audio->stop("ending");
    }

    /// The menu can be opened before the bars are up, and needs the cursor.
    void onDestroy() override {
        if (_isFinished)
            return;
        mivra.audio->stop("ending");
        Brondel.Cursor.enable();
        Brondel.Cursor.show();
    }

    bool _isLoaded = false;
    bool _isFinished = false;
};

} // namespace

void addWaking(ScriptRegistry& scripts) {
    scripts.add<Waking>(stages::end);
}

} // namespace game::ending
