/*
 * Keeps each configured set of background cues looping while the current stage wants it, and stops
 * cues that no set wants any more. update() runs once a frame: it lists the sets that concern a
 * new stage, decides afresh for each of them, then starts, adjusts or stops cues in Brondel.Audio.
 * The same decision can be asked for by key or by cue with decide() and isCueWanted(), which look
 * the stage up by name instead of using the cached list.
 */
#include "mivra/audio/LoopingSounds.hpp"

#include "mivra/core/Core.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/audio/Audio.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/stage/Stage.hpp"
#include "mivra/theatre/Theatre.hpp"

#include <algorithm>

namespace mivra {

LoopingSounds::LoopingSounds(const Context& context, const Value& config) : Context(context) {
    for (const auto& [key, entry] : config.map()) {
        Set& set = _sets[key];
        set.cues = entry["sounds"].texts();
        for (const Value& stage : entry["stages"].list())
            set.volumesByStage[stage["name"].text()] = stage["volume"].real(1);
        set.isGlobal = entry["isGlobal"].boolean();
        if (set.isGlobal)
            set.globalVolume = entry["volume"].optionalReal();
        if (entry["disableFlag"])
            set.disableFlag = FlagReference::parse(entry["disableFlag"]);
    }
}

void LoopingSounds::update() {
    const Stage* stage = mivra.theatre->getCurrentStage();
    bool hasChanged = false;
    if (stage && (stage != _listedStage || stage->getName() != _listedStageName)) {
        listStage(*stage);
        hasChanged = true;
    }
    const bool isHeard = stage && !Brondel.Settings.get("debugTrailerModeEnabled");
    for (Active& active : _active) {
        // With no stage or in trailer mode each listed set is unwanted; where that is a change,
        // the full pass below stops its cues.
        const Audio::LoopDecision decision = isHeard ? decide(*active.set, active.stageVolume) : Audio::LoopDecision{};
        hasChanged |= decision.isWanted != active.decision.isWanted;
        active.decision = decision;
    }

    // A cue that no set wants can be playing only where a set has ceased to be wanted or a channel has taken a sound
    // since the last frame. Otherwise only the sets that are wanted have anything to do, and the many others are left
    // alone.
    if (hasChanged || _channelsRevision != Brondel.Audio.getChannelsRevision()) {
        auto active = _active.begin();
        for (const auto& [key, set] : _sets) {
            // `_active` follows the order of `_sets`, so one iterator keeps pace: with sets a, b,
            // c and a, c active, b meets the entry for c, gets the default decision and leaves the
            // iterator in place.
            const bool isActive = active != _active.end() && active->set == &set;
            const Audio::LoopDecision decision = isActive ? (active++)->decision : Audio::LoopDecision{};
            for (const std::string& cue : set.cues) {
                // Sets may share a cue, so a set that isn't wanted must ask whether another still
                // wants the cue before stopping it.
                if (decision.isWanted)
                    keepPlaying(cue, decision.volume);
                else if (Brondel.Audio.isPlaying(cue) && !isCueWanted(cue, {}))
                    Brondel.Audio.stop(cue);
            }
        }
    } else {
        for (const Active& active : _active)
            if (active.decision.isWanted)
                for (const std::string& cue : active.set->cues)
                    keepPlaying(cue, active.decision.volume);
    }
    // Read last, so that channels taken or freed by this very pass don't cause a full pass on the
    // next frame.
    _channelsRevision = Brondel.Audio.getChannelsRevision();
}

void LoopingSounds::keepPlaying(const std::string& cue, float factor) {
    brondel::Audio& audio = Brondel.Audio;
    if (audio.isMuted())
        return;
    std::optional<int> channel = audio.getChannel(cue);
    if (!channel) {
        audio.play(cue, {.loops = -1});
        channel = audio.getChannel(cue);
    }
    // Set again each frame, so a changed background volume is followed: 0.5 with a factor of 0.4
    // gives 0.2.
    const float volume = audio.getVolume(brondel::SoundType::Background).value_or(1) * factor;
    if (channel)
        audio.setVolume(volume, *channel);
}

Audio::LoopDecision LoopingSounds::decide(std::string_view key, std::string_view stageName) const {
    const auto found = _sets.find(key);
    return found == _sets.end() ? Audio::LoopDecision{} : decide(found->second, stageName);
}

bool LoopingSounds::isCueWanted(std::string_view cue, std::string_view stageName) const {
    return std::ranges::any_of(_sets, [&](const auto& entry) {
        const Set& set = entry.second;
        return std::ranges::count(set.cues, cue) > 0 && decide(set, stageName).isWanted;
    });
}

Audio::LoopDecision LoopingSounds::decide(const Set& set, std::string_view stageName) const {
    const Stage* stage = mivra.theatre->getCurrentStage();
    if (!stage || Brondel.Settings.get("debugTrailerModeEnabled"))
        return {};
    const auto listed = set.volumesByStage.find(stageName.empty() ? stage->getName() : stageName);
    return decide(set, listed != set.volumesByStage.end() ? std::optional(listed->second) : std::nullopt);
}

Audio::LoopDecision LoopingSounds::decide(const Set& set, std::optional<float> stageVolume) const {
    if (!stageVolume && !set.isGlobal)
        return {};
    // A global volume outranks the stage's own: 0.3 against 0.8 gives 0.3. Without it the stage's
    // 0.8 counts, and a global set that the stage doesn't list plays at 1.
    return {.isWanted = !set.disableFlag || !isSwitchedOff(*set.disableFlag),
            .volume = set.globalVolume.value_or(stageVolume.value_or(1))};
}

void LoopingSounds::listStage(const Stage& stage) {
    _listedStage = &stage;
    _listedStageName = stage.getName();
    _active.clear();
    for (const auto& [key, set] : _sets) {
        const auto listed = set.volumesByStage.find(_listedStageName);
        if (listed != set.volumesByStage.end())
            _active.push_back({&set, listed->second});
        else if (set.isGlobal)
            _active.push_back({&set, std::nullopt});
    }
}

// Needs a current stage when the flag names one; update() and decide() check for it first. An
// expected value is compared with an unset flag taken as false, so expecting false switches the
// set off until the flag gets another value.
bool LoopingSounds::isSwitchedOff(const FlagReference& flag) const {
    const Value state = flag.stage ? mivra.theatre->getCurrentStage()->getFlag(flag.name, *flag.stage) : Value();
    if (flag.value.isAbsent())
        return bool(state);
    return (state.isAbsent() ? Value(false) : state) == flag.value;
}

} // namespace mivra
