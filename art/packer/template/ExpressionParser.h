#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "packer/template/Scope.h"

namespace packer {

using Expression = std::function<Json(const Scope&)>;

struct Assignment {
    std::string name;
    Expression value;
};

/// Compiles the expressions inside a template's tags. Each call reads on from where the last one stopped.
class ExpressionParser {
public:
    explicit ExpressionParser(std::string_view text) : rest_(text) {}

    Expression expression();
    /// As expression(), but an unset value counts as false.
    Expression condition();
    /// Any number of `name=expression`.
    std::vector<Assignment> assignments();
    /// Text with `{{expressions}}`, up to one of the `stops` or the end.
    Expression textUntil(std::string_view stops);
    std::string name();

    bool accept(std::string_view token);
    void expect(std::string_view token);
    void skipSpace();
    std::string_view rest() const { return rest_; }

private:
    /// An expression that yields null for an unset value, and the words to report that in.
    struct Operand {
        Expression lookUp;
        std::string source;

        Expression required() const;
    };

    Operand choice();
    Operand logical(size_t level);
    Operand binary(int precedence);
    Operand unary();
    Operand postfix();
    Expression primary();
    Expression number();
    Expression nameOrCall();
    std::vector<Expression> listUntil(std::string_view closing);
    std::string takeWord();

    std::string_view rest_;
};

}  // namespace packer
