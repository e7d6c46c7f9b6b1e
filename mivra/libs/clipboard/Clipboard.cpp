#include "mivra/libs/clipboard/Clipboard.hpp"

#include "mivra/libs/device/Device.hpp"
#include "platform/system/Window.hpp"

namespace brondel {

bool Clipboard::copy(const std::string& text) {
    // On macOS a copy is a whole line, as that system's own tools make it.
    return !hasService() || engine.window.setClipboardText(Brondel.Device.isOSX() ? text + '\n' : text);
}

bool Clipboard::paste(const std::function<void(const std::string&)>& listener) const {
    if (!hasService())
        return false;
    listener(engine.window.clipboardText());
    return true;
}

bool Clipboard::hasService() const {
    const Device& device = Brondel.Device;
    return device.isLinux() || device.isOSX() || device.isWindows() || device.isMobile();
}

} // namespace brondel
