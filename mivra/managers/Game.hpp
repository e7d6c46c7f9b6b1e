#pragma once

#include "mivra/core/Manager.hpp"

namespace mivra {

/// What the game is called.
class Game final : public Manager {
public:
    explicit Game(const Context& context) : Manager(context), _config(readConfig("game")) {}

    /// A marked text.
    std::string getName() const { return _config["name"].text("|Ostravel|"); }
    std::optional<std::string> getNickname() const { return _config["nickname"].optionalText(); }

private:
    Value _config;
};

} // namespace mivra
