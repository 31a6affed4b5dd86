/*
 * Compiles template text into a tree of closures once and runs that tree for each expansion.
 * Compiler reads the text from front to back with one parser: each method consumes its own part
 * and returns a Step that writes to the Run's output and reads or sets values in a Scope. The
 * order of the parsing calls is therefore the order of the text. An included file is found and
 * compiled through the Run's Sources and runs with the same Run, so output, inclusion count and
 * depth are shared across files.
 */
#include "packer/template/Template.h"

#include <algorithm>

#include "packer/Error.h"
#include "packer/template/ExpressionParser.h"
#include "packer/template/Sources.h"

namespace packer {
namespace {

// Counts files nested in one another, not inclusions in total: the 41st level throws, so a file
// that includes itself ends in an error and not in a stack overflow.
constexpr int kDeepestInclusion = 40;

using Run = Template::Run;
using Step = Template::Step;
using Guard = bool (*)(const Scope&, const std::string& name);

/// The tags that set values, and when each of them does.
const std::pair<std::string_view, Guard> kSetters[] = {
    {"#set", [](const Scope&, const std::string&) { return true; }},
    {"#default", [](const Scope& scope, const std::string& name) { return !scope.find(name); }},
    {"#param", [](const Scope& scope, const std::string& name) { return !scope.owns(name); }},
};

class Compiler {
public:
    // Both members view the caller's text, which must outlive the Compiler. text_ stays whole, so
    // that line() can work out the position from how much the parser has left.
    Compiler(std::string_view text, Path file) : text_(text), parser_(text), file_(std::move(file)) {}

    Step compile() {
        try {
            // A block stops at the end of the text or at any closing or else tag. At the top level
            // nothing is open, so whatever is left is a stray tag.
            Step body = block();
            if (!parser_.rest().empty()) throw Error("this tag closes nothing");
            return body;
        } catch (const std::exception& error) {
            // Errors from the parser get their line here too: it is the line that the parser had
            // reached when it threw.
            throw Error(line() + ": " + error.what());
        }
    }

private:
    std::string line() {
        const std::string_view read = text_.substr(counted_, text_.size() - parser_.rest().size() - counted_);
        counted_ += read.size();
        line_ += std::ranges::count(read, '\n');
        return "line " + std::to_string(line_);
    }

    void skip(size_t length) { parser_ = ExpressionParser(parser_.rest().substr(length)); }

    // Looks ahead on a copy, so the closing tag stays unread for the caller, which decides whether
    // it is the right one.
    bool atEndOfBlock() const {
        ExpressionParser ahead = parser_;
        return ahead.rest().empty() || (ahead.rest().starts_with("{{") && ahead.accept("{{") &&
                                        (ahead.accept("/") || ahead.accept("else")));
    }

    Step block() {
        std::vector<Step> steps;
        while (!atEndOfBlock()) {
            // Each pass consumes something: a tag, or the text before the next one, which cannot
            // be empty here.
            steps.push_back(parser_.rest().starts_with("{{") ? tag() : literal());
        }
        return [steps = std::move(steps)](Run& run, Scope& scope) {
            for (const Step& step : steps) {
                step(run, scope);
            }
        };
    }

    Step literal() {
        // Without another tag, find gives npos and the rest of the text is taken. The copy lets
        // the step outlive the text.
        const std::string text(parser_.rest().substr(0, parser_.rest().find("{{")));
        skip(text.size());
        return [text](Run& run, Scope&) { run.output += text; };
    }

    Step tag() {
        // Tested before the braces are consumed, because remark() counts from them. Without a
        // space or newline after the mark, the tag is read further down as an ordinary one.
        if (parser_.rest().starts_with("{{! ") || parser_.rest().starts_with("{{!\n")) return remark();
        parser_.expect("{{");
        // Conditions and loops get no place of their own around them: heading() covers their
        // expression, and the tags in their bodies report their own lines.
        if (parser_.accept("#if")) return conditional();
        if (parser_.accept("#for")) return loop();
        // Taken before the tag is read, so that an error while running names the line on which the
        // tag opens.
        const std::string place = line();
        const Step step = simpleTag();
        parser_.expect("}}");
        return [place, step](Run& run, Scope& scope) { within(place, [&] { step(run, scope); }); };
    }

    Step simpleTag() {
        if (parser_.accept(">")) return inclusion();
        for (const auto& [keyword, guard] : kSetters) {
            if (parser_.accept(keyword)) return setter(guard);
        }
        return [value = parser_.expression()](Run& run, Scope& scope) { run.output += toText(value(scope)); };
    }

