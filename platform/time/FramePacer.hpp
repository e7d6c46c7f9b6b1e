#pragma once

namespace platform {

/// When the main loop wakes, and how many frames of logic it steps each time: sixty a second, always. While the
/// picture stands still the loop may sleep through a few frames and step them at once, which saves most of the wakes
/// of a game that waits for the player; input ends such a sleep early.
class FramePacer {
public:
    /// After a longer stall than this, the lost frames stay lost.
    static constexpr int maxCatchUpSteps = 4;
    /// Frames without a change of picture before the wakes are spaced out, so that slow animations keep their rhythm.
    static constexpr int stillFramesBeforeResting = 30;
    /// Then one wake steps this many frames.
    static constexpr int framesPerRestingWake = 3;
    static_assert(framesPerRestingWake <= maxCatchUpSteps);

    explicit FramePacer(double now) : _due(now) {}

    /// The frames to step now, in milliseconds of the clock.
    int takeDueSteps(double now);
    /// Says whether the frame was drawn after the steps just taken.
    void finishWake(bool hasDrawn);

    /// The next frame is due then; no wake need come earlier.
    double nextStep() const { return _due; }
    /// The wake may wait this long for input, at most; as late as `nextStep` while the picture changes.
    double latestWake() const;

private:
    double _due;
    int _stepsTaken = 0;
    int _stillFrames = 0;
};

} // namespace platform
