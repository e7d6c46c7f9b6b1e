/*
 * Builds a prop from its definition: the visual's type picks a row of a constant table, and that
 * row's function constructs the matching class within the engine's lifetimes. `create` then runs
 * `initialize` while a local owner still holds the prop, and hands out a bare pointer only when
 * that has succeeded. An unknown type ends the work before anything is constructed.
 */
#include "mivra/props/Props.hpp"

#include "mivra/props/Animation.hpp"
#include "mivra/props/Emitter.hpp"
#include "mivra/props/Group.hpp"
#include "mivra/props/Label.hpp"
#include "mivra/props/Shape.hpp"
#include "mivra/props/Sprite.hpp"
#include "mivra/props/States.hpp"
#include "mivra/props/TextField.hpp"
#include "mivra/props/Texture.hpp"
#include "mivra/props/Video.hpp"
#include "mivra/stage/Stage.hpp"

#include <algorithm>

namespace mivra::Props {

namespace {

struct Kind {
    std::string_view type;
    Prop& (*make)(Stage&, Value, std::string);
};

template <class Class>
Prop& make(Stage& stage, Value definition, std::string baseDir) {
    return stage.engine.lifetimes.make<Class>(stage, std::move(definition), std::move(baseDir));
}

constexpr Kind kinds[] = {
    {"animation", make<props::Animation>}, {"emitter", make<props::Emitter>},     {"group", make<props::Group>},
    {"label", make<props::Label>},         {"shape", make<props::Shape>},         {"sprite", make<props::Sprite>},
    {"states", make<props::States>},       {"textField", make<props::TextField>}, {"texture", make<props::Texture>},
    {"video", make<props::Video>},
};

const Kind* find(std::string_view type) {
    // The match is exact, so "Sprite" finds nothing where "sprite" does.
    const Kind* kind = std::ranges::find(kinds, type, &Kind::type);
    return kind == std::end(kinds) ? nullptr : kind;
}

} // namespace

Prop* create(Stage& stage, Value definition, std::string baseDir) {
    // Looked up before `definition` is moved from. The result points into the constant table, so
    // it outlives that move.
    const Kind* kind = find(definition["visual"]["type"].text());
    if (!kind)
        return nullptr;

    // A prop whose script throws while it is built must not be left behind, listening.
    Owned<Prop> prop = kind->make(stage, std::move(definition), std::move(baseDir));
    Prop& built = *prop;
    built.initialize();
    // From here on, leaving the scope no longer destroys the prop.
    prop.release();
    return &built;
}

} // namespace mivra::Props
