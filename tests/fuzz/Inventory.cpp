// A slot's item store as the disk holds it, and the items of a downloaded slot.
#include "mivra/libs/inventory/Inventory.hpp"
#include "tests/fuzz/FuzzHost.hpp"

#include <cstdlib>

using platform::Path;
using platform::Value;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    fuzz::Host& host = fuzz::Host::startWith(Path::document("slot1.brondelInventory"), bytes);

    brondel::Inventory items(host.Brondel, host.engine, "slot1");
    items.init();
    items.countItems();
    for (const std::string& item : items.getItemList())
        items.pickupItem(item), items.dropItem(item, 2);
    // A download may bring the items as text or as a decoded map.
    items.canImport(Value(bytes));
    items.canImport(Value::parse(bytes));

    const std::string exported = items.exportItems();
    brondel::Inventory again(host.Brondel, host.engine, "slot1");
    if (!again.importItems(exported) || again.getItemList() != items.getItemList())
        std::abort();
    return 0;
}
