/*
 * Turns the tokens of one line into syntax trees, one for each piece between top-level separators.
 * parseLine() runs a Parser whose line() calls expression() for each piece; the rules call one
 * another down to primary(), which comes back to expression() inside parentheses, brackets and
 * arguments. They share the index of the next token, the column, the depth, the count of open
 * brackets and the first fault. A rule tests failed() before it reads on, so the first fault ends
 * the reading while the partial tree is still handed back.
 */
#include "calc/parser.hpp"

#include <cstdlib>
#include <string>

#include "calc/builtins.hpp"
#include "calc/suggest.hpp"
#include "calc/utf8.hpp"

namespace boilerfn::calc {
namespace {

using syntax::Expr;
using syntax::ExprPtr;
using syntax::Position;

// Moves the finished node into a new Expr, so a rule must not use its local node afterwards.
template <class Node> ExprPtr make(Node node) {
    return std::make_unique<Expr>(Expr{std::move(node)});
}

// Recursive descent over the tokens of one line. A rule that meets a fault records it and
// returns what it has read so far; every rule above it then returns at once. Positions are
// those of a reader that steps over blanks only when it looks for the next token: `pos_` is
// the end of the token last taken until the next one is looked for, then that token's start.
class Parser {
  public:
    Parser(std::string_view text, const std::vector<Token>& tokens, char separator)
        : text_(text), tokens_(tokens), separator_(separator) {}

    ParsedLine line() {
        ParsedLine parsed;
        std::size_t start = 0;
        for (;;) {
            // Each piece is read as if it stood alone on the line, at its own columns.
            pos_ = 0;
            depth_ = 0;
            ExprPtr tree = expression();
            // Stored before the fault is tested, so that a tree cut short is kept too. The end is
            // that of the text until a separator is found: 300 : 600 : 100 gives pieces 0 to 4, 5
            // to 10 and 11 to 15.
            parsed.pieces.push_back({start, text_.size(), std::move(tree)});
            if (fault_)
                break;
            skipBlanks();
            const Token& t = token();
            if (t.kind == TokenKind::end)
                break;
            if (isSymbol(t, separator_)) {
                parsed.pieces.back().end = t.start;
                start = t.start + 1;
                ++next_;
                continue;
            }
            // An expression stops at the first token it cannot use; one that is neither the end
            // nor the separator, such as the ')' of 2), is a fault.
            failUnexpected();
            break;
        }
        parsed.fault = std::move(fault_);
        return parsed;
    }

  private:
    std::string_view text_;
    const std::vector<Token>& tokens_;
    char separator_;
    std::size_t next_ = 0; // the next token to take
    Position pos_ = 0;
    int depth_ = 0;
    int open_ = 0; // parentheses and brackets open
    std::optional<Failure> fault_;

    // The index is not checked, so the list must finish with a token of kind end. No rule takes
    // that token, which keeps next_ within the list.
    const Token& token() const { return tokens_[next_]; }
    bool isSymbol(const Token& t, char c) const {
        return t.kind == TokenKind::symbol && text_[t.start] == c;
    }
    // The end of the line, or of a range's part at a top-level ':'.
    bool atEnd() const {
        return token().kind == TokenKind::end ||
               (separator_ == ':' && open_ == 0 && isSymbol(token(), ':'));
    }
    bool failed() const { return fault_.has_value(); }

    void fail(std::string message, Position at) {
        if (!fault_)
            fault_ = Failure{at + 1, std::move(message), 0};
    }
    void fail(std::string message) { fail(std::move(message), pos_); }
    // Needs pos_ on a character of the text, so callers skip blanks and rule out the end first.
    void failUnexpected() {
        std::string message = "unexpected " + quoteCharacter(text_, pos_);
        if (text_[pos_] == '=')
            message += " (an assignment is written 'name := expression')";
        else if (text_[pos_] == ':')
            message += " (a range is defined as 'name := first : last : step')";
        fail(message);
    }

    // At the ':' that ends a range's part the column becomes the end of the whole text, not that
    // of the ':'.
    void skipBlanks() { pos_ = atEnd() ? text_.size() : token().start; }
    void take() {
        pos_ = token().end;
        ++next_;
    }
    // Skips blanks even when the symbol is not there, so after a failed accept pos_ is the start
    // of the next token. chain() and power() rely on this when they save pos_ as the column of an
    // operator.
    bool accept(char c) {
        skipBlanks();
        if (atEnd() || !isSymbol(token(), c))
            return false;
        take();
        return true;
    }
    void expect(char c) {
        if (accept(c))
            return;
        if (atEnd())
            fail(std::string("expected '") + c + "' at end of line");
        else
            fail(std::string("expected '") + c + "', not " + quoteCharacter(text_, pos_));
    }

