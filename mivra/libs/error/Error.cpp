#include "mivra/libs/error/Error.hpp"

#include "mivra/libs/utilities/Utilities.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/files/Files.hpp"
#include "platform/system/StackTrace.hpp"

namespace brondel {
namespace {

std::string describe(const Value& record) {
    constexpr std::pair<std::string_view, std::string_view> details[] = {{"App Version", "appVersionString"},
                                                                         {"System Arch", "architectureInfo"},
                                                                         {"Tessil Build", "tessilBuild"},
                                                                         {"Tex Mem", "textureMemoryUsed"},
                                                                         {"Manufacturer", "manufacturer"},
                                                                         {"Model", "model"},
                                                                         {"Platform", "platform"},
                                                                         {"Platform Version", "platformVersion"},
                                                                         {"App Store", "targetAppStore"}};

    const auto field = [&](std::string_view key) { return record[key].toString(); };
    std::string text = fmt::format("{}\n\n{} - {} {}\n{}\n\n", std::string(100, '-'), field("date"), field("appName"),
                                   field("message"), field("stackTrace"));
    for (const auto& [label, key] : details)
        text += fmt::format("{}: {}\n", label, field(key));
    return text;
}

} // namespace

Error::Error(Foundation& foundation, platform::Engine& engine)
    : Member(foundation, engine), _outbox(foundation, engine, ".error") {}

void Error::init(ErrorOptions options) {
    setAPIUrl(std::move(options.apiUrl));
    setCallback(std::move(options.onError));
    _isFileWritingDisabled = options.disableFileWriting;
    _errors = engine.events.on<platform::UnhandledError>([this](const platform::UnhandledError& error) {
        unhandledError({error.message, platform::describeStack()});
    });
    _outbox.postStored();
}

Subscription Error::addEventListener(std::function<void(const Value&, const ErrorEvent&)> listener) {
    return _listeners.subscribe(std::move(listener));
}

bool Error::unhandledError(const ErrorEvent& event) {
    Value record = _outbox.newRecord();
    record.set("message", event.errorMessage);
    record.set("stackTrace", Utilities::trimWhitespace(Utilities::replaceSpecialCharactersInString(
                                 event.stackTrace, "stack traceback:", "")));

    // The game is already in trouble, and what it adds must not cost us the report.
    try {
        const Value further = _callback ? _callback(event) : Value();
        for (const auto& [key, value] : further.map())
            record.set(key, value);
        _listeners(record, event);
    } catch (const std::exception& failure) {
        engine.log.error("While reporting an error: {}", failure.what());
    }

    if (!_isFileWritingDisabled)
        _outbox.submit(record);
    log(describe(record));
    return true;
}

void Error::log(std::string_view text) {
    if (_isFileWritingDisabled || text.empty())
        return;
    if (!engine.files.append(platform::Path::document("brondel.brondelError"), fmt::format("\n{}", text)))
        engine.log.warning("File error: {}", engine.files.lastError());
}

} // namespace brondel
