#pragma once

#include "game/scripts/CloseUp.hpp"

namespace game {

/// A prop that is not there once a flag is set, such as an item that has been used elsewhere.
struct GoneOnce {
    std::string_view prop;
    StageFlag flag;
};

/// A picture that is there only once a flag is set, such as something seen of another puzzle that has been solved.
struct ShownOnce {
    std::string_view prop;
    StageFlag flag;
};

/// What is heard on coming from a stage; with none named, from the view's parent.
struct EntryCue {
    std::string_view cue;
    std::string_view from = {};
};

/// A close-up with nothing to solve, which is told its few rules and needs no class of its own:
///
///     scripts.add<View>(stages::openBox, stages::main, GoneOnce{"key", mainDoorUnlocked}, EntryCue{"generic-paper"});
class View final : public CloseUp {
public:
    template <class... Rules>
    View(const Context& context, std::string_view parent, Rules... rules) : CloseUp(context, parent) {
        (add(rules), ...);
    }

private:
    void add(const GoneOnce& rule) { _gone.push_back(rule); }
    void add(const ShownOnce& rule) { _shown.push_back(rule); }
    void add(const EntryCue& rule) { _cues.push_back(rule); }

    void build() override {
        for (const auto& [id, flag] : _shown)
            showIf(isSet(flag), {id});
        for (const auto& [id, flag] : _gone)
            hideIf(isSet(flag), {id});
        for (const auto& [cue, from] : _cues)
            if (cameFrom(from.empty() ? parent() : from))
                play(cue);
    }

    std::vector<GoneOnce> _gone;
    std::vector<ShownOnce> _shown;
    std::vector<EntryCue> _cues;
};

} // namespace game
