/*
 * Plays frame sequences by moving a progress count on at each step and showing the frame it lands
 * on as the rectangle's fill. The count runs over all loops; `advance` folds it into one run and
 * changes the fill only for a new frame. Clamping and indexing rely on the constructor, which
 * leaves no sequence without frames.
 */
#include "platform/display/Sprite.hpp"

#include "platform/display/DisplayServices.hpp"
#include "platform/time/Clock.hpp"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace platform {

Sprite::Sprite(Display& display, std::shared_ptr<const ImageSheet> sheet, std::vector<SpriteSequence> sequences)
    : Rect(display, {}),
      _sheet(sheet ? std::move(sheet) : std::make_shared<const ImageSheet>()),
      _sequences(std::move(sequences)),
      _steps(services().stepped.subscribe([this] { advance(); })) {
    if (_sequences.empty())
        _sequences.emplace_back();
    for (SpriteSequence& each : _sequences) {
        // An empty list becomes 1, 2, 3 up to the sheet's count. An empty sheet still gives frame
        // 1, which `show` then draws with size zero.
        if (each.frames.empty()) {
            each.frames.resize(std::max<std::size_t>(_sheet->frames.size(), 1));
            std::iota(each.frames.begin(), each.frames.end(), 1);
        }
    }
    show(1);
}

void Sprite::play() {
    if (_hasEnded)
        setFrame(1);
    _isPlaying = true;
}

void Sprite::setSequence(std::string_view name) {
    if (const auto named = std::ranges::find(_sequences, name, &SpriteSequence::name); named != _sequences.end())
        _current = std::size_t(named - _sequences.begin());
    pause();
    setFrame(1);
}

void Sprite::setFrame(int frame) {
    show(std::clamp(frame, 1, frameCount()));
    // Progress counts from 0 while frames count from 1. Loops already played are forgotten here.
    _progress = _frame - 1;
    _hasEnded = false;
}

void Sprite::onDestroy() {
    _steps.reset();
    Rect::onDestroy();
}

void Sprite::advance() {
    if (!_isPlaying)
        return;
    const int count = frameCount();
    // Bouncing over 4 frames has a period of 6, shown as 1 2 3 4 3 2. A single frame would give 0,
    // which `fmod` cannot divide by, hence the 1.
    const int period = sequence().bounces ? std::max(2 * count - 2, 1) : count;
    _progress += sequence().time > 0 ? frameMilliseconds * count / sequence().time : 1;

    // The sum of many steps may fall a hair short of a whole frame.
    const double reached = std::floor(_progress + 1e-6);
    _hasEnded = sequence().loopCount > 0 && reached >= double(period) * sequence().loopCount;
    _isPlaying = !_hasEnded;
    const int last = sequence().bounces ? 0 : count - 1;
    const int step = _hasEnded ? last : int(std::fmod(reached, period));
    // Steps beyond the last frame count back: with 4 frames bouncing, step 4 shows 1 + (6 - 4),
    // which is frame 3.
    if (const int next = 1 + (step < count ? step : period - step); next != _frame)
        show(next);
}

void Sprite::show(int frame) {
    _frame = frame;
    const int inSheet = sequence().frames[std::size_t(frame) - 1];
    // A size that the owner has set stays; otherwise it is that of each frame.
    const auto sizeOf = [&](int number) { return _sheet->boundsOf(number).value_or(Bounds{}).size(); };
    const auto* shown = std::get_if<SheetFrame>(&fill());
    if (!shown || size() == sizeOf(shown->frame))
        Rect::setSize(sizeOf(inSheet));
    setFill(SheetFrame{_sheet, inSheet});
}

} // namespace platform
