#pragma once

#include "game/scripts/Script.hpp"

namespace game {

/// The page of the diary that lies in each location as the prop "book". Its entry in the stage's definition may give
/// a `fontSize` and an `offset` {x, y, rotation} for the writing.
class Diary final : public Script {
public:
    using Script::Script;

    void onPostBuild() override;
    void onUpdate(float) override;
    void onPropPress(Prop& prop, Point point) override;
    void onStageChange(std::string_view) override { close(); }
    bool onGoToPreviousStage() override;

private:
    void build() override;
    void open();
    void close();
    void write(std::string_view entry);
    platform::DisplayObject& addBackButtonImage(std::string_view look);

    Handle<Prop> _blocker;
    Owned<platform::Group> _page;
    Handle<platform::DisplayObject> _backButton;
    Handle<platform::DisplayObject> _pressedBackButton;
};

} // namespace game
