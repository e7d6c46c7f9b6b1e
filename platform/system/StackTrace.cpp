/*
 * Describes the current stack as text, led by the type of the exception being handled, if there is
 * one. Addresses are written relative to their module, so they stay the same wherever it is
 * loaded.
 */
#include "platform/system/StackTrace.hpp"

#include <fmt/core.h>

#include <cxxabi.h>
#include <dlfcn.h>
#include <execinfo.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <span>

namespace platform {
namespace {

// Deeper stacks lose their outermost calls.
constexpr std::size_t maxDepth = 48;

std::string readableName(const std::type_info& type) {
    // The demangled name is allocated with `malloc`, hence `std::free`. It is null on failure, and
    // then the raw name is used.
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                      std::free);
    return name ? name.get() : type.name();
}

/// Without the file's folder, which may hold the player's name.
std::string describeCall(const void* address) {
    Dl_info module{};
    // An address that belongs to no known module is printed as it is.
    if (dladdr(address, &module) == 0 || !module.dli_fname)
        return fmt::format("{}", address);
    return fmt::format("{}+{:#x}", std::filesystem::path(module.dli_fname).filename().string(),
                       static_cast<const char*>(address) - static_cast<const char*>(module.dli_fbase));
}

} // namespace

std::string describeStack() {
    std::string text;
    // Null outside a `catch`, which leaves out the heading.
    if (const std::type_info* thrown = abi::__cxa_current_exception_type())
        text = fmt::format("{}, caught at:\n", readableName(*thrown));

    std::array<void*, maxDepth> addresses{};
    const int depth = backtrace(addresses.data(), int(addresses.size()));
    for (const void* address : std::span(addresses.data(), std::size_t(depth)))
        text += fmt::format("\t{}\n", describeCall(address));
    return text;
}

} // namespace platform
