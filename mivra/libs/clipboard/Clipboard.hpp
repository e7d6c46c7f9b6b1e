#pragma once

#include "mivra/libs/Member.hpp"

namespace brondel {

/// The system clipboard of computers, phones and tablets.
class Clipboard : Member {
public:
    using Member::Member;

    void init() {}
    void destroy() {}

    /// False when the clipboard refuses the text. Where there is no clipboard, nothing happens and it is true.
    bool copy(const std::string& text);
    /// Hands the text to the listener; false where there is no clipboard.
    bool paste(const std::function<void(const std::string& text)>& listener) const;

private:
    bool hasService() const;
};

} // namespace brondel
