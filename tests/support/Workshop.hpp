#pragma once

#include "tests/support/HeadlessGame.hpp"

namespace test {

/// A game in the fixture "workshop": a gong that takes the mallet and gives it back, a door that uses up the key,
/// and a nameless rug. Its close-up "workshop-bench" is empty.
class Workshop : public HeadlessGame {
public:
    using Log = std::vector<std::string>;

    explicit Workshop(GameOptions options = {}) : Workshop(std::move(options), std::make_shared<Log>()) {}

    /// What the stage has heard since the last call: "use mallet on gong", "release door".
    Log takeLog() { return std::exchange(*_log, {}); }

    mivra::Inventory& inventory() { return *mivra().inventory; }
    /// Picks the items up silently, and opens the bar.
    void carry(const std::vector<std::string>& itemIDs);
    Point iconPoint(std::string_view itemID);
    Point propPoint(std::string_view id);
    Point buttonPoint(std::string_view name);

private:
    Workshop(GameOptions options, std::shared_ptr<Log> log);

    std::shared_ptr<Log> _log;
};

} // namespace test
