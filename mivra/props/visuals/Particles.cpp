// The factory of emitters.

#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/props/visuals/PropVisuals.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/ui/Overlays.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Emitter.hpp"
#include "platform/display/Group.hpp"
#include "platform/files/Files.hpp"

namespace mivra::PropVisuals {

namespace {

/// The game's description of that name, else the framework's.
Value readDescription(const Context& game, const std::string& name) {
    // The order matters: the first folder that has the file wins, and the second is then not
    // consulted.
    for (const std::string folder : {"game/emitters/", "mivra/assets/emitters/"}) {
        const std::string file = folder + name + ".json";
        if (!game.engine.files.exists(file))
            continue;
        Value description = game.Brondel.Utilities.decodeJsonFile(file);
        // A texture named without its folder is looked for beside the description: "spark.png" in
        // a game description becomes "game/emitters/spark.png". A name that already contains the
        // folder is left alone, so the prefix is not doubled.
        if (const auto texture = description["textureFileName"].optionalText();
            texture && texture->find(folder) == folder.npos)
            description.set("textureFileName", folder + *texture);
        return description;
    }
    // An empty value is no map, which is how `makeEmitter` recognises an unknown name.
    return {};
}

// Each colour is stored as separate channels, such as "startColorRed". They are gathered into one
// `Colour`, since the colour mode converts whole colours, and then written back one by one. The
// variances go through the same conversion.
void convertColours(const Context& game, Value& description) {
    for (const std::string name : {"startColor", "finishColor", "startColorVariance", "finishColorVariance"}) {
        const std::string red = name + "Red", green = name + "Green", blue = name + "Blue";
        const Colour own{description[red].real(), description[green].real(), description[blue].real()};
        const Colour colour = ui::inColourMode(game, own);
        // An unchanged colour is not written, so channels the description leaves out stay out.
        if (colour == own)
            continue;
        description.set(red, colour.r);
        description.set(green, colour.g);
        description.set(blue, colour.b);
    }
}

DisplayObject* makeEmitter(const Value& definition, const Prop& prop, bool followsColourMode) {
    const Stage& stage = prop.getStage();
    const brondel::Settings& settings = stage.Brondel.Settings;
    Value description = readDescription(stage, definition["name"].text());
    // Tested before the particle setting, so a wrong name is logged even while particles are
    // switched off.
    if (!description.isMap()) {
        stage.engine.log.warning("{}/stage.cfg: the \"name\" of the prop '{}' is no emitter: {}", stage.getPath(),
                                 prop.getID(), definition["name"].text());
        return nullptr;
    }
    // Null here is the player's choice rather than an error, hence no warning.
    if (!settings.get("graphicsParticlesEnabled"))
        return nullptr;

    // The strength setting scales the emitter's ceiling: 200 particles at a strength of 0.5 become
    // 100. Without a numeric setting the factor is 1, and a description without "maxParticles"
    // gets none.
    if (const Value& count = description["maxParticles"])
        description.set("maxParticles", count.number() * settings.get("graphicsParticleStrength").number(1));
    // Has to happen before the emitter is made, as it is built from the description.
    if (followsColourMode)
        convertColours(stage, description);
    return &stage.getVisual().add<platform::Emitter>(description);
}

} // namespace

DisplayObject* emitter(Value& definition, Prop& prop) {
    // A snapshot is filtered as a whole.
    return makeEmitter(definition, prop, !prop.context().Brondel.Settings.get("graphicsUseSnapshots"));
}

DisplayObject* emitterInOwnColours(const Value& definition, Prop& prop) {
    // Passes false whatever the snapshot setting, where `emitter` lets the setting decide.
    return makeEmitter(definition, prop, false);
}

} // namespace mivra::PropVisuals
