#pragma once

#include "mivra/libs/Member.hpp"
#include "platform/time/Scheduler.hpp"

namespace brondel {

class PromoOverlay;

struct PromoOptions {
    /// This game's identifier in the promotion network.
    std::string id = {};
    std::string url = {};
    bool disabled = false;
};

/// Shows each promotion that the endpoint offers for this game, once per installation.
class Promo : Member {
public:
    using Member::Member;

    /// Fetches the configuration if it has an identifier and an address, even when disabled.
    void init(PromoOptions options = {});
    void destroy() {}
    void update(float dt = 1);
    void refreshConfig();

    /// Shows the next promotion, if there is one, fading in from the given values.
    void show(std::optional<platform::TweenParams> fade = {}, bool noFade = false);
    void hide(const std::optional<platform::TweenParams>& fade = {}, bool instant = false);
    bool isShowing() const { return bool(_overlay); }

    void disable();
    void enable() { _isDisabled = false; }
    bool isEnabled() const { return !_isDisabled; }
    bool isInitiated() const { return !_config.isAbsent(); }
    const std::string& getID() const { return _id; }
    void setID(std::string id) { _id = std::move(id); }
    const std::string& getURL() const { return _url; }
    void setURL(std::string url) { _url = std::move(url); }
    const std::string& getStore() const { return _store; }
    void setStore(std::string store) { _store = std::move(store); }

private:
    std::string detectStore() const;
    std::optional<std::string> nextPromotion() const;
    void present(const std::string& key, const Value& promotion, std::optional<platform::TweenParams> fade);

    std::string _id;
    std::string _url;
    std::string _store;
    Value _config;
    /// The keys of the promotions, in the order in which the endpoint wrote them.
    std::vector<std::string> _order;
    Value _shown;
    Owned<PromoOverlay> _overlay;
    Owned<platform::Task> _fade;
    bool _isDisabled = false;
};

} // namespace brondel
