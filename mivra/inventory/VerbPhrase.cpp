/*
 * Fills a verb's translated template in a single pass from left to right, so inserted values are
 * never searched for placeholders themselves.
 */
#include "mivra/inventory/VerbPhrase.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/managers/Language.hpp"
#include "mivra/managers/Verbs.hpp"

namespace mivra {

std::string verbPhrase(const Context& context, std::string_view verb, const std::vector<std::string>& values) {
    const std::string pattern = context.mivra.language->translate(context.mivra.verbs->get(verb));
    std::string phrase;
    auto value = values.begin();
    for (std::string_view rest = pattern; !rest.empty();) {
        const bool isPlaceholder = rest.starts_with("%s");
        if (!isPlaceholder)
            phrase += rest.front();
        else if (value != values.end())
            phrase += *value++;
        // For "%%" the first sign was copied above and both are skipped here. A "%s" with no value
        // left adds nothing.
        rest.remove_prefix(isPlaceholder || rest.starts_with("%%") ? 2 : 1);
    }
    return phrase;
}

} // namespace mivra
