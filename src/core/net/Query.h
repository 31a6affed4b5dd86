#pragma once

#include "platform/io/Value.h"

/// The extra pairs of a request, in the order in which they are added. No value can add a pair of its own.
class Query {
public:
    /// The start of an "action" request.
    static Query key(std::string_view actionKey) { return Query().add("key", actionKey); }

    /// A number, an id or a server's own text, sent as it is but for what would break the query.
    Query& add(std::string_view name, const Value& value);
    /// What a player or a platform's user supplied, percent-encoded.
    Query& addEncoded(std::string_view name, std::string_view text);

    /// "&a=1&b=2"
    const std::string& text() const { return pairs; }

private:
    std::string pairs;
};
