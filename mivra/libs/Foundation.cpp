/*
 * Builds all the library's members in one private structure and publishes each through a public
 * reference. Members receive the foundation itself and reach one another through it, which works
 * only once the constructor has bound those references. The order of the fields decides both the
 * order of making and, reversed, that of destruction.
 */
#include "mivra/libs/Foundation.hpp"

#include "mivra/libs/audio/Audio.hpp"
#include "mivra/libs/clipboard/Clipboard.hpp"
#include "mivra/libs/cloud/Cloud.hpp"
#include "mivra/libs/colour/Colour.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/data/Data.hpp"
#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/error/Error.hpp"
#include "mivra/libs/feedback/Feedback.hpp"
#include "mivra/libs/fonts/Fonts.hpp"
#include "mivra/libs/input/Input.hpp"
#include "mivra/libs/inventory/Inventory.hpp"
#include "mivra/libs/language/Language.hpp"
#include "mivra/libs/maths/Maths.hpp"
#include "mivra/libs/modules/Modules.hpp"
#include "mivra/libs/promo/Promo.hpp"
#include "mivra/libs/random/Random.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/libs/steam/Steam.hpp"
#include "mivra/libs/terminal/Terminal.hpp"
#include "mivra/libs/time/Time.hpp"
#include "mivra/libs/timer/Timer.hpp"
#include "mivra/libs/transition/Transition.hpp"
#include "mivra/libs/utilities/Utilities.hpp"

namespace brondel {

/// Those that hold their callers' objects and callbacks come last, so that they are the first to go.
struct Foundation::Members {
    // Keeps the two roots that the field initialisers below pass on. They are declared first
    // because fields are initialised in the order of declaration, not in that of use.
    Members(Foundation& foundation, platform::Engine& engine) : foundation(foundation), engine(engine) {}

    Foundation& foundation;
    platform::Engine& engine;

    // The types are qualified because this structure is nested in Foundation, where a bare name
    // such as Maths would find the reference of that name instead of the class.
    brondel::Maths maths;
    brondel::Colour colour;
    brondel::Utilities utilities{foundation, engine};
    brondel::Device device{foundation, engine};
    brondel::Random random{foundation, engine};
    brondel::Time time{foundation, engine};
    brondel::Error error{foundation, engine};
    brondel::Data data{foundation, engine};
    brondel::Settings settings{foundation, engine};
    brondel::Inventories inventory{foundation, engine};
    brondel::Input input{foundation, engine};
    brondel::Fonts fonts{foundation, engine};
    brondel::Language language{foundation, engine};
    brondel::Audio audio{foundation, engine};
    brondel::Steam steam{foundation, engine};
    brondel::Cloud cloud{foundation, engine};
    brondel::Clipboard clipboard{foundation, engine};
    brondel::Cursor cursor{foundation, engine};
    brondel::Feedback feedback{foundation, engine};
    brondel::Promo promo{foundation, engine};
    brondel::Terminal terminal{foundation, engine};
    // Destruction runs from the bottom up: modules, then transition, then timer, before the
    // members above them. A new member that keeps callbacks belongs down here.
    brondel::Timer timer{foundation, engine};
    brondel::Transition transition{foundation, engine};
    brondel::Modules modules{foundation, engine};
};

// The class declares _members before the references, so the structure is complete when they bind
// to its fields. Moving that declaration below them would bind them through a null pointer.
Foundation::Foundation(platform::Engine& engine)
    : _members(std::make_unique<Members>(*this, engine)),
      Audio(_members->audio),
      Clipboard(_members->clipboard),
      Cloud(_members->cloud),
      Colour(_members->colour),
      Cursor(_members->cursor),
      Data(_members->data),
      Device(_members->device),
      Error(_members->error),
      Feedback(_members->feedback),
      Fonts(_members->fonts),
      Input(_members->input),
      Inventory(_members->inventory),
      Language(_members->language),
      Maths(_members->maths),
      Modules(_members->modules),
      Promo(_members->promo),
      Random(_members->random),
      Settings(_members->settings),
      Steam(_members->steam),
      Terminal(_members->terminal),
      Time(_members->time),
      Timer(_members->timer),
      Transition(_members->transition),
      Utilities(_members->utilities) {}

// Defined here because destroying the unique_ptr needs the complete Members type, which the header
// only declares.
Foundation::~Foundation() = default;

} // namespace brondel
