/*
 * Carries a changed setting over to the part of the game that it governs. applySetting picks the
 * handler from the start of the key or from its full name, and the handlers read the value back
 * from the settings, so it must be stored before the call. Keys that match nothing are ignored.
 * applyVolumes can also be called alone to bring the mixer in line.
 */
#include "mivra/frontend/screens/SettingEffects.hpp"

#include "mivra/audio/Audio.hpp"
#include "mivra/core/Core.hpp"
#include "mivra/frontend/Frontend.hpp"
#include "mivra/libs/Foundation.hpp"
#include "mivra/libs/audio/Audio.hpp"
#include "mivra/libs/colour/Colour.hpp"
#include "mivra/libs/cursor/Cursor.hpp"
#include "mivra/libs/settings/Settings.hpp"
#include "mivra/theatre/Theatre.hpp"
#include "mivra/ui/Overlays.hpp"

#include <algorithm>

namespace mivra::menu {

namespace {

using brondel::SoundType;

constexpr std::pair<std::string_view, SoundType> typeVolumes[] = {{"audioSfxVolume", SoundType::SFX},
                                                                  {"audioMusicVolume", SoundType::Music},
                                                                  {"audioVoiceVolume", SoundType::Voice},
                                                                  {"audioBackgroundVolume", SoundType::Background}};

void applyAudioSetting(const Context& context, std::string_view key) {
    Audio& audio = *context.mivra.audio;
    // The mixer offers only a toggle, so it is used just when the setting and the actual state
    // differ; applying the same value twice would otherwise reverse it. It also comes first, so
    // that the checks below see the new state.
    if (key == "audioMuted" && context.Brondel.Settings.get(key).boolean() != audio.isMuted())
        audio.toggleMute();
    if (key.ends_with("Volume") && !audio.isMuted())
        context.mivra.frontend->startAdjustingVolume();
    // After unmuting, this puts every volume back, including those changed while the sound was
    // off. If the sound is now muted, it does nothing.
    applyVolumes(context);
}

void applyCursorSetting(const Context& context, std::string_view key) {
    const brondel::Settings& settings = context.Brondel.Settings;
    brondel::Cursor& cursor = context.Brondel.Cursor;
    const Value& value = settings.get(key);
    if (key == "cursorDisabled") {
        value ? cursor.disable() : cursor.enable();
    } else if (key == "cursorScale") {
        cursor.setScale(value.real(1));
    } else if (key == "cursorHighlightColour") {
        // A value that cannot be read as a colour leaves the present highlight as it is.
        if (const auto colour = brondel::Colour::from(value))
            cursor.setHighlightColour(ui::inColourMode(context, *colour));
    } else if (key == "cursorHideWhenIdle" || key.starts_with("cursorIdle")) {
        // The three idle settings take effect together, so a change to one of them reads them all
        // again. "cursorHideWhenIdle" is named separately above because it does not begin with
        // "cursorIdle".
        if (settings.get("cursorHideWhenIdle"))
            cursor.enableIdleTimer(settings.get("cursorIdleTime").optionalReal(),
                                   settings.get("cursorIdleFadeOutTime").optionalReal());
        else
            cursor.disableIdleTimer();
        cursor.wakeUp();
    }
}

} // namespace

void applyVolumes(const Context& context) {
    if (context.mivra.audio->isMuted())
        return;
    brondel::Foundation& Brondel = context.Brondel;
    // A missing volume counts as 1, which is full. The master volume is set last, without a sound
    // type.
    for (const auto& [key, type] : typeVolumes)
        Brondel.Audio.setVolume(Brondel.Settings.get(key).real(1), type);
    Brondel.Audio.setVolume(Brondel.Settings.get("audioMasterVolume").real(1));
}

void applySetting(const Context& context, std::string_view key) {
    Core& mivra = context.mivra;
    // The prefixes are tested first, so a new key that starts with "audio" or "cursor" never
    // reaches the full names below and has to be handled in its own function.
    if (key.starts_with("audio"))
        applyAudioSetting(context, key);
    else if (key.starts_with("cursor"))
        applyCursorSetting(context, key);
    else if (std::ranges::count(colourModeSettings, key) || key == "graphicsSepiaModeLevel" ||
             key == "graphicsRetroModeLevel")
        mivra.refreshModeFilter();
    else if (key == "playerMarkerEnabled")
        mivra.theatre->reloadCurrentStage();
    else if (key == "graphicsClearTextureCacheOnStartup" && context.Brondel.Settings.get(key))
        mivra.theatre->clearTextureCache();
}

} // namespace mivra::menu
