/*
 * Stores each submitted record as a document file before posting it over HTTP, and deletes the
 * file once the endpoint has answered exactly "1". A new record enters through submit(), and files
 * still waiting enter through postStored(). Both end in post(), whose callback does the deleting.
 * Any other answer, or a network error, leaves the file for a later postStored().
 */
#include "mivra/libs/reports/Outbox.hpp"

#include "mivra/libs/device/Device.hpp"
#include "platform/base/Log.hpp"
#include "platform/display/Display.hpp"
#include "platform/files/Files.hpp"
#include "platform/net/Http.hpp"
#include "platform/system/SystemInfo.hpp"
#include "platform/time/Clock.hpp"

namespace brondel {

using platform::Path;

Outbox::Outbox(Foundation& foundation, platform::Engine& engine, std::string extension)
    : Member(foundation, engine), _extension(std::move(extension)) {}

Value Outbox::newRecord() const {
    const platform::SystemInfo& system = engine.system;
    return Value::Map{{"date", platform::formatDate("%c", engine.clock.epochSeconds())},
                      {"appName", system.appName},
                      {"appVersionString", system.appVersion},
                      {"architectureInfo", system.architecture},
                      {"tessilBuild", system.build},
                      {"textureMemoryUsed", engine.display.textureMemoryUsed()},
                      {"manufacturer", system.manufacturer},
                      {"model", system.model},
                      {"platform", system.platform},
                      {"platformVersion", system.platformVersion},
                      {"targetAppStore", system.targetStore}};
}

void Outbox::submit(const Value& record) {
    // With the extension ".log", second 1700000000 gives "1700000000.log". isRecordName() has to
    // recognise this form again, so the two must change together.
    const std::string name = std::to_string(engine.clock.epochSeconds()) + _extension;
    std::string body = record.toJson();
    // A failed write is only logged. The record is still posted from memory, but a later run
    // cannot count on finding it.
    if (!engine.files.write(Path::document(name), body))
        engine.log.warning("File error: {}", engine.files.lastError());
    post(name, std::move(body));
}

void Outbox::postStored() {
    if (url.empty())
        return;
    // The name is checked before the read, so unrelated documents such as the saved settings are
    // never opened here.
    for (const platform::Files::Entry& entry : engine.files.list(Path::document("")))
        if (auto body = isRecordName(entry.name) ? engine.files.read(Path::document(entry.name)) : std::nullopt)
            post(entry.name, std::move(*body));
}

bool Outbox::isRecordName(std::string_view name) const {
    // This is the index of the first character that is not a digit. With ".log", "17.log" gives 2
    // and matches, ".log" gives 0 and "17" gives npos, and both of those are refused. The npos
    // test must come before substr(), which would throw on it.
    const std::size_t digits = name.find_first_not_of("0123456789");
    return digits > 0 && digits != std::string_view::npos && name.substr(digits) == _extension;
}

void Outbox::post(const std::string& name, std::string body) {
    if (url.empty() || Brondel.Device.isNintendoSwitch())
        return;
    // The answer may arrive after post() has returned, so the callback holds its own path and body
    // and does not touch this object. The engine is held by reference and must outlive the
    // request. The body is copied here, before the request moves it away.
    const auto onAnswer = [&engine = engine, file = Path::document(name), body](const platform::HttpResponse& answer) {
        if (answer.isError())
            return engine.log.warning("Network error: {}", answer.error);
        engine.log.info("'{}' was answered with '{:.80}'.", file.name, answer.body);
        // A later record of the same second may have taken the file over, and must wait for its own answer.
        if (answer.body == "1" && engine.files.read(file) == body)
            engine.files.remove(file);
    };
    engine.http.request({.url = url, .body = std::move(body)}, onAnswer);
}

} // namespace brondel
