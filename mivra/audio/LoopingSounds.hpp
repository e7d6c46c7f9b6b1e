#pragma once

#include "mivra/audio/Audio.hpp"
#include "mivra/flags/FlagReference.hpp"

namespace mivra {

/// Sets of background sounds that loop in certain stages, until a stage flag switches them off.
class LoopingSounds : Context {
public:
    LoopingSounds(const Context& context, const Value& config);

    void update();
    Audio::LoopDecision decide(std::string_view key, std::string_view stageName) const;
    bool isCueWanted(std::string_view cue, std::string_view stageName) const;

private:
    struct Set {
        std::vector<std::string> cues;
        std::map<std::string, float, std::less<>> volumesByStage;
        bool isGlobal = false;
        std::optional<float> globalVolume;
        std::optional<FlagReference> disableFlag;
    };

    Audio::LoopDecision decide(const Set& set, std::string_view stageName) const;
    bool isSwitchedOff(const FlagReference& flag) const;
    void keepPlaying(const std::string& cue, float factor);

    std::map<std::string, Set, std::less<>> _sets;
};

} // namespace mivra
