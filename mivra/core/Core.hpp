#pragma once

#include "mivra/Context.hpp"

namespace platform {
class DisplayObject;
} // namespace platform

namespace ovrisk {
class Ovrisk;
}

namespace mivra {

class Analytics;
class Audio;
class Build;
class Camera;
class Chapters;
class Cinematic;
class Flags;
class Flyers;
class Fonts;
class Frontend;
class Game;
class Hints;
class Hud;
class Input;
class Inventory;
class Language;
class Locations;
class MainLoop;
class Messages;
class Notifications;
class Overlay;
class PhotoAlbum;
class SavingIndicator;
class ScriptRegistry;
class Stage;
class Theatre;
class Verbs;
class Window;

/// The root object, `mivra`: it owns the managers, and the operations that concern all of them.
class Core final : private Context {
public:
    Core(platform::Engine& engine, brondel::Foundation& foundation, const ScriptRegistry& scripts,
         const ovrisk::Ovrisk& splash);
    Core(const Core&) = delete;
    ~Core();

    const Context& context() const { return *this; }

    const ScriptRegistry& scripts;
    /// Keeps the game's flashbacks from playing.
    bool flashbacksDisabled = false;

    std::unique_ptr<Language> language;
    std::unique_ptr<Window> window;
    std::unique_ptr<Analytics> analytics;
    std::unique_ptr<Build> build;
    std::unique_ptr<Audio> audio;
    std::unique_ptr<Fonts> fonts;
    std::unique_ptr<Input> input;
    std::unique_ptr<Theatre> theatre;
    std::unique_ptr<Flags> flags;
    std::unique_ptr<Game> game;
    std::unique_ptr<Messages> messages;
    std::unique_ptr<Notifications> notifications;
    std::unique_ptr<Inventory> inventory;
    std::unique_ptr<Hud> hud;
    std::unique_ptr<Locations> locations;
    std::unique_ptr<Hints> hints;
    std::unique_ptr<Camera> camera;
    std::unique_ptr<Flyers> flyers;
    std::unique_ptr<PhotoAlbum> photoAlbum;
    std::unique_ptr<Verbs> verbs;
    std::unique_ptr<Cinematic> cinematic;
    std::unique_ptr<Chapters> chapters;
    std::unique_ptr<Frontend> frontend;

    /// The second step of start-up, while the splash shows: the managers finish setting up.
    void onSplashShown();
    /// The last step: the menu and the HUD are built, the last slot is loaded and the main menu opens.
    void onSplashHidden();

    /// Marks the game as started, and loads its first stage, hidden, if none ever was.
    void startGame();
    /// Closes the menu on the next tick, if it is open then.
    void leaveMenuSoon();
    bool gameStarted() const;
    /// The version under which the slot was first played.
    std::string originalVersion() const;
    std::int64_t getFrames() const;

    /// Writes the current slot, and shows that it did.
    void save();
    /// Saves the slot being left and switches to another. The menu is open afterwards.
    void load(int slotNumber = 1, bool openLoadScreen = false);
    /// Starts the current slot afresh.
    void reset(bool resetSettings = false, bool keepPhotos = false);
    int getCurrentSlotIndex() const { return _currentSlotIndex; }
    /// "slot1" and so on.
    std::string getCurrentSlotName() const;
    /// The picture among the documents that stands for a slot. The name is a flag, which may come from a download,
    /// so anything but that slot's own kind of name counts as none.
    std::optional<std::string> getSlotImage(int slotNumber) const;
    /// The current slot as {flags, inventory, settings}.
    Value exportSlot();
    /// Replaces the current slot by an export. One that is damaged in any part changes nothing and gives false.
    bool importSlot(const Value& data);

    void enableDebug() { _isDebugEnabled = true; }
    void disableDebug() { _isDebugEnabled = false; }
    bool isDebugEnabled() const { return _isDebugEnabled; }
    bool shouldCursorBeHidden() const;

    /// Asks every visual to apply the colour mode again.
    void refreshModeFilter();
    /// Gives an object with a fill the retro, sepia or grayscale look that the settings choose, or takes it away.
    void applyModeFilter(platform::DisplayObject& object, bool isStage = false);
    void removeFilter(platform::DisplayObject& object);
    /// A built-in filter, as its name or as {name, parameters...}.
    void applyFilter(platform::DisplayObject& object, const Value& params);
    /// A custom effect, given likewise.
    void applyShader(platform::DisplayObject& object, const Value& shader);
    /// `mask` is {path, isAbsolutePath}, relative to the owner's folder, or the name of a picture that has a
    /// companion "<name>-mask.<extension>".
    void applyMask(platform::DisplayObject& object, const Value& mask, const Stage* owner = nullptr);
    void takeScreenshot();

private:
    friend class MainLoop;

    void initFoundation();
    void createManagers();
    void registerCommands();
    void importGame(const std::string& gameID);
    void exportGame();
    Value describeForErrorReport() const;
    void removeUnfinishedWrites();
    int readLastSlotIndex() const;
    void takeUpSlot();
    /// A reset in memory, but for the slot's thumbnail.
    void clearSlot(bool resetSettings, bool keepPhotos);
    /// What follows a reset once the slot is clear: the menu closes soon, if the game begins before the first
    /// chapter, and the managers hear of it.
    void afterReset();
    bool areFiltersAvailable() const;

    int _currentSlotIndex = 1;
    /// In frames; none until a slot is loaded.
    std::optional<std::int64_t> _playTime;
    std::optional<std::int64_t> _lastSaveTime;
    bool _isDebugEnabled = false;
    std::unique_ptr<SavingIndicator> _savingIndicator;
    std::unique_ptr<MainLoop> _loop;
    std::unique_ptr<Overlay> _overlay;
};

} // namespace mivra
