#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/io/JsonListCut.h"
#include "platform/io/Log.h"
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

/// Builds a `Value` straight from the parser's events, without a document in between. The items of a list
/// beyond `mostItems` are read past without being built.
class ValueBuilder final : public Json::json_sax_t {
public:
    explicit ValueBuilder(std::size_t mostItems) : mostItems(mostItems) {}

    Value result;
    /// The length of the longest list that was cut short, or 0.
    std::size_t longestCut = 0;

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
        if (skippedDepth == 0) unfinished.back().members.emplace_back(name, Value());
        return true;
    }
    bool end_object() override {
        return end() || finish(Value::object(std::move(unfinished.back().members)));
    }
    bool start_array(std::size_t) override { return begin(false); }
    bool end_array() override { return end() || finish(Value::list(std::move(unfinished.back().items))); }

private:
    struct Level {
        bool isObject;
        Value::List items;
        Value::Members members;
        std::size_t skipped = 0;
    };

    bool isFull(const Level& level) const { return !level.isObject && level.items.size() >= mostItems; }

    bool begin(bool isObject) {
        if (skippedDepth > 0 || (!unfinished.empty() && isFull(unfinished.back()))) {
            ++skippedDepth;
        } else {
            unfinished.push_back({isObject});
        }
        return unfinished.size() + skippedDepth <= kMaxDepth;
    }

    /// True for the end of a value that is read past.
    bool end() {
        if (skippedDepth == 0) return false;
        if (--skippedDepth == 0) ++unfinished.back().skipped;
        return true;
    }

    bool finish(Value value) {
        // A list is cut only once full, and its items are moved out by now.
        if (const std::size_t skipped = unfinished.back().skipped; skipped > 0)
            longestCut = std::max(longestCut, mostItems + skipped);
        unfinished.pop_back();
        return add(std::move(value));
    }

    bool add(Value value) {
        if (skippedDepth > 0) return true;
        if (unfinished.empty()) {
            result = std::move(value);
        } else if (Level& level = unfinished.back(); level.isObject) {
            level.members.back().second = std::move(value);
        } else if (isFull(level)) {
            ++level.skipped;
        } else {
            level.items.push_back(std::move(value));
        }
        return true;
    }

    const std::size_t mostItems;
    std::vector<Level> unfinished;
    /// How deep the parser is within a value that is read past.
    std::size_t skippedDepth = 0;
};

std::optional<Value> parseStrictly(std::string_view json, std::size_t mostListItems) {
    // Walking a list of millions of items costs the parser far more than cutting it first.
    const auto cut = JsonListCut::of(json, mostListItems, kMaxDepth);
    if (cut) json = cut->text;
    ValueBuilder builder(mostListItems);
    if (!Json::sax_parse(json.data(), json.data() + json.size(), &builder)) return std::nullopt;
    if (const std::size_t longestCut = std::max(builder.longestCut, cut ? cut->longestCut : 0);
        longestCut > 0) {
        Log::warning("a list of " + std::to_string(longestCut) + " entries keeps its first " +
                     std::to_string(mostListItems));
    }
    return std::move(builder.result);
}

/// Writes a value's JSON text up to a length, and builds nothing of what lies beyond it.
class JsonWriter {
public:
    explicit JsonWriter(std::size_t mostBytes) : mostBytes(mostBytes) {}

    void write(const Value& value) {
        if (isFull()) return;
        if (!value.isPresent()) {
            text += "null";
        } else if (value.isText()) {
            quote(value.text());
        } else if (value.isNumeric()) {
            text += value.text();
        } else if (value.isList()) {
            writeItems(value.items());
        } else {
            writeMembers(value.members());
        }
    }

    std::string take() {
        text.resize(std::min(text.size(), mostBytes));
        return std::move(text);
    }

private:
    /// The most bytes that one character takes.
    static constexpr std::size_t kLongestCharacter = 4;

    bool isFull() const { return text.size() >= mostBytes; }

    void writeItems(const Value::List& items) {
        text += '[';
        for (const Value& item : items) {
            if (isFull()) return;
            if (&item != &items.front()) text += ',';
            write(item);
        }
        text += ']';
    }

    void writeMembers(const Value::Members& members) {
        text += '{';
        for (const auto& member : members) {
            if (isFull()) return;
            if (&member != &members.front()) text += ',';
            quote(member.first);
            text += ':';
            write(member.second);
        }
        text += '}';
    }

    /// Escapes only lengthen a text, so of a long one only the characters that fit need quoting.
    void quote(std::string_view raw) {
        const std::size_t room = mostBytes - text.size();
        if (raw.size() > room) raw = Utf8::prefix(raw, room + kLongestCharacter);
        text += Json(Utf8::repair(raw)).dump();
    }

    const std::size_t mostBytes;
    std::string text;
};

}  // namespace

std::optional<Value> Value::parse(std::string_view json, std::size_t mostListItems) {
    // The parser takes a NUL for the end of its input and would not read on; JSON holds none but escaped.
    if (json.find('\0') != std::string_view::npos) return std::nullopt;
    if (auto value = parseStrictly(json, mostListItems)) return value;
    // One name that a server has cut in mid-character must not cost the whole reply.
    if (Utf8::isValid(json)) return std::nullopt;
    return parseStrictly(Utf8::repair(json), mostListItems);
}

std::string Value::json(std::size_t mostBytes) const {
    JsonWriter writer(mostBytes);
    writer.write(*this);
    return writer.take();
}
