/*
 * Keeps named boxes of values in memory and stores them together in one file. encode turns each
 * box into a record of data and header, and the records into JSON, then Base64 and encryption as
 * the options ask; decode goes the other way. init loads before anything can be read or written,
 * and changes made through set, importBox and wipe reach the file by autosave or a later save. A
 * save runs at once or waits on a repeating task, which a system event can cut short. Content that
 * cannot be read in full is copied aside before the file is replaced.
 */
#include "mivra/libs/data/Container.hpp"

#include "mivra/libs/utilities/Utilities.hpp"
#include "platform/base/Codec.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/files/Files.hpp"
#include "platform/time/Clock.hpp"
#include "platform/time/Scheduler.hpp"

namespace brondel {
namespace {

using Name = ContainerEvent::Name;
using Phase = ContainerEvent::Phase;

// Containers share this one file, so clearing the log from one of them clears it for the rest.
constexpr std::string_view logFile = "brondel.log";

// getAll returns a reference, so the unloaded case needs a value that outlives the call.
const Value nothing;

/// Other writers spell an empty map "[]".
bool isMap(const Value& value) {
    return value.isMap() || (value.isList() && value.size() == 0);
}

// The header is not examined, so a record with a missing or odd header is still accepted; set
// therefore checks the header before writing to it.
bool isBoxRecord(const Value& record) {
    return isMap(record["data"]);
}

/// For the log, which must never see the key.
Value describe(const ContainerOptions& options) {
    Value description = Value::Map{{"disableEncryption", options.disableEncryption},
                                   {"chunkSize", options.chunkSize},
                                   {"plaintext", options.plaintext},
                                   {"clearLog", options.clearLog},
                                   {"logging", options.logging},
                                   {"autosave", options.autosave},
                                   {"saveOnSuspend", options.saveOnSuspend},
                                   {"saveOnExit", options.saveOnExit}};
    // The mask has a fixed length, so the log shows that a key is set but not how long it is.
    if (!options.key.empty())
        description.set("key", "************");
    return description;
}

} // namespace

Container::Container(Foundation& foundation, platform::Engine& engine, std::string name)
    : Member(foundation, engine),
      _file(platform::Path::document(std::move(name) + ".brondelData")),
      _systemEvents(engine.events.on<platform::SystemEvent>([this](platform::SystemEvent event) { system(event); })) {}

void Container::init(ContainerOptions options) {
    _options = std::move(options);
    // Clearing comes before enabling, so the log starts with this run, and enabling comes before
    // the first message, which would otherwise be dropped.
    if (_options.clearLog)
        clearLog();
    if (_options.logging)
        enableLog();
    log("init", "begin initiation - " + describe(_options).toJson());
    if (_options.autosave)
        enableAutosave();
    if (_options.saveOnSuspend)
        enableSaveOnSuspend();
    if (_options.saveOnExit)
        enableSaveOnExit();

    // Loading replaces the whole set of boxes, so the default box can only be made afterwards. If
    // loading fails the container still counts as initiated, but reads give nothing and set is
    // ignored.
    load();
    create(defaultBox);
    _isInitiated = true;
    log("init", "initiated.");
}

// This call writes nothing itself, so changes not yet saved go with the boxes. Clearing the loaded
// flag lets a later init read the file again.
void Container::destroy() {
    _boxes.clear();
    _isLoaded = _isInitiated = false;
    _systemEvents.reset();
    _listeners.clear();
    _options.listener = nullptr;
}

const Value& Container::getAll(std::string_view box) {
    return _isLoaded ? create(box).data : nothing;
}

bool Container::is(std::string_view key, const Value& value, std::string_view box) {
    return get(key, box) == value;
}

bool Container::isHigher(std::string_view key, double value, std::string_view box) {
    // The value compared against is also the fallback for what is not a number: for a stored text
    // and a limit of 10 this asks 10 > 10, which is false. isLower works the same way.
    return get(key, box).number(value) > value;
}

bool Container::isLower(std::string_view key, double value, std::string_view box) {
    return get(key, box).number(value) < value;
}

bool Container::isTable(std::string_view key, std::string_view box) {
    const Value& value = get(key, box);
    return value.isList() || value.isMap();
}

std::vector<std::string> Container::list() const {
    return namesOf(_boxes);
}

std::optional<std::string> Container::hash(std::string_view box) const {
    const Box* found = lookUp(_boxes, box);
    return found ? std::optional(checksumOf(*found)) : std::nullopt;
}

bool Container::authenticate(std::string_view box) {
    const Box* found = lookUp(_boxes, box);
    // A stale checksum means that set has changed the box since the header was last brought up to
    // date, so a mismatch would prove nothing and the box passes. A box just loaded or imported is
    // not stale and is really compared.
    return found && (found->isChecksumStale || found->header["checksum"] == checksumOf(*found));
}

void Container::set(std::string_view key, Value value, std::string_view box) {
    if (!_isLoaded)
        return;
    // Sent while the old value is still stored and the new one not yet moved away, since the event
    // points at both. The box is looked up again afterwards, because a listener may have changed
    // the boxes.
    dispatchEvent({.name = Name::Set, .box = box, .key = key, .oldValue = &get(key, box), .newValue = &value});

    Box& target = create(box);
    target.data.set(key, std::move(value));
    if (target.header.isMap()) {
        target.header.set("modified", engine.clock.epochSeconds());
        target.isChecksumStale = true;
    }
    autosave();
}

void Container::setIfNew(std::string_view key, Value value, std::string_view box) {
    if (!isSet(key, box))
        set(key, std::move(value), box);
}

// A missing key is not a number either, so it stays missing: adding 5 turns 10 into 15 but does
// not create a 5.
void Container::increment(std::string_view key, double amount, std::string_view box) {
    if (const Value& value = get(key, box); value.isNumber())
        set(key, value.number() + amount, box);
}

void Container::decrement(std::string_view key, double amount, std::string_view box) {
    increment(key, -amount, box);
}

std::optional<std::string> Container::exportBox(std::string_view box) {
    // Asked first because create would make the missing box and export it empty.
    if (!exists(box))
        return std::nullopt;
    const double start = announceStart(Name::Export);
    std::string text = b64Encode(recordOf(create(box)).toJson());
    announceEnd(Name::Export, start);
    return text;
}

bool Container::importBox(std::string_view text, std::string_view box) {
    const double start = announceStart(Name::Import);
    const Value record = Value::parse(b64Decode(text));
    // The start has already been announced, so a refused import sends Started without Ended.
    if (!isBoxRecord(record))
        return false;
    // The header is taken over as it came, with its name and checksum, and is not marked stale, so
    // authenticate can compare that checksum with the data.
    _boxes[std::string(box)] = {record["data"].map(), record["header"]};
    autosave();
    announceEnd(Name::Import, start, &record);
    return true;
}

bool Container::canImport(std::string_view text) {
    return isBoxRecord(Value::parse(b64Decode(text)));
}

// Copies by way of exported text, so the new box shares nothing with the old one and listeners
// hear an export and an import. The header is copied too, including the source's name and creation
// time.
void Container::duplicate(std::string_view newBox, std::string_view fromBox) {
    if (newBox.empty())
        log("duplicate", "Error: name of the new box must be set.");
    else if (const auto text = exportBox(fromBox))
        importBox(*text, newBox);
    else
        log("duplicate", "Error: no data found for duplication.");
}

void Container::wipe(std::string_view box) {
    // A wipe starts afresh, and what a damaged file held is given up.
    _uncopiedDamage.reset();
    // A missing box is not made here.
    Box* found = lookUp(_boxes, box);
    if (!found)
        return;
    refreshChecksum(*found);
    found->data = Value::Map();
    autosave();
    log("wipe", fmt::format("{} wiped.", box));
}

void Container::deleteAll() {
    _boxes.clear();
    // A pending save would write the file again after its removal. With the task dropped,
    // finishSave will not run to clear the flag, so that is done here.
    _chunkedSave.reset();
    _isSaving = false;
    const bool isRemoved = engine.files.remove(_file);
    log("delete", isRemoved ? "Data deleted." : "Data could not be deleted - " + engine.files.lastError());
}

bool Container::save() {
    if (_isSaving)
        return false;
    if (!_isLoaded) {
        log("save", "Data could not be saved");
        return false;
    }

    // Set before the start is announced, so that a listener calling set under autosave does not
    // begin a second save inside this one. Encoding comes after the announcement and so includes
    // what listeners changed; changes made later need another save.
    _isSaving = true;
    const double start = announceStart(Name::Save);
    std::string content = encode();
    if (_options.chunkSize == 0)
        return finishSave(content, start);

    // The pieces gather in memory, so that the old file stays whole until the last of them.
    _chunkedSave = engine.scheduler.performWithDelay(
        1,
        [this, start, content = std::move(content), gathered = std::size_t(0)]() mutable {
            // With 2500 characters and a chunk size of 1000, the count goes 1000, 2000, 3000, and
            // the third run writes the file. A content of exactly 2000 is written on the second
            // run.
            gathered += _options.chunkSize;
            if (gathered < content.size())
                return;
            _chunkedSave.reset();
            finishSave(content, start);
        },
        platform::forever);
    return true;
}

bool Container::finishSave(const std::string& content, double start) {
    // The order matters: if a damaged file has no copy yet, the write is never tried. The saving
    // flag is cleared before the end is announced, so a listener may save again. A failed save
    // announces no end.
    const bool isWritten = isFileSetAside() && engine.files.write(_file, content);
    _isSaving = false;
    if (isWritten)
        announceEnd(Name::Save, start);
    log("save", isWritten         ? "Data saved."
                : _uncopiedDamage ? "Data could not be saved - the damaged file has no copy yet"
                                  : "Data could not be saved - " + engine.files.lastError());
    return isWritten;
}

bool Container::isFileSetAside() {
    if (_uncopiedDamage && Brondel.Utilities.keepDamagedFile(_file.name, *_uncopiedDamage, true))
        _uncopiedDamage.reset();
    return !_uncopiedDamage;
}

bool Container::load() {
    // A listener that calls load while the start is being announced gets false here instead of a
    // second load.
    if (_isLoading || _isLoaded)
        return _isLoaded;

    // A file that cannot be made still starts empty, so that the game can be played from a full or read-only disk.
    const bool isNew = !engine.files.exists(_file);
    if (isNew)
        engine.files.write(_file, "");
    const std::optional<std::string> content = isNew ? "" : engine.files.read(_file);
    // The container stays unloaded, which makes save refuse, so a file that exists but cannot be
    // read is not overwritten with empty boxes.
    if (!content) {
        log("load", "Data could not be loaded - Permission denied");
        return false;
    }

    _isLoading = true;
    const double start = announceStart(Name::Load);
    decode(*content);
    // Set before the end is announced, so those listeners can read the boxes, while listeners to
    // the start still get nothing.
    _isLoaded = true;
    log("load", "Data loaded.");
    _isLoading = false;
    announceEnd(Name::Load, start);
    return true;
}

void Container::clearLog() {
    Brondel.Utilities.deleteFile(logFile);
}

// Goes to the engine's log even while this container's own logging is disabled.
void Container::print(std::string_view box) {
    if (Box* found = lookUp(_boxes, box))
        engine.log.info("{}", recordOf(*found).toJson());
}

std::string Container::b64Encode(std::string_view bytes) {
    return platform::base64Encode(bytes);
}

std::string Container::b64Decode(std::string_view text) {
    return platform::base64Decode(text);
}

Subscription Container::addEventListener(Name name, std::function<void(const ContainerEvent&)> listener) {
    // The signal carries events of every name, so each subscription filters for its own.
    return _listeners.subscribe([name, listener = std::move(listener)](const ContainerEvent& event) {
        if (event.name == name)
            listener(event);
    });
}

void Container::dispatchEvent(const ContainerEvent& event) const {
    // A listener that throws must not leave the container for ever saving.
    const auto tell = [&](const auto& listener) { engine.events.guard([&] { listener(event); }); };
    _listeners.forEach(tell);
    if (_options.listener)
        tell(_options.listener);
}

Container::Box& Container::create(std::string_view box) {
    if (Box* found = lookUp(_boxes, box))
        return *found;
    const Value header = Value::Map{{"version", getVersion()}, {"name", box}, {"created", engine.clock.epochSeconds()}};
    log("_create", fmt::format("{} created.", box));
    // A new header has no checksum yet. Marking it stale makes the first save, export or print add
    // one.
    return _boxes[std::string(box)] = {Value::Map(), header, true};
}

// Covers the data alone, since the checksum itself is stored in the header. A key signs it even
// when the file is not encrypted, so a box written under another key no longer matches.
std::string Container::checksumOf(const Box& box) const {
    const std::string json = box.data.toJson();
    return _options.key.empty() ? platform::md5(json) : platform::hmacMd5(json, _options.key);
}

void Container::refreshChecksum(Box& box) const {
    if (std::exchange(box.isChecksumStale, false))
        box.header.set("checksum", checksumOf(box));
}

Value Container::recordOf(Box& box) const {
    refreshChecksum(box);
    return Value::Map{{"data", box.data}, {"header", box.header}};
}

// A key alone is not enough: either plaintext or disableEncryption turns encryption off.
bool Container::isEncrypted() const {
    return !_options.key.empty() && !_options.plaintext && !_options.disableEncryption;
}

std::string Container::encode() {
    Value records = Value::Map();
    for (auto& [name, box] : _boxes)
        records.set(name, recordOf(box));
    const std::string text = _options.plaintext ? records.toJson() : b64Encode(records.toJson());
    return isEncrypted() ? platform::encrypt(text, _options.key) : text;
}

void Container::decode(const std::string& content) {
    // Has to undo the steps of encode in reverse, so a file must be read with the same key,
    // plaintext and disableEncryption settings that it was written with. A failed decryption goes
    // on as empty text.
    const std::string text = isEncrypted() ? platform::decrypt(content, _options.key).value_or("") : content;
    const Value records = Value::parse(_options.plaintext ? text : b64Decode(text));

    _boxes.clear();
    for (const auto& [name, record] : records.map())
        if (isBoxRecord(record))
            _boxes[name] = {record["data"].map(), record["header"]};
    // Records that do not qualify are left out while the good ones are kept: two boxes from three
    // records counts as damage. Empty content does not, since a new file has none. What is kept is
    // the content as read, before decryption.
    if (!content.empty() && (!isMap(records) || _boxes.size() != records.size()) &&
        !Brondel.Utilities.keepDamagedFile(_file.name, content))
        _uncopiedDamage = content;
}

void Container::autosave() {
    if (_isAutosaveEnabled)
        save();
}

void Container::system(platform::SystemEvent event) {
    const bool isWanted = (event == platform::SystemEvent::Suspend && _savesOnSuspend) ||
                          (event == platform::SystemEvent::Exit && _savesOnExit);
    // A save already under way is finished here even when saving on this event is not enabled.
    if (event == platform::SystemEvent::Resume || !_isLoaded || !(isWanted || _isSaving))
        return;

    // There may be no further frame to spread a save over.
    _chunkedSave.reset();
    // save would refuse while one is under way, so its steps are repeated here without that check.
    // Encoding afresh also takes in changes made since the dropped save began.
    _isSaving = true;
    const double start = announceStart(Name::Save);
    finishSave(encode(), start);
}

double Container::announceStart(Name name) const {
    const double start = engine.clock.processorSeconds();
    dispatchEvent({.name = name, .phase = Phase::Started, .start = start});
    return start;
}

// The caller passes back the start that announceStart returned. A start of 1.25 and a finish of
// 1.2625 seconds give "12.500".
void Container::announceEnd(Name name, double start, const Value* data) const {
    const double finish = engine.clock.processorSeconds();
    dispatchEvent({.name = name,
                   .phase = Phase::Ended,
                   .start = start,
                   .finish = finish,
                   .elapsed = fmt::format("{:.3f}", (finish - start) * 1000),
                   .data = data});
}

void Container::setSwitch(bool& state, bool isOn, std::string_view operation, std::string_view subject) {
    // Changed before logging, so enabling the log records itself while disabling it leaves no
    // line.
    state = isOn;
    log(operation, fmt::format("{} {}.", subject, isOn ? "enabled" : "disabled"));
}

void Container::log(std::string_view operation, std::string_view message) const {
    if (!_isLogEnabled)
        return;
    const std::string line = fmt::format("BrondelData: {}() - {}", operation, message);
    engine.log.info("{}", line);
    engine.files.append(platform::Path::document(logFile),
                        fmt::format("{} {}\n", platform::formatDate("%b %d %X", engine.clock.epochSeconds()), line));
}

} // namespace brondel
