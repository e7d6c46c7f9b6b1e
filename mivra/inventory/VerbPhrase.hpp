#pragma once

#include "mivra/Context.hpp"

namespace mivra {

/// The verb's translated template, in which each "%s" takes the next value and "%%" is a percent sign. Any other
/// "%" is plain text, so no template can do harm.
std::string verbPhrase(const Context& context, std::string_view verb, const std::vector<std::string>& values);

} // namespace mivra
