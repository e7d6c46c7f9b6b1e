// A slot's data container as the disk holds it, and a box as a downloaded slot brings it.
#include "mivra/libs/data/Container.hpp"
#include "tests/fuzz/FuzzHost.hpp"

#include <cstdlib>

using platform::Path;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    fuzz::Host& host = fuzz::Host::startWith(Path::document("slot1.brondelData"), bytes);

    brondel::Container slot(host.Brondel, host.engine, "slot1");
    slot.load();
    for (const std::string& box : slot.list()) {
        slot.authenticate(box);
        for (const auto& [key, value] : slot.getAll(box).map())
            slot.isHigher(key, 0, box), slot.isTable(key, box), slot.increment(key, 1, box);
        // Whatever loaded can be carried to another slot and back.
        const std::optional<std::string> exported = slot.exportBox(box);
        if (!exported || !slot.importBox(*exported, "copy") || slot.getAll("copy") != slot.getAll(box))
            std::abort();
    }
    if (brondel::Container::canImport(bytes) != slot.importBox(bytes, "flags"))
        std::abort();

    // What is saved loads as it was, and a damaged checksum stays damaged.
    slot.set("fuzzed", true, "flags");
    if (!slot.save())
        std::abort();
    brondel::Container again(host.Brondel, host.engine, "slot1");
    again.load();
    if (again.list() != slot.list())
        std::abort();
    for (const std::string& box : slot.list())
        if (again.getAll(box) != slot.getAll(box) || again.authenticate(box) != slot.authenticate(box))
            std::abort();
    return 0;
}
