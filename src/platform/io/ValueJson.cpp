#include <nlohmann/json.hpp>

#include "platform/io/Utf8.h"
#include "platform/io/Value.h"

namespace {

using Json = nlohmann::json;

/// Values are compared, written and freed by recursion, so their depth is bounded.
constexpr std::size_t kMaxDepth = 64;
/// Whole numbers beyond this would round into their neighbours as doubles, so they keep their digits as a
/// text: ids go back to the server as they came.
constexpr std::int64_t kLargestExact = std::int64_t{1} << 53;

Value wholeNumber(std::int64_t number) {
    return number < -kLargestExact || number > kLargestExact ? Value(std::to_string(number)) : Value(number);
}

Value wholeNumber(std::uint64_t number) {
    return number > std::uint64_t{kLargestExact} ? Value(std::to_string(number)) : Value(number);
}

/// Builds a `Value` straight from the parser's events, without a document in between.
class ValueBuilder final : public Json::json_sax_t {
public:
    Value result;

    bool null() override { return add({}); }
    bool boolean(bool truth) override { return add(truth); }
    bool number_integer(number_integer_t number) override { return add(wholeNumber(number)); }
    bool number_unsigned(number_unsigned_t number) override { return add(wholeNumber(number)); }
    bool number_float(number_float_t number, const string_t&) override { return add(number); }
    bool string(string_t& text) override { return add(text); }
    bool binary(binary_t&) override { return false; }
    bool parse_error(std::size_t, const std::string&, const Json::exception&) override { return false; }

    bool start_object(std::size_t) override { return begin(true); }
    bool key(string_t& name) override {
        unfinished.back().members.emplace_back(name, Value());
        return true;
    }
    bool end_object() override { return finish(Value::object(std::move(unfinished.back().members))); }
    bool start_array(std::size_t) override { return begin(false); }
    bool end_array() override { return finish(Value::list(std::move(unfinished.back().items))); }

private:
    struct Level {
        bool isObject;
        Value::List items;
        Value::Members members;
    };

    bool begin(bool isObject) {
        unfinished.push_back({isObject});
        return unfinished.size() <= kMaxDepth;
    }

    bool finish(Value value) {
        unfinished.pop_back();
        return add(std::move(value));
    }

    bool add(Value value) {
        if (unfinished.empty()) {
            result = std::move(value);
        } else if (Level& level = unfinished.back(); level.isObject) {
            level.members.back().second = std::move(value);
        } else {
            level.items.push_back(std::move(value));
        }
        return true;
    }

    std::vector<Level> unfinished;
};

std::optional<Value> parseStrictly(std::string_view json) {
    ValueBuilder builder;
    if (!Json::sax_parse(json.data(), json.data() + json.size(), &builder)) return std::nullopt;
    return std::move(builder.result);
}

std::string quote(const std::string& text) {
    return Json(Utf8::repair(text)).dump();
}

}  // namespace

std::optional<Value> Value::parse(std::string_view json) {
    if (auto value = parseStrictly(json)) return value;
    // One name that a server has cut in mid-character must not cost the whole reply.
    const std::string repaired = Utf8::repair(json);
    return repaired == json ? std::nullopt : parseStrictly(repaired);
}

std::string Value::json() const {
    if (!isPresent()) return "null";
    if (isText()) return quote(text());
    if (isNumeric()) return text();

    std::string inner;
    for (const Value& item : items()) {
        inner += item.json() + ',';
    }
    for (const auto& [key, member] : members()) {
        inner += quote(key) + ':' + member.json() + ',';
    }
    if (!inner.empty()) inner.pop_back();
    return isList() ? '[' + inner + ']' : '{' + inner + '}';
}