    Step remark() {
        const std::string_view rest = parser_.rest();
        size_t at = 2;
        // Remarks may hold tags: "{{! a {{b}} c}}" takes open from 1 to 2, 1 and 0. npos is the
        // largest value, so min yields it only when neither pair is found. The step of 2 also runs
        // after the last pair, which leaves `at` just behind it.
        for (int open = 1; open > 0; at += 2) {
            at = std::min(rest.find("{{", at), rest.find("}}", at));
            if (at == rest.npos) throw Error("the remark never ends");
            open += rest[at] == '{' ? 1 : -1;
        }
        skip(at);
        return [](Run&, Scope&) {};
    }

    /// The rest of an opening tag, reporting its line if it cannot be evaluated.
    Expression heading(const Expression& value) {
        parser_.expect("}}");
        return [value, place = line()](const Scope& scope) {
            return within(place, [&] { return value(scope); });
        };
    }

    void close(std::string_view keyword) {
        if (!parser_.accept("{{") || !parser_.accept(keyword) || !parser_.accept("}}")) {
            throw Error("expected {{" + std::string(keyword) + "}}");
        }
    }

    Step conditional() {
        const Expression test = heading(parser_.condition());
        const Step yes = block();
        // The capture parses the else part, after the yes block has been read. Without an else
        // tag, alternative() yields an empty block.
        return [test, yes, no = alternative()](Run& run, Scope& scope) {
            (isTrue(test(scope)) ? yes : no)(run, scope);
        };
    }

    Step alternative() {
        // Tried on a copy, so that the braces are still there for close() when no else follows.
        if (ExpressionParser ahead = parser_; ahead.accept("{{") && ahead.accept("else")) {
            parser_ = ahead;
            // The nested conditional reads the one {{/if}} that ends the whole chain, so nothing
            // is closed here.
            if (parser_.accept("if")) return conditional();
            parser_.expect("}}");
        }
        Step body = block();
        close("/if");
        return body;
    }

    Step loop() {
        const std::string name = parser_.name();
        parser_.expect("in");
        const Expression items = heading(parser_.expression());
        const Step body = block();
        close("/for");
        return [name, items, body](Run& run, Scope& scope) {
            int index = 0;
            for (const Json& item : items(scope)) {
                // Every item gets a fresh scope on top of the outer one, with an index that counts
                // from 0.
                Scope round(&scope);
                round.set("index", index++);
                round.set(name, item);
                body(run, round);
            }
        };
    }

    Step setter(Guard applies) {
        return [assignments = parser_.assignments(), applies](Run&, Scope& scope) {
            for (const auto& [name, value] : assignments) {
                // The guard is asked just before each assignment, in their order, and a value
                // whose name it refuses is not evaluated.
                if (applies(scope, name)) scope.set(name, value(scope));
            }
        };
    }

    Step inclusion() {
        parser_.skipSpace();
        const Expression path = parser_.textUntil(" \t\r\n}");
        const std::string ending = file_.extension() == ".json" ? ".svg" : file_.extension();
        return [path, ending, assignments = parser_.assignments(), from = file_](Run& run, Scope& scope) {
            Scope inner(&scope);
            // The count runs through the whole expansion, so two inclusions of the same file get
            // different uids.
            inner.set("uid", "_" + std::to_string(++run.inclusions));
            for (const auto& [name, value] : assignments) {
                // Evaluated in the including file's scope, so the assignments do not see each
                // other, and uid in a value means the includer's.
                inner.set(name, value(scope));
            }
            if (++run.depth > kDeepestInclusion) throw Error("the includes never end");
            const Path& file = run.sources.locate(toText(path(scope)), from, ending);
            within(file.filename(), [&] { run.sources.compiled(file).run(run, inner); });
            --run.depth;
        };
    }

    std::string_view text_;
    ExpressionParser parser_;
    Path file_;
    // How much of text_ line() has counted so far; line_ is the line at that point.
    size_t counted_ = 0;
    long line_ = 1;
};

}  // namespace

Template::Template(std::string_view text, const Path& file) : body_(Compiler(text, file).compile()) {}

std::string Template::expand(const Sources& sources, const Scope& values) const {
    Run state{sources};
    // Works on a copy, as the steps set values and the caller's scope must stay as it is.
    Scope scope = values.flattened();
    // Inclusions count from "_1", which leaves "_0" to the outermost file.
    scope.set("uid", "_0");
    run(state, scope);
    return std::move(state.output);
}

}  // namespace packer
