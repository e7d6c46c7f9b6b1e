/*
 * Checks object lifetimes, event dispatch, signals, JSON values and codecs. The lifetime, bus and
 * signal tests change things from inside a running callback, where stale pointers or an altered
 * listener list would do harm. The value and codec tests compare against literal results.
 */
#include "platform/base/Codec.hpp"
#include "platform/base/EventBus.hpp"
#include "platform/base/Log.hpp"
#include "platform/base/Object.hpp"
#include "platform/base/Signal.hpp"
#include "platform/base/Value.hpp"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::ElementsAre;

struct Thing : Object {
    int destructions = 0;
    Owned<Thing> child;

    // Calling destroy again from in here checks that a destruction under way is not started a
    // second time, which would recurse without end.
    void onDestroy() override {
        ++destructions;
        destroy();
    }
};

TEST(Lifetimes, ADestroyedObjectIsInertUntilTheFrameEndsAndThenUnreachable) {
    Lifetimes lifetimes;
    const Handle<Thing> handle = lifetimes.make<Thing>();

    handle->destroy();
    handle->destroy();
    EXPECT_FALSE(handle);
    // The handle already tests false, but the object stays in memory until collect, so its fields
    // can still be read.
    EXPECT_EQ(handle->destructions, 1);

    lifetimes.collect();
    EXPECT_THROW(handle->destroy(), std::logic_error);
}

TEST(Lifetimes, OwnersTakeWhatTheyOwnWithThem) {
    Lifetimes lifetimes;
    Owned<Thing> owner = lifetimes.make<Thing>();
    owner->child = lifetimes.make<Thing>();

    // Replacing the owner destroys the old Thing and its child with it, so one of the three
    // objects is left after collect.
    owner = lifetimes.make<Thing>();
    lifetimes.collect();

    EXPECT_TRUE(owner);
    EXPECT_EQ(lifetimes.count(), 1u);
}

TEST(EventBus, ListenersMayComeGoAndThrowDuringADispatch) {
    Log log;
    EventBus events(log);
    std::vector<std::string> heard;
    const auto noting = [&](const char* name) {
        return events.on<int>([&heard, name](int) { heard.push_back(name); });
    };

    Subscription first, dropped, late;
    // The captures are used after first.reset(), so the bus has to keep a running listener alive
    // until it returns.
    first = events.on<int>([&](int) {
        first.reset();
        dropped.reset();
        late = noting("late");
        throw std::runtime_error("oops");
    });
    dropped = noting("dropped");
    const Subscription last = noting("last");
    const Subscription errors = events.on<UnhandledError>([&](const UnhandledError& error) {
        heard.push_back(error.message);
        throw std::runtime_error("the reporter fails too");
    });

    events.dispatch(1);
    events.dispatch(2);
    // The first dispatch gives "oops" and "last": dropped is gone before its turn, and late has to
    // wait. The second gives "last" and "late", in order of subscription. The reporter's own
    // exception is not reported again, or its message would be in the list.
    EXPECT_THAT(heard, ElementsAre("oops", "last", "last", "late"));
}

TEST(Signal, CarriesOnThroughListenersThatDropThemselvesOrDestroyIt) {
    auto signal = std::make_unique<Signal<int>>();
    std::vector<int> heard;
    Subscription once, added, destroyer;
    once = signal->subscribe([&](int n) {
        heard.push_back(n);
        once.reset();
        // Subscribing now must neither free the running listener nor reach the new one in this call.
        added = signal->subscribe([&](int m) { heard.push_back(10 * m); });
    });
    const Subscription last = signal->subscribe([&](int n) { heard.push_back(100 * n); });
    destroyer = signal->subscribe([&](int n) {
        if (n == 2)
            signal.reset();
    });
    const Subscription afterDestroyer = signal->subscribe([&](int n) { heard.push_back(1000 * n); });

    (*signal)(1);
    (*signal)(2);
    EXPECT_FALSE(signal);
    // The call with 2 goes on after destroyer frees the signal: 2000 and 20 come from listeners
    // behind it.
    EXPECT_THAT(heard, ElementsAre(1, 100, 1000, 200, 2000, 20));
}

TEST(Value, KeepsTheDistinctionsThatSavesRelyOn) {
    const Value value = Value::parse(R"({"no":false,"zero":0,"empty":"","one":1.0,"list":[],"half":0.5,"gone":null})");

    EXPECT_NE(value["no"], value["missing"]);
    EXPECT_FALSE(value["no"]);
    // Unlike in C++, zero and the empty string are true here, so a stored 0 is not mistaken for a
    // missing one.
    EXPECT_TRUE(value["zero"] && value["empty"]);
    EXPECT_EQ(value["one"], 1);
    EXPECT_EQ(value["list"], Value::Map());
    EXPECT_EQ(value["half"]["deeper"].at(3).integer(7), 7);
    // Keys come out sorted, the null is dropped and 1.0 is written as 1.
    EXPECT_EQ(value.toJson(), R"({"empty":"","half":0.5,"list":[],"no":false,"one":1,"zero":0})");
}

TEST(Value, WhatIsNotJsonIsAbsent) {
    // Nesting this deep would exhaust the stack of a parser that recursed without a limit.
    const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         {std::string(), std::string("{\"a\":"), std::string("1,"), std::string("\xff\0", 2), deep})
        EXPECT_TRUE(Value::parse(text).isAbsent()) << text.substr(0, 10);
    EXPECT_EQ(Value::parsePrefix("[1,2],\r"), Value::listOf(std::array{1, 2}));
}

TEST(Codec, MatchesThePublishedVectors) {
    EXPECT_EQ(base64Encode("fooba"), "Zm9vYmE=");
    EXPECT_EQ(base64Decode("Zm9v\nYm E="), "fooba");
    EXPECT_EQ(md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(hmacMd5("what do ya want for nothing?", "Jefe"), "750c783e6ab0b503eaa86e310a5db738");
    EXPECT_EQ(percentEncode("a&b=é /~"), "a%26b%3D%C3%A9%20%2F~");
    EXPECT_EQ(decrypt(encrypt("secret", "key"), "key"), "secret");
    EXPECT_EQ(decrypt("Salted__", "key"), std::nullopt);
}

} // namespace
} // namespace platform