    // A level of nesting, held while a recursive rule runs; refused beyond kMaxDepth.
    struct Level {
        // Going too deep only records a fault, and the constructor still returns. A rule must
        // therefore test failed() after making a Level and before it recurses, or the limit would
        // not bound the recursion.
        explicit Level(Parser& p) : parser(p) {
            if (++parser.depth_ > kMaxDepth)
                parser.fail("nesting deeper than " + std::to_string(kMaxDepth) + " levels");
        }
        ~Level() { --parser.depth_; }
        Level(const Level&) = delete;
        Level& operator=(const Level&) = delete;
        Parser& parser;
    };
    // An open parenthesis or bracket, in which a ':' is no separator.
    struct Bracket {
        // While one is held, the ':' of f(a : b) in a range is an unexpected character and not the
        // end of a part.
        explicit Bracket(Parser& p) : parser(p) { ++parser.open_; }
        ~Bracket() { --parser.open_; }
        Bracket(const Bracket&) = delete;
        Bracket& operator=(const Bracket&) = delete;
        Parser& parser;
    };

    // Operands joined by the operators of one precedence: + and -, or * and /.
    template <class Operand> ExprPtr chain(char op1, char op2, Operand operand) {
        // The result is flat: a - b - c becomes first a with rest (-, b), (-, c). The loop takes
        // no Level, so a long sum does not use up the depth.
        ExprPtr first = (this->*operand)();
        if (failed())
            return first;
        syntax::Chain chain;
        for (;;) {
            const Position at = pos_;
            char op = 0;
            if (accept(op1))
                op = op1;
            else if (accept(op2))
                op = op2;
            else
                break;
            // The operand is stored even when it met a fault, and may then be null.
            chain.rest.push_back({op, at, (this->*operand)()});
            if (failed())
                break;
        }
        // A lone operand is passed up as it is, so a Chain node has at least one operator.
        if (chain.rest.empty())
            return first;
        chain.first = std::move(first);
        return make(std::move(chain));
    }

    ExprPtr expression() { return chain('+', '-', &Parser::term); }
    ExprPtr term() { return chain('*', '/', &Parser::sign); }

    // A sign binds looser than a power: -2^2 is the sign of 2^2. Repeated signs recurse at one
    // level each, so a long run of them meets the depth limit.
    ExprPtr sign() {
        const Position at = pos_;
        char sign = 0;
        if (accept('-'))
            sign = '-';
        else if (accept('+'))
            sign = '+';
        else
            return power();
        Level level(*this);
        syntax::Sign node{sign, at, depth_, nullptr};
        if (!failed())
            node.operand = this->sign();
        return make(std::move(node));
    }

    // The exponent is read by sign(), which comes back here, so powers group to the right and may
    // be signed: 2^3^2 is 2^(3^2), that is 2^9, and 2^-1 needs no parentheses.
    ExprPtr power() {
        ExprPtr base = indexed();
        if (failed())
            return base;
        const Position at = pos_;
        if (!accept('^'))
            return base;
        Level level(*this);
        syntax::Power node{std::move(base), at, depth_, nullptr};
        if (!failed())
            node.exponent = sign();
        return make(std::move(node));
    }

    ExprPtr indexed() {
        ExprPtr target = primary();
        if (failed())
            return target;
        syntax::Indexed node;
        for (;;) {
            const Position at = pos_;
            if (!accept('['))
                break;
            // The level ends with each turn of the loop, so both indices of a[1][2] have the same
            // depth, while the inner one of a[b[1]] is one deeper.
            Level level(*this);
            Bracket bracket(*this);
            // The reference stays valid while items() runs: an index nested inside goes into the
            // node of its own call, not into this vector.
            syntax::Index& index = node.indices.emplace_back(syntax::Index{at, depth_, {}});
            index.closed = !failed() && items(index.items, ']') && !failed();
            if (!index.closed)
                break;
        }
        if (node.indices.empty())
            return target;
        node.target = std::move(target);
        return make(std::move(node));
    }

    // expression (',' expression)* close; false when it stops at a fault.
    bool items(std::vector<syntax::Item>& list, char close) {
        // Reads at least one item, so a[] is a fault at the ']'. nameOrCall(), which allows an
        // empty list, tries the ')' first.
        do {
            skipBlanks();
            const Position at = pos_;
            list.push_back({at, expression()});
            if (failed())
                return false;
        } while (accept(','));
        expect(close);
        return !failed();
    }

