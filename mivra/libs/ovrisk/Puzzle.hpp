#pragma once

#include "mivra/libs/ovrisk/Utils.hpp"
#include "platform/audio/Mixer.hpp"
#include "platform/base/Value.hpp"
#include "platform/input/InputEvents.hpp"
#include "platform/time/Scheduler.hpp"

namespace platform {
class Engine;
}

namespace ovrisk {

/// A mini-puzzle, drawn in black around the origin. It gets one attempt: its first judgement is final.
class Puzzle : public platform::Group {
public:
    /// What a puzzle asks of the splash.
    struct Host {
        virtual void onPuzzleInteraction() = 0;
        virtual void startPuzzleHideTimer() = 0;
        virtual void onPuzzleClosed() = 0;

    protected:
        ~Host() = default;
    };

    struct Setup {
        platform::Engine& engine;
        Host& host;
        float shadowHeight;
        /// The puzzle's place in the list, counted from 1.
        int index;
    };

    /// Follows a touch that begins on one of the puzzle's pieces, wherever it then goes.
    void touch(const platform::TouchEvent& event);

    /// Either plays its sound, fades the puzzle and closes it.
    void onComplete();
    void onFail();

    /// The most rings, rows or columns that fit the screen.
    static constexpr int maxCount = 7;

protected:
    enum class Outline { Circle, Square };

    Puzzle(platform::Display& display, const Setup& setup);

    /// The points of these are in the puzzle's coordinates.
    virtual bool isOnPiece(Point point) const = 0;
    virtual void onTouchBegan(Point point) { onTouchMoved(point); }
    virtual void onTouchMoved(Point) {}
    virtual void onTouchEnded(Point) {}

    void judge(bool isSolved) { isSolved ? onComplete() : onFail(); }
    void playSelectSound();

    /// Each adds a shape with its shadow. A figure is filled unless it is given a stroke.
    platform::Group& addFigure(platform::Group& parent, Outline outline, float width, float strokeWidth = 0,
                               Point deeperShadow = {});
    platform::Group& addBar(platform::Group& parent, Size size, float rotation = 0);
    void createBorder(Size size);

    /// For reading entries, which may have been downloaded: each gives nothing for a value that does not fit.
    static std::optional<int> countFrom(const platform::Value& value, int max = maxCount);
    /// At least one number from 1 to `max`, and none twice.
    static std::optional<std::vector<int>> orderFrom(const platform::Value& list, int max);
    /// Exactly `count` angles, each a multiple of 90 from 0 to `max`.
    static std::optional<std::vector<int>> anglesFrom(const platform::Value& list, int count, int max);

    const Setup setup;

private:
    Point shadowOffset() const { return Point{0.25f, 0.5f} * setup.shadowHeight; }
    void finish(const platform::SoundHandle& sound);
    void close();

    platform::SoundHandle _onCompleteSound;
    platform::SoundHandle _onFailSound;
    platform::SoundHandle _onSelectSound;
    std::optional<int> _focusedTouch;
    bool _isJudged = false;
};

} // namespace ovrisk
