#include "game/stages/stage3/alley/blueKeyBox/KeyBoxLock.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/theatre/Theatre.hpp"

namespace game::alley {
namespace {

/// Holds the area's key, and takes the one from the bar's maze.
class ClosedBox final : public KeyBoxLock {
public:
    using KeyBoxLock::KeyBoxLock;

private:
    void build() override {
        if (cameFrom(stages::signs))
            mivra.theatre->setPreviousStageName(stages::signs);
        showCabinet(*this);
        onUse("magnetKey", [this] { unlockKeyBox(); });
    }

    /// For a game that was left just as the key turned.
    void onPostBuild() override {
        if (isSet(blueKeyBoxUnlocked))
            after(revealDelay, [this] { goTo(stages::openKeyBox); });
    }
};

class OpenBox final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        if (cameFrom(stages::main) || cameFrom(stages::keyBox))
            play("generic-keyHatchOpen");
        showCabinet(*this);
    }
};

} // namespace

void KeyBoxLock::unlockKeyBox() {
    set(blueKeyBoxUnlocked);
    useUp("magnetKey");
    play("generic-keyInsert");
    after(revealDelay, [this] { goTo(stages::openKeyBox); });
}

void addKeyBox(ScriptRegistry& scripts) {
    scripts.add<ClosedBox>(stages::keyBox, stages::main);
    scripts.add<OpenBox>(stages::openKeyBox, stages::main);
}

} // namespace game::alley
