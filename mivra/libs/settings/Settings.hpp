#pragma once

#include "mivra/libs/Member.hpp"

#include <cstdint>
#include <unordered_map>

namespace brondel {

class Settings;

/// A key for a part that reads its setting in every frame: it is looked up again only once the settings have changed.
/// Keep it beside the settings it is read from, not in a static, since a restarted game has settings of its own.
class SettingKey {
public:
    explicit SettingKey(std::string key) : _key(std::move(key)) {}

    const std::string& name() const { return _key; }

private:
    friend class Settings;

    std::string _key;
    mutable const Settings* _source = nullptr;
    mutable std::uint64_t _generation = 0;
    mutable const Value* _value = nullptr;
};

/// The defaults of the resource "settings.ini", overlaid by the player's document of the same name.
///
///     if (Brondel.Settings.get("audioMuted")) ...
///     const float scale = Brondel.Settings.get("cursorScale").real(1);
///     const std::string mode = Brondel.Settings.get("windowMode").text("normal");
class Settings : Member {
public:
    using Member::Member;

    /// Reads both files. Each of the separator's characters parts a key from its value.
    void init(std::string separator = ":");

    /// Cheap enough for every frame. A default of false reads as absent, the player's false as false.
    const Value& get(std::string_view key) const;
    const Value& get(const SettingKey& key) const;
    bool is(std::string_view key, const Value& value) const { return get(key) == value; }
    void set(std::string_view key, Value value, bool noSave = false);
    /// Writes every setting in force, if anything has changed. False if that fails; the changes then stay unsaved.
    bool save();

    /// Reads the defaults again and drops all of the player's values.
    void reset() { resetAll(false); }
    void resetAll(bool noSave);
    /// Drops the player's values of these keys.
    void reset(const std::vector<std::string>& keys, bool noSave = false);

    /// Every setting in force, as JSON.
    std::string exportValues(bool asBase64 = false) const;
    /// Takes the members of a JSON map as the player's values, without saving or marking a change.
    bool importValues(std::string_view text, bool isBase64 = false);
    static bool canImport(std::string_view text, bool isBase64 = false);

private:
    struct Hash : std::hash<std::string_view> {
        using is_transparent = void;
    };
    using Table = std::unordered_map<std::string, Value, Hash, std::equal_to<>>;

    Table parse(std::string_view text) const;
    void readDefaults();
    Value merged() const;
    /// Whatever changes a table, or a value in one, moves this on, and so tells every `SettingKey` to look again.
    void touch() { ++_generation; }

    std::string _separator = ":";
    Table _default;
    Table _changed;
    bool _hasUnsavedChanges = false;
    std::uint64_t _generation = 1;
};

} // namespace brondel
