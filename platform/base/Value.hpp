#pragma once

#include <concepts>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace platform {

/// Anything that JSON can hold, or nothing: flags, settings, definitions and free properties.
///
/// Reading never fails. A missing key, or a value of another type, gives the fallback, so that
/// `config["icon"]["size"].real(32)` is safe on any input. `[]` and `{}` both read as empty.
class Value {
public:
    using List = std::vector<Value>;
    using Map = std::map<std::string, Value, std::less<>>;

    Value();
    Value(std::nullptr_t);
    Value(const char* text);
    Value(std::string text);
    Value(std::string_view text);
    Value(double number);
    Value(List list);
    Value(Map map);
    template <std::same_as<bool> Bool>
    Value(Bool flag) : Value() {
        setBool(flag);
    }
    template <std::integral Whole>
    requires(!std::same_as<Whole, bool>) Value(Whole number) : Value(double(number)) {}

    Value(const Value&);
    Value(Value&&) noexcept;
    Value& operator=(Value) noexcept;
    ~Value();

    template <class Range>
    static Value listOf(const Range& range) {
        return List(range.begin(), range.end());
    }

    /// Absent for text that is not JSON, or is nested unreasonably deep.
    static Value parse(std::string_view json);
    /// Reads one value from the start of the text and ignores what follows it.
    static Value parsePrefix(std::string_view json);
    /// Compact, with sorted keys and whole numbers written without ".0".
    std::string toJson() const;
    /// Text as it stands, and anything else as JSON.
    std::string toString() const;

    bool isAbsent() const { return _value.index() == 0; }
    bool isBool() const { return _value.index() == 1; }
    bool isNumber() const { return _value.index() == 2; }
    bool isText() const { return _value.index() == 3; }
    bool isList() const { return _value.index() == 4; }
    bool isMap() const { return _value.index() == 5; }

    /// Set means neither absent nor false; 0 and "" are set.
    explicit operator bool() const;
    /// Whether the value is set, or the fallback when it is absent.
    bool boolean(bool fallback = false) const;
    double number(double fallback = 0) const;
    float real(float fallback = 0) const;
    /// Truncated, and clamped to the range of `int`.
    int integer(int fallback = 0) const;
    std::string text(std::string_view fallback = {}) const;
    std::optional<float> optionalReal() const;
    std::optional<std::string> optionalText() const;
    const List& list() const;
    const Map& map() const;
    /// The texts of a list, or a lone text as a list of one.
    std::vector<std::string> texts() const;

    /// The number of elements or members.
    std::size_t size() const;
    const Value& operator[](std::string_view key) const;
    /// The element at a position counted from 0.
    const Value& at(std::size_t position) const;

    /// Makes this a map if it is not one. An absent value removes the key.
    void set(std::string_view key, Value value);
    /// The member to change in place, made if it is missing.
    Value& edit(std::string_view key);
    /// Makes this a list if it is not one.
    void append(Value value);

    bool operator==(const Value& other) const;
    friend std::ostream& operator<<(std::ostream& stream, const Value& value);

private:
    void setBool(bool flag);

    std::variant<std::monostate, bool, double, std::string, List, Map> _value;
};

} // namespace platform
