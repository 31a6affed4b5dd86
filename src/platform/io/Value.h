#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// A JSON value whose accessors cannot fail: whatever is missing reads as an absent value, numbers and
/// numeric texts are interchangeable, and conversions saturate. Copies are cheap and independent.
class Value {
public:
    using List = std::vector<Value>;
    using Members = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    template <typename Number>
    requires std::integral<Number> || std::floating_point<Number> Value(Number number)
        : data(static_cast<double>(number)) {}
    Value(std::string text) : data(std::move(text)) {}
    Value(std::string_view text) : data(std::string(text)) {}
    Value(const char* text) : data(std::string(text)) {}

    static Value list(List items = {});
    static Value object(Members members = {});

    /// Nothing for a text that is not JSON or is nested absurdly deep. Null reads as absent, true as 1,
    /// false as 0. A list keeps its first `mostListItems` items, and the log says when one had more.
    static std::optional<Value> parse(std::string_view json,
                                      std::size_t mostListItems = std::numeric_limits<std::size_t>::max());
    /// The JSON text, or its first `mostBytes` bytes, which cost no more than they hold.
    std::string json(std::size_t mostBytes = std::numeric_limits<std::size_t>::max()) const;

    bool isPresent() const { return data.index() != 0; }
    bool isText() const;
    bool isList() const;
    bool isObject() const;
    /// A number, or a text that is one.
    bool isNumeric() const;
    /// Present, and neither the empty text nor the number 0. The text "0" is set.
    bool isSet() const;
    explicit operator bool() const { return isSet(); }

    /// Always finite; 0 for what is not numeric.
    double toNumber() const;
    /// The whole part, saturating. Use `toLong` for arithmetic.
    int toInt() const;
    /// The whole part, saturating at 2^53 so that sums of them cannot overflow.
    std::int64_t toLong() const;
    /// A text as it came, a number in plain decimal, anything else the empty text.
    std::string text() const;

    /// The member of an object or the item of a list.
    Value operator[](std::string_view key) const;
    Value operator[](int index) const;
    /// The items of a list; none for anything else.
    const List& items() const;
    /// The members of an object; none for anything else.
    const Members& members() const;
    int size() const { return static_cast<int>(items().size()); }
    List::const_iterator begin() const { return items().begin(); }
    List::const_iterator end() const { return items().end(); }

    /// The fields of `text()` as a list of texts. The empty text has no fields.
    Value split(char separator = ',') const;

    /// Sets a member. Does nothing unless this is an object.
    void set(std::string_view key, Value value);
    /// Sets an item of a list, padding it with absent values. Does nothing unless this is a list and the
    /// index lies within it or below `kMaxPaddedSize`, so that no reply can make a list grow without bound.
    void set(int index, Value value);
    static constexpr int kMaxPaddedSize = 64;

    /// Numbers and numeric texts compare by value, other texts as they are, lists and objects by content.
    /// An absent value equals only an absent value.
    friend bool operator==(const Value& left, const Value& right);

private:
    std::variant<std::monostate, double, std::string, std::shared_ptr<List>, std::shared_ptr<Members>> data;
};
