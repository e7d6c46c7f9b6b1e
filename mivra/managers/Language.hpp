#pragma once

#include "mivra/core/Manager.hpp"
#include "platform/files/Path.hpp"

namespace mivra {

/// Translates marked texts. It also makes the display translate every text as it is made, and prefer a picture's
/// variant for the current language ("de_sign.png" beside "sign.png").
class Language final : public Manager {
public:
    explicit Language(const Context& context);
    ~Language() override;

    void postInit() override;

    /// The text without its bars, in the given language or else the current one; the values fill its "<>".
    std::string translate(std::string_view text, std::string_view code = {},
                          const std::vector<std::string>& values = {}) const;
    /// What is already on the screen stays as it is.
    void set(std::string_view code);
    std::string get() const;

    platform::Path localisedImage(const platform::Path& path) const;
    std::string localisedText(std::string_view text) const { return translate(text); }
};

} // namespace mivra
