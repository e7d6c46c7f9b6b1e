#pragma once

#include "platform/Engine.hpp"
#include "platform/base/Geometry.hpp"
#include "platform/base/Object.hpp"
#include "platform/base/Signal.hpp"
#include "platform/base/Value.hpp"

namespace brondel {
class Foundation;
}

namespace mivra {

class Core;

using platform::Bounds;
using platform::Colour;
using platform::Handle;
using platform::Owned;
using platform::Point;
using platform::Size;
using platform::Subscription;
using platform::Value;

/// The three roots of a running game. Managers, stages, props and scripts derive from this and hand it on, which
/// is how they reach each other by name without a global.
struct Context {
    platform::Engine& engine;
    brondel::Foundation& Brondel;
    Core& mivra;
};

} // namespace mivra
