#include "platform/io/Value.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace {

using SharedList = std::shared_ptr<Value::List>;
using SharedMembers = std::shared_ptr<Value::Members>;

constexpr double kLargest = std::numeric_limits<double>::max();
/// Up to here a double holds every whole number.
constexpr double kLargestExact = 1LL << 53;

/// Reads an optional sign, then digits with at most one point among them, and nothing else.
std::optional<double> decimalValue(std::string_view text) {
    const double sign = text.starts_with('-') ? -1 : 1;
    if (text.starts_with('-') || text.starts_with('+')) text.remove_prefix(1);
    if (text.empty() || text.find_first_not_of("0123456789.") != text.npos) return std::nullopt;

    double number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number, std::chars_format::fixed);
    if (end != last) return std::nullopt;
    if (error == std::errc::result_out_of_range)
        number = text[text.find_first_not_of('0')] == '.' ? 0 : kLargest;
    return sign * number;
}

/// The last of several members with one key holds.
template <typename Members>
auto findMember(Members& members, std::string_view key) {
    const auto found = std::find_if(members.rbegin(), members.rend(),
                                    [key](const auto& member) { return member.first == key; });
    return found == members.rend() ? nullptr : &found->second;
}

template <typename Content>
Content& unshare(std::shared_ptr<Content>& content) {
    if (content.use_count() > 1) content = std::make_shared<Content>(*content);
    return *content;
}

bool haveSameMembers(const Value& left, const Value& right) {
    const auto isMatched = [&](const auto& member) { return left[member.first] == right[member.first]; };
    const auto isMatchedOrAbsent = [&](const auto& member) {
        return left[member.first].isPresent() || !right[member.first].isPresent();
    };
    return std::ranges::all_of(left.members(), isMatched) &&
           std::ranges::all_of(right.members(), isMatchedOrAbsent);
}

}  // namespace

Value Value::list(List items) {
    Value value;
    value.data = std::make_shared<List>(std::move(items));
    return value;
}

Value Value::object(Members members) {
    Value value;
    value.data = std::make_shared<Members>(std::move(members));
    return value;
}

bool Value::isText() const {
    return std::holds_alternative<std::string>(data);
}

bool Value::isList() const {
    return std::holds_alternative<SharedList>(data);
}

bool Value::isObject() const {
    return std::holds_alternative<SharedMembers>(data);
}

bool Value::isNumeric() const {
    if (const auto* text = std::get_if<std::string>(&data)) return decimalValue(*text).has_value();
    return std::holds_alternative<double>(data);
}

bool Value::isSet() const {
    if (const auto* text = std::get_if<std::string>(&data)) return !text->empty();
    return std::holds_alternative<double>(data) ? toNumber() != 0 : isPresent();
}

double Value::toNumber() const {
    if (const auto* text = std::get_if<std::string>(&data)) return decimalValue(*text).value_or(0);
    const auto* number = std::get_if<double>(&data);
    return number && !std::isnan(*number) ? std::clamp(*number, -kLargest, kLargest) : 0;
}

int Value::toInt() const {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<double>(toNumber(), Limits::min(), Limits::max()));
}

std::int64_t Value::toLong() const {
    return static_cast<std::int64_t>(std::clamp(toNumber(), -kLargestExact, kLargestExact));
}

std::string Value::text() const {
    if (const auto* text = std::get_if<std::string>(&data)) return *text;
    if (!std::holds_alternative<double>(data)) return {};
    const double number = toNumber();
    if (number == 0) return "0";
    constexpr int kLongestDecimal = 400;
    char digits[kLongestDecimal];
    return {digits, std::to_chars(digits, std::end(digits), number, std::chars_format::fixed).ptr};
}

Value Value::operator[](std::string_view key) const {
    const Value* member = findMember(members(), key);
    return member ? *member : Value();
}

Value Value::operator[](int index) const {
    return index >= 0 && index < size() ? items()[index] : Value();
}

const Value::List& Value::items() const {
    static const List none;
    return isList() ? *std::get<SharedList>(data) : none;
}

const Value::Members& Value::members() const {
    static const Members none;
    return isObject() ? *std::get<SharedMembers>(data) : none;
}

Value Value::split(char separator) const {
    const std::string whole = text();
    List fields;
    for (std::size_t begin = 0; !whole.empty() && begin <= whole.size();) {
        const std::size_t end = std::min(whole.find(separator, begin), whole.size());
        fields.emplace_back(whole.substr(begin, end - begin));
        begin = end + 1;
    }
    return list(std::move(fields));
}

void Value::set(std::string_view key, Value value) {
    if (!isObject()) return;
    Members& own = unshare(std::get<SharedMembers>(data));
    if (Value* member = findMember(own, key)) {
        *member = std::move(value);
    } else {
        own.emplace_back(key, std::move(value));
    }
}

void Value::set(int index, Value value) {
    if (!isList() || index < 0 || index >= std::max(size(), kMaxPaddedSize)) return;
    List& own = unshare(std::get<SharedList>(data));
    if (index >= size()) own.resize(index + 1);
    own[index] = std::move(value);
}

bool operator==(const Value& left, const Value& right) {
    if (left.isNumeric() && right.isNumeric()) {
        const double number = left.toNumber();
        // Long ids that differ only in their last digits round to the same number.
        const bool areLongIds = left.isText() && right.isText() && std::abs(number) >= kLargestExact;
        return areLongIds ? left.data == right.data : number == right.toNumber();
    }
    if (left.isList() && right.isList()) return left.items() == right.items();
    if (left.isObject() && right.isObject()) return haveSameMembers(left, right);
    return left.data == right.data;
}
