// The splash's downloaded list of puzzles, and the record of the player's place in it.
#include "mivra/libs/ovrisk/PuzzleList.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Files.hpp"
#include "tests/fuzz/FuzzHost.hpp"

using platform::Path;

namespace {

// Building a puzzle needs a host, but nothing here depends on its answers.
struct Splash final : ovrisk::Puzzle::Host {
    void onPuzzleInteraction() override {}
    void startPuzzleHideTimer() override {}
    void onPuzzleClosed() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    fuzz::Host& host = fuzz::Host::startWith(Path::temporary("puzzles.json"), bytes);
    // The same bytes serve as the list and as the record of the place in it.
    host.engine.files.write(Path::document("ovrisk.dat"), bytes);

    ovrisk::PuzzleList::nextIndex(host.engine.files);
    Splash splash;
    platform::Group& parent = host.engine.display.add<platform::Group>();
    for (int index = 1; index <= 4; ++index)
        ovrisk::PuzzleList::build(parent, {host.engine, splash, 10, index});
    // The display outlives this call, while the splash does not, so the group must go before the
    // return or it would pile up with each input.
    parent.destroy();
    host.engine.step();
    return 0;
}
