#pragma once

#include "mivra/libs/Member.hpp"

namespace brondel {

/// Records on their way to an endpoint. Each waits in the documents as "<seconds><extension>" until the endpoint
/// has answered "1" to it. Without an address, and on the console, nothing is sent.
class Outbox : Member {
public:
    Outbox(Foundation& foundation, platform::Engine& engine, std::string extension);

    /// The date and the system information with which every record starts.
    Value newRecord() const;
    void submit(const Value& record);
    /// Posts the records that earlier runs have left.
    void postStored();

    std::string url;

private:
    bool isRecordName(std::string_view name) const;
    void post(const std::string& name, std::string body);

    std::string _extension;
};

} // namespace brondel
