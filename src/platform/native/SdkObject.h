#pragma once

#include <functional>

#include "platform/io/Value.h"

using SdkCallback = std::function<void(const std::string& result)>;

/// A text, a number or null (the absent value), a flag, or a function for the SDK to call back.
struct SdkArgument {
    template <std::convertible_to<Value> Plain>
    SdkArgument(const Plain& plain) : content(Value(plain)) {}
    SdkArgument(const char* text) : content(Value(text)) {}
    SdkArgument(bool flag) : content(flag) {}
    SdkArgument(SdkCallback callback) : content(std::move(callback)) {}

    std::variant<Value, bool, SdkCallback> content;
};
using SdkArguments = std::vector<SdkArgument>;

/// The line to a store's or a payment service's SDK, and all that a binding of one has to implement.
/// Callbacks and status events run on the game's thread, never from within `call`.
class SdkObject {
public:
    virtual ~SdkObject() = default;

    /// The operation's result; absent when it has none. Arguments hold keys and tokens, so never log them.
    virtual Value call(const std::string& operation, const SdkArguments& arguments) = 0;

    std::function<void(const std::string& code, const Value& level)> onStatus;
};
