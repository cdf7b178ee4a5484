// The compiled form of an expression: a tree of terms and the names it reads. Internal to
// the expression evaluator.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/rtl/expression.h"

namespace vx::rtl::expr {

enum class Op : std::uint8_t {
    Number, // literal number
    Text,   // literal text
    Name,   // bound name
    Call,   // built-in function
    Negate, // unary -
    Not,    // NOT, ~
    Multiply,
    Divide,
    Modulo,
    Add,
    Subtract,
    Concat, // &, any number of operands
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    And, // any number of operands
    Or,  // any number of operands
};

enum class Function : std::uint8_t { INSTRING, UPPER, LOWER, CLIP, SUB, LEN, LEFT, NUMERIC };

struct Term {
    Op op = Op::Number;
    Function function = Function::CLIP;
    int name = -1;     // Name: index into Program::names
    double number = 0; // Number
    std::string text;  // Text
    std::vector<Term> args;
};

// A name as the expression spells it (upper-cased) and, once known, the id under which
// bindings file it. Compiled expressions may be shared between threads, so the id that is
// filled in on first use is atomic.
struct NameSlot {
    std::string key;
    mutable std::atomic<int> id{-1};

    explicit NameSlot(std::string k) : key(std::move(k)) {}
    NameSlot(NameSlot&& other) noexcept
        : key(std::move(other.key)), id(other.id.load(std::memory_order_relaxed)) {}
    NameSlot& operator=(NameSlot&&) = delete;
};

// Limits that keep parsing and evaluation off the end of the stack.
inline constexpr int kMaxNesting = 100; // parentheses, calls and unary operators in a row
inline constexpr int kMaxHeight = 200;  // levels of the tree

} // namespace vx::rtl::expr

namespace vx::rtl {

struct Expression::Node {
    expr::Term root;
    std::vector<expr::NameSlot> names;
};

namespace expr {
// Parses `text` into `program`; 0, ExpressionSyntaxErr or UnknownNameErr (a function that
// does not exist).
int parse(std::string_view text, Expression::Node& program);
} // namespace expr

} // namespace vx::rtl
