#pragma once

#include <string>
#include <string_view>

namespace platform {

enum class Directory { Resource, Documents, Temporary };

/// A file named relative to one of the three directories. A bare name is a resource.
struct Path {
    std::string name;
    Directory directory = Directory::Resource;

    Path() = default;
    Path(const char* name) : name(name) {}
    Path(std::string name, Directory directory = Directory::Resource) : name(std::move(name)), directory(directory) {}

    static Path document(std::string_view name) { return {std::string(name), Directory::Documents}; }
    static Path temporary(std::string_view name) { return {std::string(name), Directory::Temporary}; }

    bool operator==(const Path&) const = default;
};

} // namespace platform
