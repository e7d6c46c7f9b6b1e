#pragma once

#include <memory>

namespace platform {
class Engine;
}

namespace brondel {

class Audio;
class Clipboard;
class Cloud;
class Colour;
class Cursor;
class Data;
class Device;
class Error;
class Feedback;
class Fonts;
class Input;
class Inventories;
class Language;
class Maths;
class Modules;
class Promo;
class Random;
class Settings;
class Steam;
class Terminal;
class Time;
class Timer;
class Transition;
class Utilities;

/// Owns every member of the foundation library. Include the header of each member that you use:
/// `Brondel.Timer` is in "mivra/libs/timer/Timer.hpp", and so on.
///
/// Making it touches neither the disk nor the screen; a member starts its work in `init`. The engine must outlive
/// it, and take no step once it is gone.
class Foundation {
    struct Members;
    std::unique_ptr<Members> _members;

public:
    explicit Foundation(platform::Engine& engine);
    ~Foundation();

    brondel::Audio& Audio;
    brondel::Clipboard& Clipboard;
    brondel::Cloud& Cloud;
    brondel::Colour& Colour;
    brondel::Cursor& Cursor;
    brondel::Data& Data;
    brondel::Device& Device;
    brondel::Error& Error;
    brondel::Feedback& Feedback;
    brondel::Fonts& Fonts;
    brondel::Input& Input;
    brondel::Inventories& Inventory;
    brondel::Language& Language;
    brondel::Maths& Maths;
    brondel::Modules& Modules;
    brondel::Promo& Promo;
    brondel::Random& Random;
    brondel::Settings& Settings;
    brondel::Steam& Steam;
    brondel::Terminal& Terminal;
    brondel::Time& Time;
    brondel::Timer& Timer;
    brondel::Transition& Transition;
    brondel::Utilities& Utilities;
};

} // namespace brondel
