#pragma once

#include "platform/base/Signal.hpp"
#include "platform/display/EffectLibrary.hpp"
#include "platform/display/PictureLibrary.hpp"
#include "platform/text/FontLibrary.hpp"

namespace platform {

class Lifetimes;

/// What the objects of one display share. It is not for use outside them.
struct DisplayServices {
    Lifetimes& lifetimes;
    Log& log;
    PictureLibrary pictures;
    text::FontLibrary fonts;
    EffectLibrary effects;
    /// Each emitter takes the next.
    std::uint32_t nextSeed;
    /// Once a frame.
    Signal<> stepped = {};
};

} // namespace platform
