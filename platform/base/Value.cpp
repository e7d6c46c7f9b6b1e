/*
 * Implements a value that is absent, a flag, a number, text, a list or a map, and its way from and
 * to JSON. Reading feeds parser events to `Builder`, which nests containers on a stack of its own;
 * writing first builds a tree of the JSON library. Accessors do not fail on the wrong kind but
 * give a fallback or a shared empty value, while editing turns the value into the container it
 * needs.
 */
#include "platform/base/Value.hpp"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>

namespace platform {
namespace {

using Json = nlohmann::json;

// Lookups return references, so they need something lasting to refer to when there is nothing to
// find.
const Value absent;
const Value::List emptyList;
const Value::Map emptyMap;

/// Builds a value straight from the parser's events, refusing depths that would overflow the stack later.
class Builder {
public:
    Value result;

    // A null in a list keeps its place, but in a map it removes its key, as `set` does. On its own
    // it gives the same absent value as a failed parse.
    bool null() { return add({}); }
    bool boolean(bool flag) { return add(flag); }
    bool number_integer(Json::number_integer_t number) { return add(number); }
    bool number_unsigned(Json::number_unsigned_t number) { return add(number); }
    bool number_float(double number, const std::string&) { return add(number); }
    bool string(std::string& text) { return add(std::move(text)); }
    bool binary(Json::binary_t&) { return false; }
    bool start_object(std::size_t) { return open(Value::Map()); }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(Value::List()); }
    bool end_array() { return close(); }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) { return false; }
    // The name waits here until its value is complete. Containers nested in that value have
    // entries of their own, so they do not overwrite it.
    bool key(std::string& name) {
        _open.back().key = std::move(name);
        return true;
    }

private:
    static constexpr std::size_t maxDepth = 128;

    struct Container {
        Value value;
        std::string key;
    };

    // The 129th open container returns false, which stops the parser and makes the whole read
    // fail.
    bool open(Value container) {
        _open.push_back({std::move(container), {}});
        return _open.size() <= maxDepth;
    }

    bool close() {
        // Taken off the stack before it is added, so that `add` sees the parent on top. In [[1]]
        // the inner list goes into the outer one, and the outer one, with the stack then empty,
        // becomes the result.
        Value finished = std::move(_open.back().value);
        _open.pop_back();
        return add(std::move(finished));
    }

    bool add(Value value) {
        if (_open.empty())
            result = std::move(value);
        else if (Container& parent = _open.back(); parent.value.isMap())
            parent.value.set(parent.key, std::move(value));
        else
            parent.value.append(std::move(value));
        return true;
    }

    std::vector<Container> _open;
};

// If `isWhole` is false, the parser stops after the first value: {"a":1} followed by other text
// still gives the map. Otherwise the rest counts as an error. An error discards what was built so
// far.
Value read(std::string_view json, bool isWhole) {
    Builder builder;
    const bool isValid = Json::sax_parse(json, &builder, Json::input_format_t::json, isWhole);
    return isValid ? std::move(builder.result) : Value();
}

