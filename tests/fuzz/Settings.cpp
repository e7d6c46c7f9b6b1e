// The player's settings file, and the settings of a downloaded slot.
#include "mivra/libs/settings/Settings.hpp"
#include "tests/fuzz/FuzzHost.hpp"

#include <cstdlib>

using platform::Path;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    fuzz::Host& host = fuzz::Host::startWith(Path::document("settings.ini"), bytes);

    brondel::Settings& settings = host.Brondel.Settings;
    settings.init();
    settings.get("cursorScale").real(1), settings.get("windowMode").text("normal");
    const std::string exported = settings.exportValues(true);
    if (!settings.importValues(exported, true))
        std::abort();
    // What is saved reads back as it was.
    settings.set("fuzzed", true);
    const std::string saved = settings.exportValues();
    if (!settings.save())
        std::abort();
    settings.init();
    if (settings.exportValues() != saved)
        std::abort();

    // A texts keeps no comma, so what a download brings need not save as it came.
    settings.importValues(bytes, true);
    settings.importValues(bytes, false);
    return 0;
}
