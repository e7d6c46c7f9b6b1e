/*
 * Finds the player's next puzzle and builds it from JSON. The progress file holds the number of
 * the puzzle to offer; `build` looks that entry up in the list and picks a class by its type.
 * `download` just stores a list on disk, so it must finish before `build` for the new one to
 * count.
 */
#include "mivra/libs/ovrisk/PuzzleList.hpp"

#include "mivra/libs/ovrisk/Params.hpp"
#include "mivra/libs/ovrisk/puzzles/Concentric.hpp"
#include "mivra/libs/ovrisk/puzzles/Keypad.hpp"
#include "mivra/libs/ovrisk/puzzles/Pattern.hpp"
#include "mivra/libs/ovrisk/puzzles/Shape.hpp"
#include "platform/Engine.hpp"
#include "platform/files/Files.hpp"
#include "platform/net/Http.hpp"

namespace ovrisk::PuzzleList {

namespace {

using platform::Path;
using platform::Value;

constexpr const char* downloadName = "puzzles.json";
constexpr const char* progressName = "ovrisk.dat";

Value readList(const platform::Files& files) {
    // The download comes first; if it's absent or isn't a list, the packaged file is tried.
    for (const Path& path : {Path::temporary(downloadName), Path(assetPath("data/puzzles.json"))})
        if (Value list = Value::parse(files.read(path).value_or("")); list.isList())
            return list;
    return {};
}

template <class Kind>
Puzzle* buildKind(platform::Group& parent, const Puzzle::Setup& setup, const Value& entry) {
    // The entry is checked before anything joins the parent, so a bad one leaves no trace there.
    auto config = Kind::Config::from(entry);
    return config ? &parent.add<Kind>(setup, std::move(*config)) : nullptr;
}

} // namespace

void download(platform::Engine& engine, const std::string& url, std::function<void()> onFinished) {
    engine.http.request({url}, [&engine, onFinished = std::move(onFinished)](const platform::HttpResponse& response) {
        if (!response.isError() && Value::parse(response.body).isList())
            engine.files.write(Path::temporary(downloadName), response.body);
        onFinished();
    });
}

std::optional<int> nextIndex(const platform::Files& files) {
    // No file yet means puzzle 1. A record of 0 or 2.5 gives nothing.
    const Value index = Value::parse(files.read(Path::document(progressName)).value_or("1"));
    return index.integer() >= 1 && index == index.integer() ? std::optional(index.integer()) : std::nullopt;
}

void markSolved(platform::Files& files, int index) {
    // Solving puzzle 3 writes 4, even if the list has no fourth.
    files.write(Path::document(progressName), std::to_string(index + 1));
}

Puzzle* build(platform::Group& parent, const Puzzle::Setup& setup) {
    // Index 1 is element 0.
    const Value entry = readList(setup.engine.files).at(setup.index - 1);
    const std::string type = entry["type"].text();
    if (type == "concentric")
        return buildKind<Concentric>(parent, setup, entry);
    if (type == "keypad")
        return buildKind<Keypad>(parent, setup, entry);
    if (type == "pattern")
        return buildKind<Pattern>(parent, setup, entry);
    if (type == "shape")
        return buildKind<Shape>(parent, setup, entry);
    return nullptr;
}

} // namespace ovrisk::PuzzleList
