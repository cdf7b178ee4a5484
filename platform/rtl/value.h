// A run-time value: text or number, converted on demand the way the run-time does
// (a text in a numeric context is read as a number, blank or not numeric as 0; a number
// in a text context is written without trailing zeros).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace vx::rtl {

class Value {
public:
    Value() : v_(std::string()) {}
    Value(double n) : v_(n) {}
    Value(int n) : v_(static_cast<double>(n)) {}
    Value(long n) : v_(static_cast<double>(n)) {}
    Value(long long n) : v_(static_cast<double>(n)) {}
    Value(unsigned n) : v_(static_cast<double>(n)) {}
    Value(unsigned long n) : v_(static_cast<double>(n)) {}
    Value(std::string s) : v_(std::move(s)) {}
    Value(std::string_view s) : v_(std::string(s)) {}
    Value(const char* s) : v_(std::string(s)) {}

    bool isNumber() const { return std::holds_alternative<double>(v_); }
    bool isText() const { return !isNumber(); }
    double number() const;
    long long integer() const; // number() truncated toward zero
    std::string text() const;
    // True when not blank and not zero (a text that reads as the number 0 is false).
    bool truth() const;

    friend bool operator==(const Value& a, const Value& b) { return a.v_ == b.v_; }

private:
    std::variant<double, std::string> v_;
};

// The number a text stands for: leading blanks, sign, digits, one decimal point; the rest
// is ignored. Blank or not numeric: 0.
double textToNumber(std::string_view s);
// Numbers from outside (files, settings) become integers only through these two: a double
// beyond the range of the integer it is cast to is undefined behaviour.
// `n` truncated toward zero and clamped to the 64-bit range; not a number: 0.
long long clampedInteger(double n);
// The whole number (truncated toward zero) that a text stands for, when it lies within
// [low, high]; nullopt when it does not, for the caller to refuse as bad data. A text that
// is not a number stands for 0, as in textToNumber.
std::optional<long long> integerWithin(std::string_view text, long long low, long long high);
// A number as the run-time writes it in a text context: integers without a decimal point,
// fractions without trailing zeros.
std::string numberToText(double n);

} // namespace vx::rtl