Json toJsonTree(const Value& value) {
    constexpr double largestExactWhole = 9007199254740992.0;

    if (value.isBool())
        return value.boolean();
    if (value.isText())
        return value.text();
    if (value.isNumber()) {
        const double number = value.number();
        // Whole numbers are written without a fraction, 3 rather than 3.0. The limit is tested
        // first, and it also keeps the cast to 64 bits in range. NaN and infinity fail the test
        // and are written as null.
        const bool isWhole = std::abs(number) <= largestExactWhole && number == std::floor(number);
        return isWhole ? Json(std::int64_t(number)) : Json(number);
    }
    Json tree = value.isMap() ? Json::object() : value.isList() ? Json::array() : Json();
    // At most one of these loops has anything to do, as `list` and `map` are empty for other
    // kinds. Absent elements are written as null to keep positions; absent members are left out.
    for (const Value& element : value.list())
        tree.push_back(toJsonTree(element));
    for (const auto& [key, member] : value.map())
        if (!member.isAbsent())
            tree[key] = toJsonTree(member);
    return tree;
}

} // namespace

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(const char* text) : _value(std::string(text)) {}
Value::Value(std::string text) : _value(std::move(text)) {}
Value::Value(std::string_view text) : _value(std::string(text)) {}
Value::Value(double number) : _value(number) {}
Value::Value(List list) : _value(std::move(list)) {}
Value::Value(Map map) : _value(std::move(map)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// Taking the argument by value makes `v = v["a"]` work: the copy exists before the old content
// goes.
Value& Value::operator=(Value other) noexcept {
    _value = std::move(other._value);
    return *this;
}

void Value::setBool(bool flag) {
    _value = flag;
}

Value Value::parse(std::string_view json) {
    return read(json, true);
}

Value Value::parsePrefix(std::string_view json) {
    return read(json, false);
}

std::string Value::toJson() const {
    // One line, with UTF-8 left unescaped. Invalid bytes are replaced, where the default would
    // throw.
    return toJsonTree(*this).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::string Value::toString() const {
    return isText() ? text() : toJson();
}

Value::operator bool() const {
    // Only false and an absent value count as false; 0, empty text and an empty list are true.
    return isBool() ? std::get<bool>(_value) : !isAbsent();
}

bool Value::boolean(bool fallback) const {
    return isAbsent() ? fallback : bool(*this);
}

double Value::number(double fallback) const {
    return isNumber() ? std::get<double>(_value) : fallback;
}

float Value::real(float fallback) const {
    return float(number(fallback));
}

int Value::integer(int fallback) const {
    using Limits = std::numeric_limits<int>;
    const double value = number(fallback);
    // The clamp comes before the cast, which is undefined out of range: 1e10 gives the largest
    // int, and 2.9 gives 2. NaN would pass through the clamp, hence its own test.
    return std::isnan(value) ? fallback : int(std::clamp<double>(value, Limits::min(), Limits::max()));
}

std::string Value::text(std::string_view fallback) const {
    return isText() ? std::get<std::string>(_value) : std::string(fallback);
}

std::optional<float> Value::optionalReal() const {
    return isNumber() ? std::optional(real()) : std::nullopt;
}

std::optional<std::string> Value::optionalText() const {
    return isText() ? std::optional(text()) : std::nullopt;
}

// The reference is good only while this value lives and keeps its list.
const Value::List& Value::list() const {
    return isList() ? std::get<List>(_value) : emptyList;
}

const Value::Map& Value::map() const {
    return isMap() ? std::get<Map>(_value) : emptyMap;
}

// A lone text counts as a list of one. Other kinds are skipped: ["a",1,"b"] gives a and b.
std::vector<std::string> Value::texts() const {
    if (isText())
        return {text()};
    std::vector<std::string> result;
    for (const Value& element : list())
        if (element.isText())
            result.push_back(element.text());
    return result;
}

std::size_t Value::size() const {
    return list().size() + map().size();
}

// A missing key gives the absent value, which can be asked in turn, so `v["a"]["b"]` needs no
// checks between.
const Value& Value::operator[](std::string_view key) const {
    const auto found = map().find(key);
    return found == map().end() ? absent : found->second;
}

const Value& Value::at(std::size_t position) const {
    return position < list().size() ? list()[position] : absent;
}

void Value::set(std::string_view key, Value value) {
    // Noted before the move, after which `value` can no longer tell. Removing from something that
    // is not a map still leaves an empty map, since `edit` has made it one.
    const bool isRemoval = value.isAbsent();
    edit(key) = std::move(value);
    if (isRemoval)
        std::get<Map>(_value).erase(std::string(key));
}

// Drops any content that is not a map. A new key starts out absent, for the caller to fill.
Value& Value::edit(std::string_view key) {
    Map& members = isMap() ? std::get<Map>(_value) : _value.emplace<Map>();
    const auto found = members.find(key);
    return found != members.end() ? found->second : members[std::string(key)];
}

// As with `edit`, content of another kind is lost: appending to a text leaves a list of one.
void Value::append(Value value) {
    List& elements = isList() ? std::get<List>(_value) : _value.emplace<List>();
    elements.push_back(std::move(value));
}

// An empty list equals an empty map, but neither equals an absent value.
bool Value::operator==(const Value& other) const {
    const auto isEmptyContainer = [](const Value& v) { return (v.isList() || v.isMap()) && v.size() == 0; };
    return _value == other._value || (isEmptyContainer(*this) && isEmptyContainer(other));
}

std::ostream& operator<<(std::ostream& stream, const Value& value) {
    return stream << value.toJson();
}

} // namespace platform
