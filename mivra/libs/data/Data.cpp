#include "mivra/libs/data/Data.hpp"

#include <algorithm>

namespace brondel {

Data::Data(Foundation& foundation, platform::Engine& engine)
    : Container(foundation, engine, std::string(primaryName)) {}

Container& Data::loadContainer(std::string_view name) {
    if (Container* known = getContainer(name)) {
        known->load();
        return *known;
    }
    return _containers.try_emplace(std::string(name), Brondel, engine, std::string(name)).first->second;
}

Container* Data::getContainer(std::string_view name) {
    return name == primaryName ? this : lookUp(_containers, name);
}

std::string Data::exportContainer(std::string_view name) {
    Container& container = loadContainer(name);
    Value boxes = Value::Map();
    for (const std::string& box : container.list())
        boxes.set(box, container.exportBox(box).value_or(""));
    return b64Encode(boxes.toJson());
}

Container* Data::importContainer(std::string_view text, std::string_view name, ContainerOptions options) {
    const Value boxes = Value::parse(b64Decode(text));
    const auto isBoxText = [](const auto& entry) { return canImport(entry.second.text()); };
    if (boxes != boxes.map() || !std::ranges::all_of(boxes.map(), isBoxText))
        return nullptr;

    // A container that is known but not yet initiated must get its key before it reads its file.
    Container* const known = getContainer(name);
    Container& container = known ? *known : loadContainer(name);
    if (!container.isInitiated())
        container.init(std::move(options));
    for (const auto& [box, boxText] : boxes.map())
        container.importBox(boxText.text(), box);
    container.save();
    return &container;
}

Container* Data::duplicateContainer(std::string_view newName, std::string_view sourceName) {
    if (newName.empty())
        return nullptr;
    const std::string text = exportContainer(sourceName);
    return importContainer(text, newName, loadContainer(sourceName).options());
}

} // namespace brondel
