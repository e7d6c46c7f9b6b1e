/*
 * Fetches a list of promotions, picks the first one this game has not shown yet, and puts its
 * picture on an overlay that leads to a store. The configuration and the set of shown keys live
 * side by side: refreshConfig replaces the first, while present adds to the second and saves it.
 * show creates the overlay at once but fills it only when the picture has arrived, so hide may
 * come in between. One _fade task serves both directions, and starting to hide drops a fade-in.
 */
#include "mivra/libs/promo/Promo.hpp"

#include "mivra/libs/device/Device.hpp"
#include "mivra/libs/promo/PromoOverlay.hpp"
#include "mivra/libs/utilities/Utilities.hpp"
#include "platform/base/Codec.hpp"
#include "platform/base/JsonText.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Files.hpp"
#include "platform/net/Http.hpp"
#include "platform/system/Window.hpp"

namespace brondel {
namespace {

using platform::HttpResponse;
using platform::Path;
using platform::TweenParams;

constexpr std::string_view configFile = "brondelPromo.config";
constexpr std::string_view shownFile = "brondel.brondelPromo";
constexpr float fadedAlpha = 0.01f;

bool isBareFileName(std::string_view name) {
    // The character is taken as unsigned so that bytes above 127, as in UTF-8 names, do not turn
    // negative and count as control characters.
    const auto isUnsafe = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\' || c == ':'; };
    // The name becomes a file name in the temporary directory, so it must not hold a path:
    // "banner.png" passes, "../banner.png" and an empty name do not.
    return !name.empty() && !name.starts_with('.') && std::ranges::none_of(name, isUnsafe);
}

} // namespace

void Promo::init(PromoOptions options) {
    _shown = Brondel.Utilities.decodeJsonFile(shownFile, platform::Directory::Documents);
    _id = std::move(options.id);
    _url = std::move(options.url);
    _store = detectStore();
    if (options.disabled)
        disable();
    if (!_id.empty())
        refreshConfig();
}

void Promo::update(float) {
    // Repeated at every update, so that objects added to the display later do not cover the
    // overlay.
    if (_overlay)
        _overlay->toFront();
}

void Promo::refreshConfig() {
    if (_url.empty() || Brondel.Device.isNintendoSwitch())
        return;
    const auto onAnswer = [this](const HttpResponse& answer) {
        if (answer.isError())
            return engine.log.warning("Network error - download failed: {}", answer.error);
        Value config = Value::parse(answer.body);
        // An answer that is no map leaves the earlier configuration and its order in place.
        // Otherwise both are replaced together, as nextPromotion looks the keys of one up in the
        // other.
        if (!config.isMap()) {
            const platform::JsonError error = platform::whyNotJsonObject(answer.body);
            return engine.log.warning("Decode failed at {}: {}", error.position, error.message);
        }
        _config = std::move(config);
        _order = platform::keysAsWritten(answer.body, "promotions");
    };
    engine.http.request({.url = _url + "/config.json", .saveAs = Path::document(configFile)}, onAnswer);
}

void Promo::show(std::optional<TweenParams> fade, bool noFade) {
    const std::optional<std::string> key = _overlay || _isDisabled ? std::nullopt : nextPromotion();
    if (!key)
        return;
    engine.log.info("show {}", *key);
    // Created before the download, so that isShowing is already true and a second call to show
    // does nothing meanwhile.
    _overlay = engine.display.add<PromoOverlay>();
    fade = noFade ? std::nullopt : std::optional(fade.value_or(TweenParams{.time = 500, .alpha = fadedAlpha}));

    const Value promotion = _config["promotions"][*key];
    const std::string image = promotion["image"].text();
    // The handle is tied to this very overlay. If that is gone when the answer comes, the picture
    // is dropped, even if a later show has made another.
    const auto onAnswer = [=, this, overlay = Handle<PromoOverlay>(*_overlay)](const HttpResponse& answer) {
        if (!overlay)
            return;
        // A request can succeed and still bring something that is no picture, so the saved file
        // has to yield an image size as well.
        if (!answer.isError() && engine.display.imageSize(Path::temporary(image)))
            return present(*key, promotion, fade);
        engine.log.warning("Network error - download failed");
        hide({}, true);
    };
    engine.http.request({.url = _url + '/' + platform::percentEncode(image), .saveAs = Path::temporary(image)},
                        onAnswer);
}

void Promo::hide(const std::optional<TweenParams>& fade, bool instant) {
    _fade.reset();
    if (instant || !_overlay)
        return _overlay.reset();

    _overlay->ignorePresses();
    TweenParams fadeOut = fade.value_or(TweenParams{.time = 250, .alpha = fadedAlpha});
    // The overlay has to outlive its own fade, so it is released only at the end of the tween.
    fadeOut.onComplete = [this] { _overlay.reset(); };
    _fade = engine.scheduler.to(*_overlay, std::move(fadeOut));
}

void Promo::disable() {
    _isDisabled = true;
    hide({}, true);
}

std::string Promo::detectStore() const {
    const Device& device = Brondel.Device;
    if (device.isNintendoSwitch())
        return "nx64";
    if (device.isOSX() || device.isWindows() || device.isLinux())
        return device.isSteam() ? "steam" : "itch";
    return device.getTargetStore().empty() ? "none" : device.getTargetStore();
}

std::optional<std::string> Promo::nextPromotion() const {
    // Goes by _order, so the endpoint decides which promotion comes first. One that was shown,
    // does not list this game or has an unusable image name is passed over.
    for (const std::string& key : _order) {
        const Value& promotion = _config["promotions"][key];
        if (!_shown[key] && promotion["ids"][_id] && isBareFileName(promotion["image"].text()))
            return key;
    }
    return std::nullopt;
}

void Promo::present(const std::string& key, const Value& promotion, std::optional<TweenParams> fade) {
    // It was asked to go while its picture was on the way.
    if (_fade)
        return;
    // Marked only now that the picture is there, so a failed download leaves the promotion to be
    // offered again. If saving fails it is still shown, but may return after a restart.
    _shown.set(key, true);
    if (!Brondel.Utilities.jsonEncodeFile(_shown, shownFile))
        engine.log.warning("File error: {}", engine.files.lastError());

    _overlay->present(promotion, engine.events, [this, links = promotion["stores"]](bool isOnClose) {
        // A press anywhere but on the close button opens the store's link, and either kind hides
        // the overlay.
        if (!isOnClose)
            engine.window.openUrl(links[_store.empty() ? "generic" : _store].text());
        hide();
    });
    if (fade)
        _fade = engine.scheduler.from(*_overlay, std::move(*fade));
}

} // namespace brondel
