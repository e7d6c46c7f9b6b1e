#pragma once

#include "mivra/libs/ovrisk/Params.hpp"
#include "mivra/libs/ovrisk/Utils.hpp"

namespace platform {
class Scheduler;
}

namespace ovrisk {

/// The title with its row of letters beneath. Its origin is the centre of the screen.
class Lettering final : public platform::Group {
public:
    Lettering(platform::Display& display, const Params& params);

    /// Each starts its animation, and says how many milliseconds that takes.
    double slideIn(platform::Scheduler& scheduler);
    double slideOut(platform::Scheduler& scheduler);

private:
    float reach() const;

    Handle<platform::Group> _title;
    std::vector<Handle<platform::Group>> _letters;
};

} // namespace ovrisk
