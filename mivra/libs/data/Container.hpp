#pragma once

#include "mivra/libs/Member.hpp"
#include "platform/files/Path.hpp"

#include <optional>

namespace platform {
class Task;
}

namespace brondel {

/// What a container tells its own listeners. It is valid during the call only.
struct ContainerEvent {
    enum class Name { Set, Import, Export, Save, Load };
    enum class Phase { None, Started, Ended };

    Name name = Name::Set;
    Phase phase = Phase::None;
    /// Of `Set`, which is sent before the value is stored.
    std::string_view box = {};
    std::string_view key = {};
    const Value* oldValue = nullptr;
    const Value* newValue = nullptr;
    /// Processor time in seconds.
    double start = 0;
    double finish = 0;
    /// Milliseconds, with three decimals.
    std::string elapsed = {};
    /// The box record that an import has installed.
    const Value* data = nullptr;
};

struct ContainerOptions {
    /// Encrypts the file and signs the checksums.
    std::string key = {};
    bool disableEncryption = false;
    /// Spreads a save over frames, so many characters at a time; 0 saves at once.
    std::size_t chunkSize = 0;
    bool plaintext = false;
    bool clearLog = false;
    bool logging = false;
    bool autosave = false;
    bool saveOnSuspend = false;
    bool saveOnExit = false;
    /// Hears every event, after the other listeners.
    std::function<void(const ContainerEvent&)> listener = {};
};

/// A named store of values in boxes, kept in the document "<name>.brondelData" as Base64 of JSON.
///
/// Until it is loaded, every read gives nothing and every write is ignored. A reference that `get` returns lasts
/// until that key, or its box as a whole, is next changed.
class Container : protected Member {
public:
    static constexpr std::string_view defaultBox = "default";

    Container(Foundation& foundation, platform::Engine& engine, std::string name);

    /// Takes the options, loads the file and makes the default box.
    void init(ContainerOptions options = {});
    void destroy();
    const ContainerOptions& options() const { return _options; }

    /// Makes the box if it is missing, as every reader below does.
    const Value& get(std::string_view key, std::string_view box = defaultBox) { return getAll(box)[key]; }
    const Value& getAll(std::string_view box = defaultBox);
    bool is(std::string_view key, const Value& value, std::string_view box = defaultBox);
    /// False for what is not a number.
    bool isHigher(std::string_view key, double value, std::string_view box = defaultBox);
    bool isLower(std::string_view key, double value, std::string_view box = defaultBox);
    /// True also for a stored false.
    bool isSet(std::string_view key, std::string_view box = defaultBox) { return !get(key, box).isAbsent(); }
    bool isNumber(std::string_view key, std::string_view box = defaultBox) { return get(key, box).isNumber(); }
    bool isString(std::string_view key, std::string_view box = defaultBox) { return get(key, box).isText(); }
    bool isTable(std::string_view key, std::string_view box = defaultBox);

    bool exists(std::string_view box = defaultBox) const { return _boxes.contains(box); }
    std::vector<std::string> list() const;
    static double getVersion() { return 0.1; }
    std::optional<std::string> hash(std::string_view box = defaultBox) const;
    /// Whether the box exists and matches the checksum in its header. Loading does not ask.
    bool authenticate(std::string_view box = defaultBox);

    /// An absent value removes the key. Cheap enough for every frame: the checksum waits until it is needed.
    void set(std::string_view key, Value value, std::string_view box = defaultBox);
    void setIfNew(std::string_view key, Value value, std::string_view box = defaultBox);
    /// These leave alone what is not a number.
    void increment(std::string_view key, double amount = 1, std::string_view box = defaultBox);
    void decrement(std::string_view key, double amount = 1, std::string_view box = defaultBox);

    /// The box with its header, as Base64 of JSON.
    std::optional<std::string> exportBox(std::string_view box = defaultBox);
    /// Replaces the box by an exported one. Anything else fails and changes nothing.
    bool importBox(std::string_view text, std::string_view box = defaultBox);
    static bool canImport(std::string_view text);
    void duplicate(std::string_view newBox, std::string_view fromBox = defaultBox);
    /// Empties the box and keeps its header.
    void wipe(std::string_view box = defaultBox);
    /// Forgets every box and removes the file.
    void deleteAll();

