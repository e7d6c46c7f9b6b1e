#pragma once

#include "mivra/libs/Member.hpp"
#include "platform/files/Files.hpp"
#include "tests/support/HeadlessEngine.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace test {

using platform::Path;
using platform::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The foundation library on a headless engine. No member has been initialised.
class FoundationTest : public testing::Test {
protected:
    explicit FoundationTest(HeadlessOptions options = {}) { startOn(std::move(options)); }

    /// Another device, with an empty disk.
    void startOn(HeadlessOptions options) {
        Brondel.reset();
        host.emplace(std::move(options));
        Brondel.emplace(engine());
    }

    /// The next run, over the same disk.
    void restart() {
        Brondel.reset();
        host->restart();
        Brondel.emplace(engine());
    }

    platform::Engine& engine() { return host->engine(); }
    platform::Files& files() { return engine().files; }
    std::optional<std::string> document(std::string_view name) { return files().read(Path::document(name)); }
    void putDocument(std::string_view name, std::string_view content) { files().write(Path::document(name), content); }

    /// The names in a directory's top folder that hold a text.
    std::vector<std::string> filesWith(std::string_view text, platform::Directory in = platform::Directory::Documents) {
        std::vector<std::string> names;
        for (const platform::Files::Entry& entry : files().list({"", in}))
            if (entry.name.find(text) != std::string::npos)
                names.push_back(entry.name);
        return names;
    }

    std::optional<HeadlessEngine> host;
    std::optional<brondel::Foundation> Brondel;
};

inline Value json(std::string_view text) {
    return Value::parse(text);
}

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "which is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - float(x)) < 1e-3f && std::abs(arg.y - float(y)) < 1e-3f;
}

} // namespace test
