#pragma once

#include "mivra/Context.hpp"
#include "mivra/theatre/TransitionParams.hpp"

#include <functional>

namespace platform {
class DisplayObject;
}

namespace mivra {

/// Fades or slides from a picture of one stage to a picture of the next.
class StageTransition : Context {
public:
    using Picture = Owned<platform::DisplayObject>;

    explicit StageTransition(const Context& context) : Context(context) {}

    /// An effect that is unknown ends at once. The pictures are gone before `onEnd` is called.
    void play(Picture from, Picture to, const TransitionParams& params, std::function<void()> onEnd);
    /// Stops without calling back.
    void cancel();
    bool isPlaying() const { return bool(_upper); }
    void toFront();
    void toBack();

private:
    Picture _upper;
    Picture _lower;
};

} // namespace mivra
