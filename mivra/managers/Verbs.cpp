/*
 * Gives a verb's phrase from the configuration or, where that holds no text, the translated verb
 * followed by one "%s".
 */
#include "mivra/managers/Verbs.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/managers/Language.hpp"

namespace mivra {

Verbs::Verbs(const Context& context) : Manager(context), _config(readConfig("verbs")) {}

std::string Verbs::get(std::string_view verb) const {
    const Value& text = _config[verb]["text"];
    return text.isText() ? text.text() : mivra.language->translate(verb) + " %s";
}

} // namespace mivra
