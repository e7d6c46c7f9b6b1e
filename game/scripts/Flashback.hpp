#pragma once

#include "game/scripts/Script.hpp"

namespace game {

/// A memory that flashes up the first time a stage is shown. Its entry in the stage's definition names the
/// `flashback`, and what follows it: a `caption`, else the description of a `prop`, or a `voice` cue.
class Flashback final : public Script {
public:
    using Script::Script;

    void onPostBuild() override;
    void onUpdate(float) override;
    void onDestroy() override;

private:
    std::string seenFlag() const { return "flashbackSeen" + params["flashback"].text(); }
    void start();
    void showPicture(int number);
    void flashScreen();
    void finish();
    void giveControlBack();
    void remark();

    /// The stage on which a flashback is pending or showing.
    Handle<mivra::Stage> _host;
    Handle<Prop> _blocker;
    Handle<Prop> _flash;
    Owned<platform::DisplayObject> _picture;
};

} // namespace game
