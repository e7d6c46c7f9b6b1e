#include "game/stages/stage4/court/Court.hpp"

namespace game::court {
namespace {

constexpr StageFlag shownDigits{stages::bench, "currentSequence"};
constexpr StageFlag sliderDirection{stages::bench, "slider{}Direction"};

constexpr std::string_view lidCue = "airport-briefcaseOpen";
constexpr int highestDigit = 9;

/// The digit, from 1 up, that a strip of the lock was left at.
int digitLeftAt(const Value& shown, int strip) {
    return std::clamp(shown.at(strip - 1).integer(highestDigit), 1, highestDigit);
}

class Bench final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        const Value shown = get(shownDigits);
        for (Prop* window : props("digit"))
            window->as<States>().setState(std::to_string(digitLeftAt(shown, window->index())));
        // The open case shows the code that opened it.
        hideIf(isSet(suitcaseUnlocked), {"digit"});
        showIf(isSet(suitcaseUnlocked), {"caseOpen"});
        hideIf(!isSet(suitcaseUnlocked) || wasPickedUp("courtDoorKey"), {"caseKey"});
        onClick("case", [this] {
            if (isSet(suitcaseUnlocked))
                play(lidCue);
            goTo(isSet(suitcaseUnlocked) ? stages::openCase : stages::caseLock);
        });
    }
};

/// The note lies beside the case's lid.
class PostIt final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override { showIf(isSet(suitcaseUnlocked), {"caseOpen"}); }
};

/// Six strips of digits behind a window. The sticky note, the graffiti and the scanner each give two.
class CaseLock final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    using Digits = std::array<int, 6>;

    static constexpr Digits answer{6, 9, 4, 3, 9, 2};
    static constexpr float digitHeight = 39;
    static constexpr double slideTime = 150;

    void build() override {
        _heightOfOne = prop("slider").visual().y;
        const Value shown = get(shownDigits);
        for (Prop* slider : props("slider")) {
            digitOf(*slider) = digitLeftAt(shown, slider->index());
            slider->visual().y = heightOf(digitOf(*slider));
            showHeading(*slider);
        }
        // The player may have left while the last strip was still sliding.
        judge();

        onClick("slider", [this](Prop& slider) {
            if (!isSet(suitcaseUnlocked) && !isMoving(slider))
                step(slider);
        });
    }

    void step(Prop& slider) {
        const FlagKey direction = sliderDirection(slider.index());
        const auto next = BouncingSlider{digitOf(slider), get(direction).integer(1)}.stepped(highestDigit);
        digitOf(slider) = next.position;
        set(shownDigits, Value::List(_digits.begin(), _digits.end()));
        set(direction, next.direction);
        showHeading(slider);
        tween(slider, {.time = slideTime, .y = heightOf(next.position), .onComplete = [this] {
                           play("generic-dialClick");
                           judge();
                       }});
    }

    /// A strip turns the same way at every press until it reaches an end, so the pointer says which way that is.
    void showHeading(Prop& slider) {
        const int heading = BouncingSlider{digitOf(slider), get(sliderDirection(slider.index())).integer(1)}
                                .stepped(highestDigit)
                                .direction;
        slider.setVerb(heading > 0 ? "turnUp" : "turnDown");
    }

    void judge() {
        if (isSet(suitcaseUnlocked) || _digits != answer)
            return;
        set(suitcaseUnlocked);
        after(revealDelay, [this] {
            play(lidCue);
            goTo(stages::openCase);
        });
    }

    int& digitOf(const Prop& slider) { return _digits.at(slider.index() - 1); }
    float heightOf(int digit) const { return _heightOfOne - digitHeight * float(digit - 1); }

    Digits _digits{};
    float _heightOfOne = 0;
};

class OpenCase final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override { hideIf(isSet(mainDoorUnlocked), {"key"}); }

    bool onGoToPreviousStage() override {
        play(lidCue);
        return false;
    }
};

} // namespace

void addSuitcase(ScriptRegistry& scripts) {
    scripts.add<Bench>(stages::bench, stages::main);
    scripts.add<PostIt>(stages::postIt, stages::bench);
    scripts.add<CaseLock>(stages::caseLock, stages::bench);
    scripts.add<OpenCase>(stages::openCase, stages::bench);
}

} // namespace game::court
