// The factories whose visuals come from picture files and image sheets.

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "mivra/props/Definition.hpp"
#include "mivra/props/Outline.hpp"
#include "mivra/props/visuals/PropVisuals.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/display/SheetLayout.hpp"
#include "platform/display/Sprite.hpp"
#include "platform/render/Transform.hpp"

namespace mivra::PropVisuals {

namespace {

using Sheet = std::shared_ptr<const platform::ImageSheet>;

std::string inFolderOf(const Stage& stage, const Value& path) {
    return stage.getPath() + "/" + path.text();
}

Sheet loadSheet(const Stage& stage, const std::string& path, Value options) {
    // The parser takes a single value, so the path travels among the sheet's options.
    options.set("path", path);
    return std::make_shared<platform::ImageSheet>(platform::parseImageSheet(options, stage.engine.display));
}

platform::SpriteSequence parseSequence(const Value& data) {
    platform::SpriteSequence sequence{.name = data["name"].text(),
                                      .time = data["time"].number(),
                                      .loopCount = data["loopCount"].integer(),
                                      .bounces = data["loopDirection"].text() == "bounce"};
    for (const Value& frame : data["frames"].list())
        sequence.frames.push_back(frame.integer());
    // A range is used only when no explicit "frames" are given: "start" 4 with "count" 3 yields
    // frames 4, 5 and 6. Without "start" it begins at 1.
    for (int i = 0; i < data["count"].integer() && !data["frames"]; ++i)
        sequence.frames.push_back(data["start"].integer(1) + i);
    return sequence;
}

/// One sequence, or a list of them.
std::vector<platform::SpriteSequence> parseSequences(const Value& data) {
    std::vector<platform::SpriteSequence> sequences;
    std::ranges::transform(data.list(), std::back_inserter(sequences), parseSequence);
    // When `data` yields no list entries it is read as one sequence itself, so the result has at
    // least one element.
    if (sequences.empty())
        sequences.push_back(parseSequence(data));
    return sequences;
}

/// The sheet of a packed picture. Its frames are named by their place in the animation, which gives their order.
Sheet loadDescribedSheet(const Stage& stage, Value& definition) {
    const std::string path = inFolderOf(stage, definition["path"]);
    // Only what follows the last dot is replaced, so "coin.png" is described by "coin.json" in the
    // same folder.
    const Value description = stage.Brondel.Utilities.decodeJsonFile(path.substr(0, path.rfind('.')) + ".json");
    if (!description)
        return nullptr;

    Sheet sheet = loadSheet(stage, path, description["sheet"]);
    // Frames are filled in only when the definition has neither its own "frames" nor a list of
    // sequences. The key "3@4x" holding 7 means that the third step shows frame 7 of the sheet; a
    // missing key falls back to the place itself. The list is written into the definition, where
    // `sprite` reads it afterwards, and it takes precedence over a "count" there.
    if (!definition["sequenceData"]["frames"] && definition["sequenceData"].list().empty())
        for (int place = 1; place <= std::ssize(sheet->frames); ++place)
            definition.edit("sequenceData")
                .edit("frames")
                .append(description["frameIndex"][fmt::format("{}@4x", place)].integer(place));
    return sheet;
}

std::optional<Size> measure(const Stage& stage, const std::string& path) {
    // Comes before the cache, so a size is not returned for an image that the display can't find.
    if (!stage.engine.display.findImage(path))
        return {};
    if (const auto cached = stage.mivra.theatre->getTextureHash(path))
        return cached;
    const auto size = stage.engine.display.imageSize(path);
    // Only a successful measurement is remembered; a failed one is tried again next time.
    if (size)
        stage.mivra.theatre->saveOutTextureHash(path, *size);
    return size;
}

void offerOutlineAsHotspot(Value& definition, const Prop& prop) {
    // A hotspot from the definition takes precedence, and then nothing is traced.
    if (definition["hotspot"])
        return;
    std::vector<Point> outline = traceOutline(definition, prop);
    if (outline.empty())
        return;

    // Traced points are measured from the picture's centre, while these vertices are shifted by
    // half the outline's own box. For an outline of 40 by 20 around the centre, (-20, -10) becomes
    // (0, 0).
    const Size box = platform::render::boundsOf(outline).size();
    for (Point& point : outline)
        point += Point{box.width, box.height} / 2;
    // The outline's offset becomes the hotspot's position and leaves the vertices as they are.
    const Point offset = definition::point(definition["outline"]["offset"]);
    definition.set("hotspot", Value::Map{{"vertices", definition::flatten(outline)}, {"x", offset.x}, {"y", offset.y}});
}

DisplayObject* image(Value& definition, Prop& prop) {
    const Stage& stage = prop.getStage();
    const std::string path = imagePath(definition, prop);
    auto size = definition::size(definition);
    // Only a definition without a size has its picture measured, so only then does a missing
    // picture lead to the warning below.
    if (!size)
        size = measure(stage, path);
    if (!size) {
        stage.engine.log.warning("{}/stage.cfg: the \"path\" of the prop '{}' is no picture: {}", stage.getPath(),
                                 prop.getID(), path);
        return nullptr;
    }

    // The size goes back into the definition before the outline is offered, because `traceOutline`
    // reads it from there.
    definition::setSize(definition, *size);
    auto& picture = stage.getVisual().add<platform::Image>(platform::Path(path), size);
    stage.mivra.applyMask(picture, path);
    offerOutlineAsHotspot(definition, prop);
    return &picture;
}

DisplayObject* sheetFrame(const Value& definition, const Stage& stage) {
    const Value& source = definition["imagesheet"];
    const Sheet sheet = loadSheet(stage, inFolderOf(stage, source["path"]), source["options"]);
    // The frame counts from 1 by default, and the displayed size comes from the sheet's options,
    // not from the definition itself.
    return &stage.getVisual().add<platform::Image>(platform::SheetFrame{sheet, definition["frame"].integer(1)},
                                                   definition::size(source["options"]));
}

DisplayObject* pixelBuffer(const Value& definition, const Stage& stage) {
    const auto size = definition::size(definition);
    // Sizes are cut to whole pixels below, so anything under 1 would give a bitmap without pixels.
    // A width of 64.7 makes 64 pixels, shown 64.7 wide.
    if (!size || size->width < 1 || size->height < 1)
        return nullptr;
    // Pixels take four bytes with alpha last, so the "rgb" loop sets bytes 3, 7, 11 and so on.
    const auto buffer = std::make_shared<platform::Bitmap>(platform::PixelSize{int(size->width), int(size->height)});
    // A format without alpha starts black rather than clear.
    if (definition["format"].text() == "rgb")
        for (std::size_t alpha = 3; alpha < buffer->bytes().size(); alpha += 4)
            buffer->bytes()[alpha] = 255;
    return &stage.getVisual().add<platform::Image>(buffer, *size);
}

} // namespace

std::string imagePath(const Value& definition, const Prop& prop) {
    // Three cases: without "isAbsolutePath" the path lies below the stage's folder, and
    // "isBasePath" has no effect. With it, the prop's base directory goes in front, so "art/a.png"
    // with the base "game" gives "game/art/a.png". With both flags the path is used as written.
    if (!definition["isAbsolutePath"])
        return inFolderOf(prop.getStage(), definition["path"]);
    return (definition["isBasePath"] ? "" : prop.getBaseDir() + "/") + definition["path"].text();
}

std::vector<Point> traceOutline(const Value& definition, const Prop& prop) {
    const Value& outline = definition["outline"];
    if (!outline)
        return {};
    const Stage& stage = prop.getStage();
    // An outline may come from a picture of its own. That path is below the stage's folder even if
    // the definition's main path is flagged as absolute.
    const std::string path = outline["path"] ? inFolderOf(stage, outline["path"]) : imagePath(definition, prop);
    return Outline::trace(stage.engine, path, definition::size(definition));
}

DisplayObject* texture(Value& definition, Prop& prop) {
    const Stage& stage = prop.getStage();
    // "path" wins over "imagesheet", and a definition with neither is taken for a blank buffer.
    DisplayObject* visual = definition["path"]                 ? image(definition, prop)
                            : definition["imagesheet"].isMap() ? sheetFrame(definition, stage)
                                                               : pixelBuffer(definition, stage);
    // The factories above may have given null, and there is then nothing to shade.
    if (visual && definition["shader"])
        stage.mivra.applyShader(*visual, definition["shader"]);
    return visual;
}

DisplayObject* sprite(Value& definition, Prop& prop) {
    const Stage& stage = prop.getStage();
    Sheet sheet;
    // An explicit sheet wins over "path"; only the latter needs the description file.
    if (const Value& source = definition["imagesheet"]; source.isMap())
        sheet = loadSheet(stage, inFolderOf(stage, source["path"]), source["options"]);
    else if (definition["path"])
        sheet = loadDescribedSheet(stage, definition);
    // An empty group keeps the prop supplied with a visual to position. It is no
    // `platform::Sprite`, so the frame and play methods of the prop pass over it.
    if (!sheet || sheet->frames.empty())
        return group(definition, prop);

    // Read only after the sheet is loaded, since `loadDescribedSheet` may have added the frames to
    // "sequenceData".
    auto& visual = stage.getVisual().add<platform::Sprite>(sheet, parseSequences(definition["sequenceData"]));
    visual.play();
    return &visual;
}

} // namespace mivra::PropVisuals
