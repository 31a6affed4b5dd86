/*
 * Expands templated JSON, in which texts may hold expressions and objects may ask to be repeated.
 * repeat builds nested scopes from an object's rows, loops and values and hands the remaining
 * object to a visitor; expand fills in texts and calls repeat for objects that stand in lists.
 * Scopes link to their parents on the stack, so a visitor must not keep the scope it is given.
 */
#include "packer/manifest/Expander.h"

#include "packer/Error.h"
#include "packer/template/ExpressionParser.h"

namespace packer {
namespace {

// Accepts a plain list, or a compact table: columns ["a", "b"] with rows [[1, 2], [3]] become
// {"a": 1, "b": 2} and {"a": 3}. A short row leaves its last columns unset, and a long one is an
// error.
Json rowsOf(const Json& table) {
    if (table.is_array()) return table;
    allowKeys(table, {"columns", "rows"});
    const Json& columns = table.at("columns");
    Json rows = Json::array();
    for (const Json& cells : table.at("rows")) {
        if (cells.size() > columns.size()) throw Error("too many cells in " + cells.dump());
        Json& row = rows.emplace_back(Json::object());
        for (size_t column = 0; column < cells.size(); ++column) {
            row[toText(columns[column])] = cells[column];
        }
    }
    return rows;
}

Json evaluate(const std::string& expression, const Scope& scope) {
    // A bare condition gets the closing braces that end an expression in a template, so that the
    // parser has an end mark to expect.
    const std::string closed = expression + "}}";
    ExpressionParser parser(closed);
    const Expression value = parser.condition();
    parser.expect("}}");
    return value(scope);
}

// The slash test keeps a relative path such as "../cards" from being taken for a range like
// "1..5".
bool isRange(const std::string& text) {
    return text.find("..") != text.npos && text.find('/') == text.npos;
}

}  // namespace

// The keys take effect in the order rows, for, values, if, and each can use what the earlier ones
// set. Two rows with a loop over [1, 2, 3] give up to six visits, fewer if the condition rejects
// some.
void Expander::repeat(const Json& object, const Scope& scope, const Visitor& visit) const {
    if (!object.is_object()) throw Error("expected an object, not " + object.dump());
    Json rest = object;
    for (const char* key : {"rows", "for", "values", "if"}) {
        rest.erase(key);
    }
    // Without rows, one empty row stands in, so that the body still runs once.
    const Json rows = object.contains("rows") ? items(object["rows"], scope) : Json::array({Json::object()});
    for (const Json& row : rows) {
        Scope rowScope(&scope);
        assign(row, rowScope);
        combine(object.value("for", Json::object()), 0, rowScope, [&](const Scope& outer) {
            Scope inner(&outer);
            if (object.contains("values")) assign(object["values"], inner);
            if (!object.contains("if") || isTrue(evaluate(toText(object["if"]), inner))) visit(rest, inner);
        });
    }
}

Json Expander::expand(const Json& value, const Scope& scope) const {
    if (value.is_string()) return expandText(value.get_ref<const std::string&>(), scope);
    if (value.is_primitive()) return value;
    // Starting from the same type keeps an empty list a list and an empty object an object.
    Json result(value.type());
    for (const auto& item : value.items()) {
        if (value.is_object()) {
            result[item.key()] = expand(item.value(), scope);
        } else if (item.value().is_object()) {
            // An object in a list may yield several elements or none. An object held as a member's
            // value is expanded in place instead, as one member cannot become many.
            repeat(item.value(), scope,
                   [&](const Json& each, const Scope& inner) { result.push_back(expand(each, inner)); });
        } else {
            result.push_back(expand(item.value(), scope));
        }
    }
    return result;
}

void Expander::assign(const Json& values, Scope& scope) const {
    if (!values.is_object()) throw Error("expected an object of values, not " + values.dump());
    for (const auto& item : values.items()) {
        if (!item.value().is_null()) scope.set(item.key(), expand(item.value(), scope));
    }
}

Json Expander::expandText(const std::string& text, const Scope& scope) const {
    if (text.find("{{") == text.npos) return text;
    return within('"' + text + '"', [&]() -> Json {
        // Text that is one expression and nothing else returns the value itself, so a number or
        // list keeps its type. Block and other special tags, or any text around the expression, go
        // through the template.
        if (text.starts_with("{{") && text.find_first_of("#>!", 2) != 2) {
            ExpressionParser parser(std::string_view(text).substr(2));
            const Expression value = parser.expression();
            if (parser.rest() == "}}") return value(scope);
        }
        return Template(text, file_).expand(sources_, scope);
    });
}

// Cells are set one by one in a scope of their own, so a cell can use those before it in the row.
// Null cells are left unset there and stay null in the result.
Json Expander::expandRow(Json row, const Scope& scope) const {
    Scope cells(&scope);
    assign(row, cells);
    for (auto& cell : row.items()) {
        if (!cell.value().is_null()) cell.value() = *cells.find(cell.key());
    }
    return row;
}

// Finds the elements to loop over: a literal list or table, a text that expands to a list, a
// range, or else the name of a table file. The order matters, as whatever is not recognised
// earlier is looked up as a file.
Json Expander::items(const Json& source, const Scope& scope) const {
    if (!source.is_string()) return rowsOf(source);
    const Json named = expand(source, scope);
    if (named.is_array()) return named;
    const std::string text = toText(named);
    if (isRange(text)) return evaluate(text, scope);
    const Path& table = sources_.locate(text, file_, ".json");
    return within(sources_.nameOf(table), [&] { return rowsOf(parseJson(readFile(table))); });
}

// Each level handles one loop and recurses for the next, so a later loop can use the names of
// earlier ones and varies fastest: i over [1, 2] and j over [3, 4] visit (1, 3), (1, 4), (2, 3),
// (2, 4).
void Expander::combine(const Json& loops, size_t depth, const Scope& scope,
                       const std::function<void(const Scope&)>& visit) const {
    if (!loops.is_object()) throw Error("\"for\" must be an object such as {\"i\": \"1..5\"}");
    if (depth == loops.size()) return visit(scope);
    const auto loop = std::next(loops.begin(), static_cast<long>(depth));
    for (const Json& item : items(loop.value(), scope)) {
        Scope inner(&scope);
        inner.set(loop.key(), item.is_object() ? expandRow(item, scope) : expand(item, scope));
        combine(loops, depth + 1, inner, visit);
    }
}

}  // namespace packer
