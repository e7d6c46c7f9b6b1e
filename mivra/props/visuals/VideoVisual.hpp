#pragma once

#include "mivra/Context.hpp"
#include "platform/display/Group.hpp"
#include "platform/video/Video.hpp"

namespace brondel {
class VideoPlayer;
}

namespace mivra {

/// Plays a video once, through the platform's own player or, on Windows, the foundation's.
class VideoVisual final : public platform::Group, private Context {
public:
    enum class Plugin { Native, Theora };
    using Phase = platform::Video::Phase;
    using Listener = std::function<void(Phase)>;

    /// `folder` is the one that the definition's "path" starts from.
    VideoVisual(platform::Display& display, const Context& context, const Value& definition, const std::string& folder);
    ~VideoVisual() override;

    void load();
    bool isLoaded() const { return _isLoaded; }
    void play();
    void pause();
    void resume();
    /// Only the Theora player can be stopped.
    void stop();
    Plugin getPlugin() const { return _plugin; }
    void setListener(Listener listener) { _listener = std::move(listener); }

private:
    void onDestroy() override;
    std::string chooseName() const;
    std::string chooseSuffix(const std::string& name) const;
    void loadTheora(const std::string& name, const std::string& suffix);
    void onPlayerEvent(Phase phase);

    Plugin _plugin;
    /// Without its extension.
    std::string _baseName;
    std::string _extension;
    Size _size;
    std::optional<double> _duration;
    bool _playsWhenLoaded;
    bool _isLoaded = false;
    Listener _listener;
    Owned<platform::Video> _native;
    Owned<brondel::VideoPlayer> _theora;
    Subscription _nativeEvents;
};

} // namespace mivra
