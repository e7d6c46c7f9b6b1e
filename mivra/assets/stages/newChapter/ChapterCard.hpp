#pragma once

#include "mivra/stage/StageScript.hpp"

#include <array>

namespace mivra {

/// The title card of a chapter: a title, a quote and its author fade in, hold and fade out, and the game goes on to
/// the stage after the chapter. The player's tools are kept away meanwhile.
class ChapterCard final : public StageScript {
public:
    using StageScript::StageScript;

    void onStageLoad() override;
    void onUpdate(float dt) override;
    void onDestroy() override;

private:
    void putToolsAway();
    void layOutTexts(int chapter);
    void fadeIn();
    void fadeOut();
    void finish();
    void setShowing(bool isShowing);
    double timing(std::string_view key) const;

    /// The title, the quote and the author.
    std::array<Handle<Prop>, 3> _lines;
    std::string _nextStage;
    double _holdTime = 0;
    bool _isShowing = false;
};

} // namespace mivra
