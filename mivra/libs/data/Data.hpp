#pragma once

#include "mivra/libs/data/Container.hpp"

namespace brondel {

/// Keeps one container of each name for the whole run, and is itself the primary one.
class Data : public Container {
public:
    static constexpr std::string_view primaryName = "brondel";

    Data(Foundation& foundation, platform::Engine& engine);

    /// The first call for a name makes the container and does *not* load it; every later one does.
    Container& loadContainer(std::string_view name);
    Container* getContainer(std::string_view name);

    /// Every box of the container in one text.
    std::string exportContainer(std::string_view name = primaryName);
    /// Imports every box of an exported container and saves. Null, and nothing changes, for any other text.
    Container* importContainer(std::string_view text, std::string_view name = primaryName,
                               ContainerOptions options = {});
    /// A saved copy with the options of its source. Null without a new name.
    Container* duplicateContainer(std::string_view newName, std::string_view sourceName = primaryName);

private:
    Named<Container> _containers;
};

} // namespace brondel
