#pragma once

#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"

#include <utility>

namespace game::cinema {

/// A stage within earshot of the televisions. Their sound lasts until the stage is left.
template <class Base>
class WithTvSound : public Base {
public:
    using Base::Base;

    void onStageChange(std::string_view stageID) override {
        if (stageID.empty())
            stopTvSound();
    }
    void onDestroy() override { stopTvSound(); }

protected:
    void playTvSound(float volume) {
        _isPlaying = true;
        this->mivra.audio->play(cue, {.volume = volume, .loops = -1});
    }

private:
    static constexpr std::string_view cue = "tv";

    /// Only once, since by the time this stage is destroyed the next may be playing the same cue.
    void stopTvSound() {
        if (std::exchange(_isPlaying, false))
            this->mivra.audio->stop(cue);
    }

    bool _isPlaying = false;
};

} // namespace game::cinema
