#pragma once

#include "mivra/core/Manager.hpp"

namespace mivra {

/// The verbs of the action phrase.
class Verbs final : public Manager {
public:
    static constexpr std::string_view defaultVerb = "lookAt";

    explicit Verbs(const Context& context);

    /// A marked text with a "%s" for each name.
    std::string get(std::string_view verb) const;
    std::string getCursor(std::string_view verb) const { return _config[verb]["cursor"].text("default"); }

private:
    Value _config;
};

} // namespace mivra
