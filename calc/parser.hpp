// The parser of the worksheet language: the syntax tree of the right-hand side of a line, read
// once. Its grammar, by precedence:
//   line       piece (SEPARATOR piece)*       ',' between the columns of a table, ':' between
//                                              the bounds and step of a range
//   expression term (('+' | '-') term)*
//   term       sign (('*' | '/') sign)*
//   sign       ('-' | '+') sign | power
//   power      indexed ('^' sign)?
//   indexed    primary ('[' expression (',' expression)* ']')*
//   primary    number | name | name '(' arguments? ')' | '(' expression ')'
//              | '[' expression ((',' | ';') expression)* ']' | '[' ']'
#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "calc/lexer.hpp"
#include "calc/syntax_tree.hpp"
#include "calc/value.hpp"

namespace boilerfn::calc {

// Deepest nesting of parentheses, brackets, calls, signs, powers and names defined over
// ranges that a line may use.
inline constexpr int kMaxDepth = 64;

// The pieces of a line between its separators, each with the column it starts at, and the
// first syntax fault, which stops the reading: the piece it is met in is the last one, and
// holds what was read before it.
struct ParsedLine {
    struct Piece {
        std::size_t start;                  // 0 for the first piece, else just after its separator
        std::size_t end;                    // its separator, or the end of the text
        std::shared_ptr<syntax::Expr> tree; // nullptr where nothing was read
    };
    std::vector<Piece> pieces;
    std::optional<Failure> fault;
};

// Parses `text` (its tokens), pieces separated by top-level `separator`: ',' for the columns
// of a table, ':' for the parts of a range. A piece ends at its separator as at the end of the
// line when the separator is ':' (an expression expected there is expected "at end of line");
// a ',' is a token of its own that an expression cannot take.
ParsedLine parseLine(std::string_view text, const std::vector<Token>& tokens, char separator);

// The number of `separator`s of `tokens` outside parentheses and brackets.
std::size_t countTopLevel(std::string_view text, const std::vector<Token>& tokens, char separator);

} // namespace boilerfn::calc
