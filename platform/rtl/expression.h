// BIND, UNBIND and EVALUATE: run-time expressions over bound names.
//
// Forms: bound names (variables, record fields, "SELF.Replacement"; matched without regard
// to case), text literals in single quotes ('' stands for '), number literals, "&"
// (concatenation), + - * / % , comparisons = <> ~= < <= > >=, AND OR NOT (also ~), and
// parentheses; functions INSTRING, UPPER, LOWER, CLIP, SUB, LEN, LEFT, NUMERIC (names
// without regard to case). A name is true when it is not blank and not zero.
// Bindings belong to the calling thread, as record buffers do.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/rtl/text.h"
#include "platform/rtl/value.h"

namespace vx::rtl {

// A compiled expression: parse once, evaluate many times (a view's filter).
class Expression {
public:
    // Compiles `text`. A malformed expression gives an invalid Expression whose
    // errorCode() is ExpressionSyntaxErr; names are resolved when it is evaluated.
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

// EVALUATE(text): compile and evaluate once. ERRORCODE is 0 after success.
Value EVALUATE(std::string_view text);

void BIND(std::string_view name, std::function<Value()> get);
template <std::size_t N> void BIND(std::string_view name, String<N>& field) {
    BIND(name, [&field] { return Value(std::string(field.view())); });
}
template <std::size_t N> void BIND(std::string_view name, CString<N>& field) {
    BIND(name, [&field] { return Value(field.str()); });
}
inline void BIND(std::string_view name, std::string& v) {
    BIND(name, [&v] { return Value(v); });
}
template <class Number>
    requires std::is_arithmetic_v<Number>
void BIND(std::string_view name, Number& v) {
    BIND(name, [&v] { return Value(static_cast<double>(v)); });
}
void UNBIND(std::string_view name);
// Saves the thread's bindings and starts an empty set; POPBIND brings the saved set back.
void PUSHBIND();
void POPBIND();

} // namespace vx::rtl
