#pragma once

#include "mivra/props/Prop.hpp"

/// The factories that turn a visual definition into a display object, at the origin of the prop's stage.
///
/// A factory gives null when it cannot make one, and may complete the definition with a size or a hotspot.
namespace mivra::PropVisuals {

using platform::DisplayObject;

/// By the factory that the definition's "type" names.
DisplayObject* create(Value& definition, Prop& prop);

DisplayObject* animation(Value& definition, Prop& prop);
DisplayObject* emitter(Value& definition, Prop& prop);
DisplayObject* group(Value& definition, Prop& prop);
DisplayObject* label(Value& definition, Prop& prop);
DisplayObject* shape(Value& definition, Prop& prop);
/// A "path" without an "imagesheet" needs "<name>.json" beside the picture: {"sheet": options, "frameIndex": {...}}.
DisplayObject* sprite(Value& definition, Prop& prop);
DisplayObject* states(Value& definition, Prop& prop);
DisplayObject* textField(Value& definition, Prop& prop);
DisplayObject* texture(Value& definition, Prop& prop);
DisplayObject* video(Value& definition, Prop& prop);

/// An emitter that ignores the colour mode.
DisplayObject* emitterInOwnColours(const Value& definition, Prop& prop);

/// The resource that a definition's "path" names: below the stage's folder, unless it says otherwise.
std::string imagePath(const Value& definition, const Prop& prop);
/// What a texture's "outline" traces, measured from the picture's centre.
std::vector<Point> traceOutline(const Value& definition, const Prop& prop);

} // namespace mivra::PropVisuals