    ExprPtr primary() {
        skipBlanks();
        if (atEnd()) {
            fail("expression expected at end of line");
            return nullptr;
        }
        const Token& t = token();
        if (t.kind == TokenKind::number) {
            take();
            // strtod needs a terminated string, which a view into the line is not, hence the copy.
            // It takes its decimal point from LC_NUMERIC, so that locale must keep the '.'.
            return make(syntax::Number{
                std::strtod(std::string(text_.substr(t.start, t.end - t.start)).c_str(), nullptr)});
        }
        if (t.kind == TokenKind::name)
            return nameOrCall();
        if (isSymbol(t, '.')) {
            fail("malformed number");
            return nullptr;
        }
        if (accept('(')) {
            Level level(*this);
            Bracket bracket(*this);
            syntax::Group node{depth_, nullptr};
            if (!failed()) {
                node.inner = expression();
                if (!failed())
                    expect(')');
            }
            // True only when the depth, the contents and the ')' all went through, which tells a
            // whole group from one cut short.
            node.closed = !failed();
            return make(std::move(node));
        }
        if (accept('['))
            return array();
        failUnexpected();
        return nullptr;
    }

    ExprPtr nameOrCall() {
        const Position at = pos_;
        const Token& t = token();
        std::string name(text_.substr(t.start, t.end - t.start));
        take();
        if (!accept('(')) {
            const bool beforeEquals = !atEnd() && isSymbol(token(), '=');
            // The failed accept has skipped blanks, so pos_ is the start of the next token, not
            // the end of the name: for ab + 1 the node gets 0 and 3.
            return make(syntax::Name{std::move(name), at, pos_, depth_, beforeEquals, nullptr, {}});
        }
        Level level(*this);
        Bracket bracket(*this);
        syntax::Call node{std::move(name), at, depth_, {}, true, nullptr, {}, {}};
        if (!failed() && !accept(')'))
            items(node.args, ')');
        node.closed = !failed();
        // Builtins come first, so a user function of the same name is not reached. An unknown name
        // is no fault here; it leaves a suggestion in the node.
        node.builtin = findBuiltin(node.name);
        if (node.builtin == nullptr)
            node.function = findUserFunction(node.name);
        if (node.builtin == nullptr && node.function.record == nullptr) {
            std::vector<std::string_view> names = userFunctionNames();
            for (std::string_view b : builtinNames())
                names.push_back(b);
            node.suggestion = nearestName(node.name, names);
        }
        return make(std::move(node));
    }

    ExprPtr array() {
        Level level(*this);
        Bracket bracket(*this);
        // The '[' was just taken and is one character wide, so pos_ - 1 is its column.
        syntax::Array node{pos_ - 1, depth_, {}};
        node.rows.emplace_back();
        node.closed = !failed() && (accept(']') || elements(node.rows)) && !failed();
        return make(std::move(node));
    }

    // The elements of an array up to its ']', rows separated by ';'.
    bool elements(std::vector<std::vector<syntax::Item>>& rows) {
        for (;;) {
            skipBlanks();
            const Position at = pos_;
            // Fills the current row. Row lengths are not compared here: [1, 2; 3] gives rows of
            // two and one.
            rows.back().push_back({at, expression()});
            if (failed())
                return false;
            if (accept(','))
                continue;
            if (accept(';')) {
                rows.emplace_back();
                continue;
            }
            expect(']');
            return !failed();
        }
    }
};

} // namespace

ParsedLine parseLine(std::string_view text, const std::vector<Token>& tokens, char separator) {
    return Parser(text, tokens, separator).line();
}

std::size_t countTopLevel(std::string_view text, const std::vector<Token>& tokens, char separator) {
    std::size_t count = 0;
    int nesting = 0;
    for (const Token& t : tokens) {
        if (t.kind != TokenKind::symbol)
            continue;
        const char c = text[t.start];
        // A closing symbol with nothing open is ignored, so the ',' of a), b still counts; of f(a,
        // b), c only the second one does. Which symbol closes which is not checked.
        if (c == '(' || c == '[')
            ++nesting;
        else if ((c == ')' || c == ']') && nesting > 0)
            --nesting;
        else if (c == separator && nesting == 0)
            ++count;
    }
    return count;
}

} // namespace boilerfn::calc
