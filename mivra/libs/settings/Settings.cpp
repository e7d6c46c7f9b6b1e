/*
 * Keeps two tables, the defaults and the player's changes, and answers a lookup from the changes
 * first. The tables are filled from text with one setting a line, and save() writes both back
 * merged into one document. A SettingKey caches a pointer into these tables, so the generation
 * must move on with each alteration, or the key would go on reading a stale or destroyed value.
 */
#include "mivra/libs/settings/Settings.hpp"

#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "platform/base/Codec.hpp"

namespace brondel {
namespace {

constexpr std::string_view fileName = "settings.ini";

// get() returns a reference, so a missing key needs an absent value that outlives the call.
const Value nothing;

/// The ending of the default keys that are meant for this platform; empty where there are none.
std::string_view variantSuffixOf(std::string_view platform) {
    if (platform == Device::OSX || platform == Device::Windows || platform == Device::Web)
        return "--desktop";
    if (platform == Device::IOS || platform == Device::Android)
        return "--mobile";
    return platform == Device::Switch ? "--switch" : "";
}

/// A text never keeps a comma, and one that spells a boolean or a number becomes that.
Value parseValue(const std::string& written) {
    Value value = Value::parsePrefix(written);
    if (!value.isAbsent() && !value.isText())
        return value;

    // This is the text from inside the JSON quotes or, if nothing could be parsed, the raw
    // writing. The line end `fast,` thus becomes "fast", and `"true",` becomes the boolean true.
    std::string text = value.text(written);
    std::erase(text, ',');
    if (text == "true" || text == "false")
        return text == "true";
    const std::optional<double> number = Utilities::toNumber(text);
    return number ? Value(*number) : Value(text);
}

Value decodeExport(std::string_view text, bool isBase64) {
    return isBase64 ? Value::parse(platform::base64Decode(text)) : Value::parse(text);
}

} // namespace

void Settings::init(std::string separator) {
    // The separator must be in place before either file is read, because parse() splits by it.
    _separator = std::move(separator);
    readDefaults();
    _changed = parse(Brondel.Utilities.readInFile(fileName, platform::Directory::Documents).value_or(""));
    _hasUnsavedChanges = false;
    touch();
}

const Value& Settings::get(std::string_view key) const {
    if (const Value* own = lookUp(_changed, key))
        return *own;
    const Value* preset = lookUp(_default, key);
    return preset && *preset ? *preset : nothing;
}

const Value& Settings::get(const SettingKey& key) const {
    // A key misses its cache on first use, when used with another Settings object, and after any
    // touch(). Otherwise the stored pointer is returned without hashing the key. It may also point
    // to the shared absent value, so unknown keys are cached too.
    if (key._source != this || key._generation != _generation) {
        key._value = &get(key._key);
        key._source = this;
        key._generation = _generation;
    }
    return *key._value;
}

void Settings::set(std::string_view key, Value value, bool noSave) {
    touch();
    const Value* own = lookUp(_changed, key);
    // The comparison is with the player's own value, not with the default. Setting a key to 1 when
    // only its default is 1 therefore still counts as a change.
    if (value != (own ? *own : nothing))
        _hasUnsavedChanges = true;
    // An absent value removes the player's entry, which lets the default show through again.
    if (value.isAbsent())
        _changed.erase(std::string(key));
    else
        _changed[std::string(key)] = std::move(value);
    if (!noSave)
        save();
}

bool Settings::save() {
    if (!_hasUnsavedChanges)
        return true;
    // The defaults are written as well, so the next init() reads them back as the player's values.
    const Value settings = merged();
    std::string text;
    for (const auto& [key, value] : settings.map())
        text += key + _separator + value.toJson() + ",\n";
    // After a failed write the flag stays set, so the next save() tries again.
    _hasUnsavedChanges = !Brondel.Utilities.writeOutFile(text, fileName);
    return !_hasUnsavedChanges;
}

void Settings::resetAll(bool noSave) {
    readDefaults();
    _changed.clear();
    // With no keys to erase, this only moves the generation, marks the change and saves if wanted.
    reset({}, noSave);
}

void Settings::reset(const std::vector<std::string>& keys, bool noSave) {
    touch();
    for (const std::string& key : keys)
        _changed.erase(key);
    _hasUnsavedChanges = true;
    if (!noSave)
        save();
}

std::string Settings::exportValues(bool asBase64) const {
    const std::string json = merged().toJson();
    return asBase64 ? platform::base64Encode(json) : json;
}

bool Settings::importValues(std::string_view text, bool isBase64) {
    if (!canImport(text, isBase64))
        return false;
    const Value values = decodeExport(text, isBase64);
    touch();
    // Keys that the text does not name keep their present values.
    for (const auto& [key, value] : values.map())
        _changed[key] = value;
    return true;
}

bool Settings::canImport(std::string_view text, bool isBase64) {
    const Value values = decodeExport(text, isBase64);
    return values.isMap() || values == Value::Map();
}

Settings::Table Settings::parse(std::string_view text) const {
    Table table;
    // Lines that do not split into exactly two parts are skipped. Of two lines with the same key,
    // the later wins.
    for (const std::string& line : Utilities::splitString(text, "\n"))
        if (const std::vector<std::string> parts = Utilities::splitString(line, _separator); parts.size() == 2)
            table[parts[0]] = parseValue(parts[1]);
    return table;
}

void Settings::readDefaults() {
    const Table written = parse(Brondel.Utilities.readInFile(fileName).value_or(""));
    touch();
    _default = written;
    const std::string_view suffix = variantSuffixOf(Brondel.Device.getPlatform());
    // The loop runs over the copy because adding to a table while walking it could invalidate the
    // iterator. On a desktop, "scale--desktop" replaces the value of "scale", and the suffixed key
    // stays in the table too.
    for (const auto& [key, value] : written)
        if (!suffix.empty() && key.ends_with(suffix))
            _default[key.substr(0, key.size() - suffix.size())] = value;
}

Value Settings::merged() const {
    Value::Map all(_changed.begin(), _changed.end());
    // insert() leaves existing keys alone, so the player's values win over the defaults.
    all.insert(_default.begin(), _default.end());
    return all;
}

} // namespace brondel
