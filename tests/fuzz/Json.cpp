// The JSON and Base64 beneath every document, as the promotion's configuration and a cloud slot are read.
#include "platform/base/Codec.hpp"
#include "platform/base/JsonText.hpp"
#include "platform/base/Value.hpp"
#include "tests/fuzz/FuzzHost.hpp"

#include <cstdlib>

using platform::Value;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes = fuzz::bytesOf(data, size);
    for (const Value& value : {Value::parse(bytes), Value::parsePrefix(bytes)})
        if (!value.isAbsent() && Value::parse(value.toJson()) != value)
            std::abort();
    if (Value::parse(bytes).isMap())
        platform::keysAsWritten(bytes, "promotions");
    else
        platform::whyNotJsonObject(bytes);

    const std::string decoded = platform::base64Decode(bytes);
    if (platform::base64Decode(platform::base64Encode(decoded)) != decoded)
        std::abort();
    return 0;
}
