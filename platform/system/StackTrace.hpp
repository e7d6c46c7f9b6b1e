#pragma once

#include <string>

namespace platform {

/// The calls under way, innermost first, each as "<file>+<offset>" for `addr2line`.
///
/// Inside a `catch` it begins with the type of the exception. The calls between the `throw` and the `catch` have
/// ended by then and are not among the lines.
std::string describeStack();

} // namespace platform
