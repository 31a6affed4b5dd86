/*
 * Builds the text of a request's extra pairs, escaping in each value only the bytes that would
 * break the query.
 */
#include "core/net/Query.h"

#include "platform/io/Url.h"

namespace {

bool breaksQuery(unsigned char byte) {
    // '%' passes, so `add` does not escape again what `addEncoded` has escaped.
    return byte <= ' ' || byte >= 0x7F || byte == '&' || byte == '#';
}

}  // namespace

Query& Query::add(std::string_view name, const Value& value) {
    pairs.append("&").append(name).append("=");
    for (const char byte : value.text()) {
        pairs += breaksQuery(byte) ? Url::encode({&byte, 1}) : std::string(1, byte);
    }
    return *this;
}

Query& Query::addEncoded(std::string_view name, std::string_view text) {
    return add(name, Url::encode(text));
}
