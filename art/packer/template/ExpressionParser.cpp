#include "packer/template/ExpressionParser.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "packer/Error.h"
#include "packer/template/Functions.h"

namespace packer {
namespace {

constexpr size_t kQuotedLength = 30;

using Arg = const Json&;

// Compares the text forms, so values of different types are equal if they are written alike.
bool equal(Arg a, Arg b) {
    return toText(a) == toText(b);
}

Json add(Arg a, Arg b) {
    if (a.is_string() || b.is_string()) return toText(a) + toText(b);
    return fromNumber(toNumber(a) + toNumber(b));
}

struct Operator {
    std::string_view token;
    int precedence;
    Json (*apply)(Arg, Arg);
};

constexpr int kTightest = 3;
// The first token that matches is taken, so "<=" must stand before "<", or "a <= b" would stop at
// "=". Since ".." binds more loosely than "+", 1..n+1 ends at n+1.
const Operator kOperators[] = {
    {"==", 0, [](Arg a, Arg b) { return Json(equal(a, b)); }},
    {"!=", 0, [](Arg a, Arg b) { return Json(!equal(a, b)); }},
    {"<=", 0, [](Arg a, Arg b) { return Json(toNumber(a) <= toNumber(b)); }},
    {">=", 0, [](Arg a, Arg b) { return Json(toNumber(a) >= toNumber(b)); }},
    {"<", 0, [](Arg a, Arg b) { return Json(toNumber(a) < toNumber(b)); }},
    {">", 0, [](Arg a, Arg b) { return Json(toNumber(a) > toNumber(b)); }},
    {"..", 1, wholeRange},
    {"+", 2, add},
    {"-", 2, [](Arg a, Arg b) { return fromNumber(toNumber(a) - toNumber(b)); }},
    {"*", 3, [](Arg a, Arg b) { return fromNumber(toNumber(a) * toNumber(b)); }},
    {"/", 3, [](Arg a, Arg b) { return fromNumber(toNumber(a) / toNumber(b)); }},
    {"%", 3, [](Arg a, Arg b) { return fromNumber(std::fmod(toNumber(a), toNumber(b))); }},
};

/// An operator that evaluates its right side only if the left does not settle the result.
struct ShortCircuit {
    std::string_view token;
    bool (*settles)(Arg);
};

// The index is the binding level, loosest first. When the left value settles the matter, that
// value itself is the result, not true or false.
const ShortCircuit kShortCircuits[] = {
    {"??", [](Arg left) { return !left.is_null(); }},
    {"||", isTrue},
    {"&&", [](Arg left) { return !isTrue(left); }},
};

Expression constant(Json value) {
    return [value = std::move(value)](const Scope&) { return value; };
}

Expression listOf(std::vector<Expression> items) {
    return [items = std::move(items)](const Scope& scope) {
        Json list = Json::array();
        for (const Expression& item : items) {
            list.push_back(item(scope));
        }
        return list;
    };
}

bool isWordCharacter(char character) {
    return std::isalnum(static_cast<unsigned char>(character)) || character == '_';
}

}  // namespace

Expression ExpressionParser::Operand::required() const {
    // No source means a computed result, which is passed on unchecked.
    if (source.empty()) return lookUp;
    return [*this](const Scope& scope) {
        Json value = lookUp(scope);
        if (value.is_null()) throw Error("unknown value \"" + source + "\"");
        return value;
    };
}

Expression ExpressionParser::expression() {
    return choice().required();
}

Expression ExpressionParser::condition() {
    return choice().lookUp;
}

std::vector<Assignment> ExpressionParser::assignments() {
    std::vector<Assignment> list;
    for (skipSpace(); !rest_.empty() && isWordCharacter(rest_.front()); skipSpace()) {
        std::string target = name();
        expect("=");
        list.push_back({std::move(target), expression()});
    }
    return list;
}

Expression ExpressionParser::textUntil(std::string_view stops) {
    std::vector<Expression> pieces;
    while (!rest_.empty() && stops.find(rest_.front()) == stops.npos) {
        // A missing stop or brace gives npos, which the remaining size caps. Length 0 means that
        // "{{" comes next, and primary() then reads past it by itself. A stop inside the braces
        // does not end the text.
        const size_t length = std::min({rest_.find_first_of(stops), rest_.find("{{"), rest_.size()});
        pieces.push_back(length == 0 ? primary() : constant(rest_.substr(0, length)));
        rest_.remove_prefix(length);
    }
    return [pieces = std::move(pieces)](const Scope& scope) {
        std::string text;
        for (const Expression& piece : pieces) {
            text += toText(piece(scope));
        }
        return Json(text);
    };
}

std::string ExpressionParser::name() {
    skipSpace();
    std::string word = takeWord();
    if (word.empty())
        throw Error("expected a name or value at \"" + std::string(rest_.substr(0, kQuotedLength)) + "\"");
    return word;
}

bool ExpressionParser::accept(std::string_view token) {
    // Spaces are skipped even if the token is then refused.
    skipSpace();
    if (!rest_.starts_with(token)) return false;
    // Keeps a word such as "in" from matching the start of "index".
    const bool splitsWord =
        isWordCharacter(token.back()) && rest_.size() > token.size() && isWordCharacter(rest_[token.size()]);
    if (!splitsWord) rest_.remove_prefix(token.size());
    return !splitsWord;
}

void ExpressionParser::expect(std::string_view token) {
    if (accept(token)) return;
    throw Error("expected \"" + std::string(token) + "\" at \"" +
                std::string(rest_.substr(0, kQuotedLength)) + "\"");
}

void ExpressionParser::skipSpace() {
    rest_.remove_prefix(std::min(rest_.find_first_not_of(" \t\r\n"), rest_.size()));
}

ExpressionParser::Operand ExpressionParser::choice() {
    Operand test = logical(0);
    if (!accept("?")) return test;
    Expression yes = expression();
    expect(":");
    // Only the chosen branch runs, so the other may name an unset value.
    return {[test = test.lookUp, yes, no = expression()](const Scope& scope) {
        return isTrue(test(scope)) ? yes(scope) : no(scope);
    }};
}

ExpressionParser::Operand ExpressionParser::logical(size_t level) {
    if (level == std::size(kShortCircuits)) return binary(0);
    Operand left = logical(level + 1);
    if (!accept(kShortCircuits[level].token)) return left;
    const Operand right = logical(level);
    return {[left = left.lookUp, right = right.lookUp, level](const Scope& scope) {
                const Json value = left(scope);
                return kShortCircuits[level].settles(value) ? value : right(scope);
            },
            right.source.empty() ? left.source : right.source};
}

ExpressionParser::Operand ExpressionParser::binary(int precedence) {
    if (precedence > kTightest) return unary();
    Operand left = binary(precedence + 1);
    // Looping here groups from the left: 10 - 4 - 3 is 3.
    while (true) {
        // accept() consumes the token it matches, so the search itself moves the parser on.
        // Without an operator the operand goes back untouched and may still be null.
        const auto found = std::ranges::find_if(kOperators, [&](const Operator& each) {
            return each.precedence == precedence && accept(each.token);
        });
        if (found == std::end(kOperators)) return left;
        left = {[a = left.required(), b = binary(precedence + 1).required(), found](const Scope& scope) {
            return found->apply(a(scope), b(scope));
        }};
    }
}

// Binds more tightly than the binary operators but less than an index, so -a[0] negates the item.
ExpressionParser::Operand ExpressionParser::unary() {
    if (accept("-")) {
        return {
            [inner = unary().required()](const Scope& scope) { return fromNumber(-toNumber(inner(scope))); }};
    }
    if (accept("!"))
        return {[inner = unary().lookUp](const Scope& scope) { return Json(!isTrue(inner(scope))); }};
    return postfix();
}

ExpressionParser::Operand ExpressionParser::postfix() {
    skipSpace();
    const std::string_view start = rest_;
    Expression value = primary();
    // Spaces are not skipped here, so "a [0]" is not an index. The test for ".." leaves the range
    // in a..b to binary().
    while (rest_.starts_with('[') || (rest_.starts_with('.') && !rest_.starts_with(".."))) {
        Expression key;
        if (accept("[")) {
            key = expression();
            expect("]");
        } else {
            expect(".");
            key = constant(name());
        }
        value = [value, key](const Scope& scope) { return elementOf(value(scope), key(scope)); };
    }
    return {value, std::string(start.substr(0, start.size() - rest_.size()))};
}

Expression ExpressionParser::primary() {
    for (const auto& [opening, closing] : {std::pair{"(", ")"}, std::pair{"{{", "}}"}}) {
        if (!accept(opening)) continue;
        Expression inner = expression();
        expect(closing);
        return inner;
    }
    for (const char* quote : {"'", "\""}) {
        if (!accept(quote)) continue;
        Expression text = textUntil(quote);
        expect(quote);
        return text;
    }
    if (accept("[")) return listOf(listUntil("]"));
    if (accept("#")) return constant("#" + takeWord());
    return rest_.find_first_of("0123456789.") == 0 ? number() : nameOrCall();
}

Expression ExpressionParser::number() {
    // Cuts before "..", so that 1..5 starts with the number 1 and not with "1.".
    const std::string_view digits =
        rest_.substr(0, rest_.substr(0, rest_.find_first_not_of("0123456789.")).find(".."));
    double value = 0;
    const auto [end, failure] = std::from_chars(digits.begin(), digits.end(), value);
    if (failure != std::errc())
        throw Error("bad number at \"" + std::string(rest_.substr(0, kQuotedLength)) + "\"");
    rest_.remove_prefix(end - digits.begin());
    return constant(fromNumber(value));
}

Expression ExpressionParser::nameOrCall() {
    const std::string word = name();
    if (word == "true" || word == "false") return constant(word == "true");
    if (rest_.starts_with('(')) {
        expect("(");
        const std::vector<Expression> arguments = listUntil(")");
        // The function is looked up during parsing, so a wrong name or argument count fails even
        // if the call never runs.
        return [function = findFunction(word, arguments.size()),
                list = listOf(arguments)](const Scope& scope) { return function(list(scope)); };
    }
    return [word](const Scope& scope) {
        const Json* value = scope.find(word);
        return value ? *value : Json();
    };
}

std::vector<Expression> ExpressionParser::listUntil(std::string_view closing) {
    std::vector<Expression> items;
    while (!accept(closing)) {
        items.push_back(expression());
        // A comma may be followed directly by the closing token, so [1, 2,] has two items.
        if (accept(",")) continue;
        expect(closing);
        break;
    }
    return items;
}

std::string ExpressionParser::takeWord() {
    std::string word(rest_.begin(), std::ranges::find_if_not(rest_, isWordCharacter));
    rest_.remove_prefix(word.size());
    return word;
}

}  // namespace packer
