/*
 * A keypad that checks typed digits against two accepted codes, and the open till behind it. Key
 * presses go through press(), which drops bounces, edits _entry and calls judge() once the readout
 * is full. A right entry sets tillUnlocked and reveals the open till; a wrong one is cleared after
 * a delay. The unfinished entry lives only in the Till object, while the unlocking is a flag.
 */
#include "game/stages/stage2/arcade/Arcade.hpp"

#include <map>

namespace game::arcade {
namespace {

/// Four digits: one point more than the best score on the green sign.
class Till final : public CloseUp {
public:
    using CloseUp::CloseUp;

    // The frame count is the clock by which press() recognises a bounce.
    void onUpdate(float) override { ++_frame; }

private:
    static constexpr std::array codes{"7716", "7022"};
    /// A key that comes down again within this many frames has only bounced.
    static constexpr int bounceFrames = 5;

    void build() override {
        showIf(isSet(pendrowUnlocked), {"hatchOpen"});
        // Its edge shows at the top, until the key is taken.
        showIf(isSet(pendrowUnlocked) && !wasPickedUp("arcadeDoorKey"), {"hatchKey"});
        showEntry();
        onPress("button", [this](Prop& key) {
            light(key, false);
            press(key["value"].text());
        });
        onClick("button", [](Prop& key) { light(key); });
    }

    // Times are kept per key, so two different keys may follow each other at once. After a press
    // at frame 100, the same key is ignored at 104 and counts again at 105. An ignored press does
    // not renew the time.
    void press(const std::string& key) {
        if (const auto last = _pressedAt.find(key); last != _pressedAt.end() && _frame - last->second < bounceFrames)
            return;
        _pressedAt[key] = _frame;
        // A full entry takes no more keys, not even cancel, until judge() has cleared it. This
        // also keeps a second judgement from being scheduled during the delay.
        if (isSet(tillUnlocked) || isFull())
            return;

        // Keys other than cancel and erase add their own text. Erasing skips an empty entry, since
        // pop_back() on an empty string is undefined.
        if (key == "cancel")
            _entry.clear();
        else if (key != "erase")
            _entry += key;
        else if (!_entry.empty())
            _entry.pop_back();
        play("generic-buttonOut");
        showEntry();
        if (isFull())
            judge();
    }

    void judge() {
        if (std::ranges::count(codes, _entry)) {
            set(tillUnlocked);
            // No cue is wanted because OpenTill plays its own sound when entered from the till.
            return revealStage(stages::openTill, noCue);
        }
        after(revealDelay, [this] {
            play("generic-accessDenied");
            _entry.clear();
            showEntry();
        });
    }

    /// The digits are listed from right to left.
    void showEntry() const {
        // Reversing the cells puts the first typed digit on the left. Frames count from 1, so '0'
        // gives 1 and '7' gives 8.
        auto cells = props("digit");
        std::ranges::reverse(cells);
        Value::List frames;
        for (const char digit : _entry)
            frames.push_back(digit - '0' + 1);
        showReadout(cells, frames);
    }

    // The number of digit props sets the length of an entry, so it must equal the length of the
    // codes or none could match.
    bool isFull() const { return _entry.size() >= props("digit").size(); }

    std::string _entry;
    std::int64_t _frame = 0;
    std::map<std::string, std::int64_t> _pressedAt;
};

class OpenTill final : public CloseUp {
public:
    using CloseUp::CloseUp;

private:
    void build() override {
        // The drawer is heard only on arrival from the room or the keypad, not on return from
        // another stage.
        if (cameFrom(stages::main) || cameFrom(stages::till))
            playOneOf("arcade-tillOpen", 4);
        // coinsReleased is set by the change machine when it takes the note.
        hideIf(isSet(coinsReleased), {"note"});
        showIf(isSet(pendrowUnlocked), {"hatchOpen"});
    }
};

} // namespace

void addTill(ScriptRegistry& scripts) {
    scripts.add<Till>(stages::till, stages::main);
    scripts.add<OpenTill>(stages::openTill, stages::main);
}

} // namespace game::arcade
