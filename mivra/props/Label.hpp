#pragma once

#include "mivra/props/Prop.hpp"

namespace mivra::props {

/// Text. Only that of the definition is translated.
class Label final : public Prop {
public:
    using Prop::Prop;

    void setText(std::string_view text);
    std::string getText() const;
    void clearText() { setText({}); }
    void appendText(std::string_view text) { setText(getText().append(text)); }
    void setSize(float fontSize);
    float getSize() const;
};

} // namespace mivra::props
