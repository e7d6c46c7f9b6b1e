/*
 * A bucket that can be picked up only after the bubble gum has been used on it. gumPlaced records
 * the mending, and build() replays the same two helpers that the handlers call.
 */
#include "game/stages/stage2/cinema/Cinema.hpp"
#include "game/stages/stage2/temple/Temple.hpp"

namespace game::cinema {
namespace {

/// A popcorn bucket with a hole in it, which is worth taking once gum has mended it.
class Bucket final : public SeesTheKeypads<CloseUp> {
public:
    using SeesTheKeypads::SeesTheKeypads;

private:
    void build() override {
        showKeypadHatches();
        // The steps build on each other: gum is hidden, shown if placed, then hidden again with
        // the bucket if that is gone. Another order would leave gum without a bucket.
        hide({"gum"});
        if (isSet(gumPlaced))
            showMended();
        if (wasPickedUp("fixedPopcornBucket") || isSet(temple::pipeFilled))
            showTaken();

        onClick("bucket", [this] {
            if (!isSet(gumPlaced))
                return;
            showTaken();
            pickUp("fixedPopcornBucket");
        });
        onUse("bubbleGum", [this] {
            set(gumPlaced);
            useUp("bubbleGum");
            showMended();
            play("cinema-gumPlace");
        });
    }

    // Turns the bucket into something to pick up and empties its description, which suited the
    // broken one.
    void showMended() {
        show({"gum"});
        prop("bucket").setVerb("pickUp");
        prop("bucket").setDescription({});
    }

    void showTaken() { hide({"bucket", "bucketImage", "gum"}); }
};

} // namespace

void addBucket(ScriptRegistry& scripts) {
    scripts.add<Bucket>(stages::bucket, stages::main);
}

} // namespace game::cinema
