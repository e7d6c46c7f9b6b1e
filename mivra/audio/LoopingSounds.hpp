#pragma once

#include "mivra/audio/Audio.hpp"
#include "mivra/flags/FlagReference.hpp"

namespace mivra {

class Stage;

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

    /// A set that the stage last seen lists, or every stage does.
    struct Active {
        const Set* set;
        std::optional<float> stageVolume;
        Audio::LoopDecision decision = {};
    };

    Audio::LoopDecision decide(const Set& set, std::string_view stageName) const;
    /// `stageVolume` is the set's entry for the current stage, if it lists it.
    Audio::LoopDecision decide(const Set& set, std::optional<float> stageVolume) const;
    void listStage(const Stage& stage);
    bool isSwitchedOff(const FlagReference& flag) const;
    void keepPlaying(const std::string& cue, float factor);

    std::map<std::string, Set, std::less<>> _sets;
    /// In the order of `_sets`, found again only when the stage changes, so that a frame in the same stage looks up no
    /// names. The name tells a new stage that takes the place of the old one.
    std::vector<Active> _active;
    const Stage* _listedStage = nullptr;
    std::string _listedStageName;
    /// The audio member's channels as the last frame left them; nothing before the first.
    std::optional<unsigned> _channelsRevision;
};

} // namespace mivra
