/*
 * Maps the type named in a visual definition to the factory that adds the display object to the
 * stage's group, and holds the factories that need no image sheet or emitter description. The
 * definition is passed by mutable reference, because some factories write back a size, a position
 * or a hotspot for later readers. `states` is the recursive case: it builds its children through
 * `create` or `shape` and stores each completed child definition in the parent.
 */
#include "mivra/props/visuals/PropVisuals.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/language/Language.hpp"
#include "mivra/managers/Fonts.hpp"
#include "mivra/props/Definition.hpp"
#include "mivra/props/visuals/StatesVisual.hpp"
#include "mivra/props/visuals/TextFieldVisual.hpp"
#include "mivra/props/visuals/VideoVisual.hpp"
#include "mivra/stage/Stage.hpp"
#include "platform/display/Display.hpp"

#include <algorithm>

namespace mivra::PropVisuals {

namespace {

using Factory = std::pair<std::string_view, DisplayObject* (*)(Value&, Prop&)>;

// The same type names key the table in Props.cpp, which picks the prop's class. A new kind needs a
// row in both, or `Props::create` can't deliver it with a visual.
constexpr Factory factories[] = {
    {"animation", animation}, {"emitter", emitter}, {"group", group},         {"label", label},     {"shape", shape},
    {"sprite", sprite},       {"states", states},   {"textField", textField}, {"texture", texture}, {"video", video},
};

constexpr float defaultAnimationSize = 10;

void offerHotspot(Value& definition, std::string_view key) {
    // A hotspot in the definition is kept. Otherwise the shape's own geometry is copied under the
    // same key, placed at offset 0, 0.
    if (!definition["hotspot"])
        definition.set("hotspot", Value::Map{{std::string(key), definition[key]}, {"x", 0}, {"y", 0}});
}

} // namespace

DisplayObject* create(Value& definition, Prop& prop) {
    const Factory* factory = std::ranges::find(factories, definition["type"].text(), &Factory::first);
    // An unknown type gives null, as does a factory that fails, so callers can't tell the two
    // apart.
    return factory == std::end(factories) ? nullptr : factory->second(definition, prop);
}

DisplayObject* animation(Value& definition, Prop& prop) {
    const Stage& stage = prop.getStage();
    // The picture is a fill on a rectangle, which needs a size up front; a missing width or height
    // becomes 10, each independently.
    auto& picture = stage.getVisual().add<platform::Rect>(
        Size{definition["width"].real(defaultAnimationSize), definition["height"].real(defaultAnimationSize)});
    picture.setFill(platform::Path(stage.getPath() + "/" + definition["path"].text()));
    return &picture;
}

DisplayObject* group(Value&, Prop& prop) {
    return &prop.getStage().getVisual().add<platform::Group>();
}

DisplayObject* label(Value& definition, Prop& prop) {
    const Stage& stage = prop.getStage();
    platform::TextOptions options = definition::textOptions(definition);
    // The definition's text serves as the key for the language lookup, so what appears is the
    // lookup's result.
    options.text = stage.Brondel.Language.get(options.text);
    options.font = stage.mivra.fonts->get(options.font, definition["staticFont"].boolean());
    return &stage.getVisual().add<platform::Text>(std::move(options));
}

DisplayObject* shape(Value& definition, Prop& prop) {
    platform::Group& parent = prop.getStage().getVisual();
    // The order decides when several are given: a size makes a rectangle, then a radius a circle,
    // then vertices a polygon. Only the last two offer a hotspot.
    if (const auto size = definition::size(definition))
        return &parent.add<platform::Rect>(*size, definition["cornerRadius"].real());

    if (const auto radius = definition["radius"].optionalReal()) {
        offerHotspot(definition, "radius");
        return &parent.add<platform::Circle>(*radius);
    }
    // Fewer than three vertices enclose no area, so they count as no shape.
    if (auto vertices = definition::vertices(definition["vertices"]); vertices.size() >= 3) {
        offerHotspot(definition, "vertices");
        return &parent.add<platform::Polygon>(std::move(vertices));
    }
    return nullptr;
}

DisplayObject* states(Value& definition, Prop& prop) {
    auto& visual = prop.getStage().getVisual().add<StatesVisual>(prop.context());
    const auto commonSize = definition::size(definition);

    // `state` is a working value that the factories may complete, so it is stored back at the end
    // of each round, even when no object came of it.
    for (auto [name, state] : definition["states"].map()) {
        if (commonSize)
            definition::setSize(state, *commonSize);
        // With a common size every state is built by `shape`, whatever its "type", and its
        // picture's path goes to the visual along with it. Without one, each state goes through
        // its own factory and the path stays empty. A state whose factory gives null is not added,
        // so choosing it later hides all the others.
        if (DisplayObject* object = commonSize ? shape(state, prop) : create(state, prop)) {
            object->setPosition(definition::point(state));
            visual.addState(name, *object, commonSize ? state["path"].text() : "");
        }
        definition.edit("states").edit(name) = std::move(state);
    }
    return &visual;
}

DisplayObject* textField(Value& definition, Prop& prop) {
    return &prop.getStage().getVisual().add<TextFieldVisual>(prop.context(), definition);
}

DisplayObject* video(Value& definition, Prop& prop) {
    const Stage& stage = prop.getStage();
    const Size screen = stage.engine.display.contentSize();
    // Each missing side is filled from the screen: on a screen of 480 by 800, a definition with
    // only a width of 320 gives 320 by 800.
    definition::setSize(definition, {definition["width"].real(screen.width), definition["height"].real(screen.height)});
    // Position and size must be in the definition before the visual is added, as it is constructed
    // from that definition.
    for (const char* key : {"x", "y"})
        definition.set(key, definition[key].real());
    return &stage.getVisual().add<VideoVisual>(prop.context(), definition, stage.getPath());
}

} // namespace mivra::PropVisuals
