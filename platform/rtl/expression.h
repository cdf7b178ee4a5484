// BIND, UNBIND and EVALUATE: run-time expressions over bound names.
//
// Forms: bound names (variables, record fields, "SELF.Replacement"; matched without regard
// to case), text literals in single quotes ('' stands for '), number literals, "&"
// (concatenation), + - * / % , comparisons = <> ~= < <= =< > >= =>, AND OR NOT (also ~), and
// parentheses; functions INSTRING, UPPER, LOWER, CLIP, SUB, LEN, LEFT, NUMERIC (names
// without regard to case). A name is true when it is not blank and not zero.
// Bindings belong to the calling thread, as record buffers do. A bound variable is read by
// reference each time an expression runs; it must outlive its binding (UNBIND or POPBIND).
// Binding a name that is bound hides the earlier binding until the new one is unbound:
// windows on one thread nest, and a window called from another may bind the names its
// caller bound ("Loc:Filter") and give them back when it closes.
// A getter bound with BIND(name, function) must not itself BIND, UNBIND, PUSHBIND or
// POPBIND. Every name of an expression is looked up before it runs: one that is not bound
// fails the whole evaluation (801), even where AND or OR would not have read it.
//
// Precedence, highest first: unary - +; * / %; + -; &; comparisons; NOT (~); AND; OR.
// Comparisons give 1 or 0. Two texts compare through the collating sequence in force,
// trailing blanks not counting; a number and a text compare as numbers when the text is
// numeric or blank, else as texts (the number in its text form). Division by zero gives 0.
// Nesting deeper than 100 (parentheses, calls, unary operators) or a tree taller than 200
// is refused as malformed, so no expression can exhaust the stack; runs of one &, AND or
// OR are flat and have no such limit.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/rtl/text.h"
#include "platform/rtl/value.h"

namespace vx::rtl {

// A compiled expression: parse once, evaluate many times (a view's filter).
class Expression {
public:
    // Compiles `text`. A malformed expression gives an invalid Expression whose
    // errorCode() is ExpressionSyntaxErr (UnknownNameErr for a function that does not
    // exist); names are resolved when it is evaluated, so they may be bound later.
    // A compiled Expression may be shared and evaluated by several threads, each with
    // its own bindings.
    static Expression compile(std::string_view text);
    bool valid() const;
    int errorCode() const;
    // The value, or a blank text with ERRORCODE set (ExpressionSyntaxErr,
    // UnknownNameErr) when the expression is invalid or names what is not bound.
    Value evaluate() const;

    Expression();
    ~Expression();
    Expression(Expression&&) noexcept;
    Expression& operator=(Expression&&) noexcept;

    struct Node;

private:
    std::shared_ptr<const Node> root_;
    int error_ = 0;
};

// The longest text an expression makes: LEFT pads and & joins no further, so that no
// expression (a list filter is the user's own text) can take the machine's memory.
inline constexpr std::size_t kExpressionTextLimit = std::size_t{1} << 20;

// EVALUATE(text): compile and evaluate once. ERRORCODE is 0 after success.
Value EVALUATE(std::string_view text);

void BIND(std::string_view name, std::function<Value()> get);

namespace detail {
// Fields are read in place when an expression runs: no copy of the text, no call through
// std::function (a view filter reads them once a record).
using TextReader = std::string_view (*)(const void* object);
using NumberReader = double (*)(const void* object);
void bindText(std::string_view name, const void* object, TextReader read);
void bindNumber(std::string_view name, const void* object, NumberReader read);
} // namespace detail

template <std::size_t N> void BIND(std::string_view name, String<N>& field) {
    detail::bindText(name, &field,
                     [](const void* p) { return static_cast<const String<N>*>(p)->view(); });
}
template <std::size_t N> void BIND(std::string_view name, CString<N>& field) {
    detail::bindText(name, &field,
                     [](const void* p) { return static_cast<const CString<N>*>(p)->view(); });
}
inline void BIND(std::string_view name, std::string& v) {
    detail::bindText(name, &v, [](const void* p) {
        return std::string_view(*static_cast<const std::string*>(p));
    });
}
template <class Number>
requires std::is_arithmetic_v<Number>
void BIND(std::string_view name, Number& v) {
    detail::bindNumber(name, &v, [](const void* p) {
        return static_cast<double>(*static_cast<const Number*>(p));
    });
}
void UNBIND(std::string_view name);
// Saves the thread's bindings and starts an empty set; POPBIND brings the saved set back.
void PUSHBIND();
void POPBIND();

} // namespace vx::rtl
