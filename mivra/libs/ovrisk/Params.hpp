#pragma once

#include "platform/base/Geometry.hpp"
#include "platform/base/Value.hpp"

namespace ovrisk {

/// The resource that an asset of the library stands for.
inline std::string assetPath(std::string_view name) {
    return "mivra/libs/ovrisk/" + std::string(name);
}

/// What "ovrisk.cfg" can say. Times are in milliseconds.
struct Params {
    static Params from(const platform::Value& config);

    /// Before the show, and again after the hiding.
    double delay = 0;
    /// For how long the whole splash stands.
    double duration = 1000;
    bool animated = true;
    float shadowHeight = 1;
    /// Where a newer list of puzzles can be had; empty for nowhere.
    std::string puzzleURL;

    struct Text {
        std::string title = "TARROWBY";
        std::vector<std::string> subtitle = {"G", "A", "M", "E", "S"};
        float subtitleGap = 20;
        float fontSize = 60;
        /// Below "mivra/libs/" when they begin with "ovrisk/", and otherwise any resource.
        std::string primaryFont = "ovrisk/fonts/Hacked-KerX.ttf";
        std::string secondaryFont = "ovrisk/fonts/Oswald-Regular.ttf";
        bool central = false;
        bool hidden = false;
    } text;

    struct Colours {
        platform::Colour primary = {0, 0, 0};
        /// Of the shadows.
        platform::Colour secondary = {1, 0, 0, 0.35f};
        platform::Colour backCentre = {1, 163 / 255.0f, 0};
        platform::Colour backEdge = {1, 171 / 255.0f, 23 / 255.0f};
    } colours;

    struct Logo {
        float size = 150;
        bool startsFixed = false;
        /// Whether it jitters, and may have its jingle.
        bool tarrowbyy = true;
        bool central = false;
        bool hidden = false;
    } logo;

    struct Screenshot {
        bool enabled = false;
        double delay = 0;
    } screenshot;

    struct Sound {
        bool enabled = true;
    } sound;

    struct Puzzle {
        bool enabled = true;
        double idleTimer = 2000;
    } puzzle;
};

} // namespace ovrisk