    /// Replaces the file as a whole or not at all. With chunks, true means that the save has begun.
    bool save();
    /// Reads the file, once, and says whether the container is loaded. A missing file is made; a damaged one is
    /// copied aside and loads as empty. A damaged file that cannot be copied is not replaced until a save finds room
    /// for the copy, or a wipe lets it go.
    bool load();

    void enableAutosave() { setSwitch(_isAutosaveEnabled, true, "enableAutosave", "Autosaving"); }
    void disableAutosave() { setSwitch(_isAutosaveEnabled, false, "disableAutosave", "Autosaving"); }
    bool isAutosaveEnabled() const { return _isAutosaveEnabled; }
    void enableSaveOnSuspend() { setSwitch(_savesOnSuspend, true, "enableSaveOnSuspend", "Saving on suspend"); }
    void disableSaveOnSuspend() { setSwitch(_savesOnSuspend, false, "disableSaveOnSuspend", "Saving on suspend"); }
    bool isSavingOnSuspendEnabled() const { return _savesOnSuspend; }
    void enableSaveOnExit() { setSwitch(_savesOnExit, true, "enableSaveOnExit", "Saving on exit"); }
    void disableSaveOnExit() { setSwitch(_savesOnExit, false, "disableSaveOnExit", "Saving on exit"); }
    bool isSavingOnExitEnabled() const { return _savesOnExit; }
    void enableLog() { setSwitch(_isLogEnabled, true, "enableLog", "Logging"); }
    void disableLog() { setSwitch(_isLogEnabled, false, "disableLog", "Logging"); }
    bool isLogEnabled() const { return _isLogEnabled; }

    bool isInitiated() const { return _isInitiated; }
    bool isLoaded() const { return _isLoaded; }
    bool isSaving() const { return _isSaving; }
    bool isLoading() const { return _isLoading; }

    void clearLog();
    void print(std::string_view box = defaultBox);
    static std::string b64Encode(std::string_view bytes);
    static std::string b64Decode(std::string_view text);

    /// Listens until the subscription is dropped.
    Subscription addEventListener(ContainerEvent::Name name, std::function<void(const ContainerEvent&)> listener);
    void dispatchEvent(const ContainerEvent& event) const;

private:
    struct Box {
        Value data;
        Value header;
        bool isChecksumStale = false;
    };

    Box& create(std::string_view box);
    std::string checksumOf(const Box& box) const;
    void refreshChecksum(Box& box) const;
    Value recordOf(Box& box) const;
    bool isEncrypted() const;
    std::string encode();
    void decode(const std::string& content);
    bool finishSave(const std::string& content, double start);
    /// Whether the file may be replaced: it is not damaged, or a copy of it is kept now.
    bool isFileSetAside();
    void autosave();
    void system(platform::SystemEvent event);
    double announceStart(ContainerEvent::Name name) const;
    void announceEnd(ContainerEvent::Name name, double start, const Value* data = nullptr) const;
    void setSwitch(bool& state, bool isOn, std::string_view operation, std::string_view subject);
    void log(std::string_view operation, std::string_view message) const;

    platform::Path _file;
    ContainerOptions _options;
    Named<Box> _boxes;
    platform::Signal<const ContainerEvent&> _listeners;
    Subscription _systemEvents;
    Owned<platform::Task> _chunkedSave;
    /// What a damaged file held, while no copy of it could be kept.
    std::optional<std::string> _uncopiedDamage;
    bool _isInitiated = false;
    bool _isLoaded = false;
    bool _isSaving = false;
    bool _isLoading = false;
    bool _isAutosaveEnabled = false;
    bool _savesOnSuspend = false;
    bool _savesOnExit = false;
    bool _isLogEnabled = false;
};

} // namespace brondel
