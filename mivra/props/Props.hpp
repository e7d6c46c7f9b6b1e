#pragma once

#include "mivra/props/Prop.hpp"

/// The registry of the kinds of prop, by the "type" of their visual.
namespace mivra::Props {

/// A finished prop, its visual in the stage's group; the caller puts it on the stage's list. Null for a definition
/// whose visual is of no known type.
Prop* create(Stage& stage, Value definition, std::string baseDir = "game");

} // namespace mivra::Props
