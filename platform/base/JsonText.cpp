/*
 * Goes back to the text of a JSON document for two things: the place and reason of an error, and
 * the written order of keys, which the parser's own objects lose by sorting them.
 */
#include "platform/base/JsonText.hpp"

#include <nlohmann/json.hpp>

namespace platform {

using Json = nlohmann::json;

JsonError whyNotJsonObject(std::string_view json) {
    try {
        const Json parsed = Json::parse(json);
        // The text is valid JSON but of the wrong kind: "[1]" gives "found an unusable array".
        return {1, std::string("found an unusable ") + parsed.type_name()};
    } catch (const Json::parse_error& error) {
        return {error.byte, error.what()};
    } catch (const Json::exception& error) {
        return {1, error.what()};
    }
}

std::vector<std::string> keysAsWritten(std::string_view json, std::string_view member) {
    std::vector<std::string> keys;
    bool isInMember = false;
    const auto note = [&](int depth, Json::parse_event_t event, const Json& token) {
        // Depth 1 is the outer object, depth 2 an object directly inside it. For "a",
        // {"a":{"z":1,"b":{"c":2}}} gives z and b; c is at depth 3.
        if (event == Json::parse_event_t::key && depth == 1)
            isInMember = token.get_ref<const std::string&>() == member;
        else if (event == Json::parse_event_t::key && depth == 2 && isInMember)
            keys.push_back(token.get<std::string>());
        return true;
    };
    // Damaged text yields no keys, not those noted before the error.
    return Json::parse(json, note, false).is_discarded() ? std::vector<std::string>() : keys;
}

} // namespace platform
