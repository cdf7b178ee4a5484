// Compiling and evaluating expressions.
//
// Evaluation works on an internal value that can borrow text: a bound STRING field or a
// literal is read in place, CLIP only shortens the view, and a new string is made only
// where a result needs one (&, UPPER, SUB, ...). A view filter runs this per record.
#include "platform/rtl/expression.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "platform/rtl/environment.h"
#include "platform/rtl/error.h"
#include "platform/rtl/expression_binding.h"
#include "platform/rtl/expression_tree.h"

namespace vx::rtl {
namespace {

using expr::Binding;
using expr::Function;
using expr::Op;
using expr::Term;

// CLIP of wide blank-padded fields (a STRING(255) mostly blank) is the bulk of a search
// filter's work: skip trailing blanks eight at a time.
std::string_view clipFast(std::string_view s) {
    constexpr std::uint64_t kBlanks = 0x2020202020202020ULL;
    std::size_t n = s.size();
    for (std::uint64_t word; n >= 8; n -= 8) {
        std::memcpy(&word, s.data() + n - 8, 8);
        if (word != kBlanks) break;
    }
    while (n > 0 && s[n - 1] == ' ') --n;
    return s.substr(0, n);
}

class Val {
public:
    static Val ofNumber(double n) {
        Val v;
        v.number_ = n;
        return v;
    }
    static Val ofView(std::string_view s) {
        Val v;
        v.kind_ = Kind::View;
        v.view_ = s;
        return v;
    }
    static Val ofText(std::string s) {
        Val v;
        v.kind_ = Kind::Owned;
        v.owned_ = std::move(s);
        return v;
    }

    bool isNumber() const { return kind_ == Kind::Number; }
    double number() const { return isNumber() ? number_ : textToNumber(text()); }
    // Text of a text value (a number must be turned into text first with makeText()).
    std::string_view text() const { return kind_ == Kind::Owned ? owned_ : view_; }
    void makeText() {
        if (isNumber()) *this = ofText(numberToText(number_));
    }
    std::string_view asText() {
        makeText();
        return text();
    }
    // A string of its own that the caller may change in place.
    std::string& owned() {
        makeText();
        if (kind_ == Kind::View) {
            owned_.assign(view_);
            kind_ = Kind::Owned;
        }
        return owned_;
    }
    void clip() {
        if (isNumber()) return makeText();
        if (kind_ == Kind::View)
            view_ = clipFast(view_);
        else
            owned_.resize(clipFast(owned_).size());
    }
    bool truth() const {
        if (isNumber()) return number_ != 0.0;
        std::string_view s = text();
        if (clipped(s).empty()) return false;
        return !(NUMERIC(s) && textToNumber(s) == 0.0);
    }
    Value toValue() && {
        if (isNumber()) return Value(number_);
        if (kind_ == Kind::Owned) return Value(std::move(owned_));
        return Value(view_);
    }

private:
    enum class Kind : std::uint8_t { Number, View, Owned };
    Kind kind_ = Kind::Number;
    double number_ = 0;
    std::string_view view_;
    std::string owned_;
};

// A double as an int argument: clamped, NaN as 0 (a plain cast of either is undefined).
int toInt(double n) {
    if (std::isnan(n)) return 0;
    if (n >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (n <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(n);
}

int compareValues(Val& a, Val& b) {
    auto numeric = [](double x, double y) { return x < y ? -1 : (x > y ? 1 : 0); };
    if (a.isNumber() && b.isNumber()) return numeric(a.number(), b.number());
    if (!a.isNumber() && !b.isNumber()) return collate(a.text(), b.text());
    // A number and a text: as numbers when the text reads as one (or is blank).
    Val& t = a.isNumber() ? b : a;
    if (NUMERIC(t.text()) || clipped(t.text()).empty()) return numeric(a.number(), b.number());
    return collate(a.asText(), b.asText());
}

class Evaluator {
public:
    explicit Evaluator(const Binding* const* bindings) : bindings_(bindings) {}

    Val eval(const Term& t) const {
        switch (t.op) {
        case Op::Number:
            return Val::ofNumber(t.number);
        case Op::Text:
            return Val::ofView(t.text);
        case Op::Name:
            return name(*bindings_[t.name]);
        case Op::Call:
            return call(t);
        case Op::Negate:
            return Val::ofNumber(-eval(t.args[0]).number());
        case Op::Not:
            return flag(!eval(t.args[0]).truth());
        case Op::Multiply:
            return Val::ofNumber(num(t, 0) * num(t, 1));
        case Op::Divide: {
            double a = num(t, 0), b = num(t, 1);
            return Val::ofNumber(b == 0.0 ? 0.0 : a / b);
        }
        case Op::Modulo: {
            double a = num(t, 0), b = num(t, 1);
            return Val::ofNumber(b == 0.0 ? 0.0 : std::fmod(a, b));
        }
        case Op::Add:
            return Val::ofNumber(num(t, 0) + num(t, 1));
        case Op::Subtract:
            return Val::ofNumber(num(t, 0) - num(t, 1));
        case Op::Concat:
            return concat(t);
        case Op::Equal:
            return flag(compare(t) == 0);
        case Op::NotEqual:
            return flag(compare(t) != 0);
        case Op::Less:
            return flag(compare(t) < 0);
        case Op::LessEqual:
            return flag(compare(t) <= 0);
        case Op::Greater:
            return flag(compare(t) > 0);
        case Op::GreaterEqual:
            return flag(compare(t) >= 0);
        case Op::And:
            for (const Term& a : t.args)
                if (!eval(a).truth()) return flag(false);
            return flag(true);
        case Op::Or:
            for (const Term& a : t.args)
                if (eval(a).truth()) return flag(true);
            return flag(false);
        }
        return Val::ofText({});
    }

private:
    static Val flag(bool b) { return Val::ofNumber(b ? 1.0 : 0.0); }
    double num(const Term& t, std::size_t i) const { return eval(t.args[i]).number(); }

    int compare(const Term& t) const {
        Val a = eval(t.args[0]);
        Val b = eval(t.args[1]);
        return compareValues(a, b);
    }

    static Val name(const Binding& b) {
        if (b.text) return Val::ofView(b.text(b.object));
        if (b.number) return Val::ofNumber(b.number(b.object));
        Value v = b.get();
        if (v.isNumber()) return Val::ofNumber(v.number());
        return Val::ofText(v.text());
    }

    Val concat(const Term& t) const {
        Val out = eval(t.args[0]);
        std::string& s = out.owned();
        for (std::size_t i = 1; i < t.args.size() && s.size() < kExpressionTextLimit; ++i) {
            Val part = eval(t.args[i]);
            s.append(part.asText().substr(0, kExpressionTextLimit - s.size()));
        }
        return out;
    }

    static void mapCase(std::string& s, const std::array<unsigned char, 256>& table) {
        for (char& c : s) c = static_cast<char>(table[static_cast<unsigned char>(c)]);
    }

    Val call(const Term& t) const {
        Val a = eval(t.args[0]);
        switch (t.function) {
        case Function::CLIP:
            a.clip();
            return a;
        case Function::UPPER:
            mapCase(a.owned(), environment().upper);
            return a;
        case Function::LOWER:
            mapCase(a.owned(), environment().lower);
            return a;
        case Function::LEN:
            return Val::ofNumber(static_cast<double>(a.asText().size()));
        case Function::NUMERIC:
            return flag(a.isNumber() || NUMERIC(a.text()));
        case Function::LEFT: {
            int length = t.args.size() > 1 ? toInt(num(t, 1)) : -1;
            length = std::min(length, static_cast<int>(kExpressionTextLimit));
            return Val::ofText(LEFT(a.asText(), length));
        }
        case Function::SUB:
            return Val::ofText(SUB(a.asText(), toInt(num(t, 1)), toInt(num(t, 2))));
        case Function::INSTRING: {
            Val text = eval(t.args[1]);
            int step = t.args.size() > 2 ? toInt(num(t, 2)) : 1;
            int start = t.args.size() > 3 ? toInt(num(t, 3)) : 1;
            return Val::ofNumber(INSTRING(a.asText(), text.asText(), step, start));
        }
        }
        return Val::ofText({});
    }

    const Binding* const* bindings_;
};

} // namespace

Expression::Expression() = default;
Expression::~Expression() = default;
Expression::Expression(Expression&&) noexcept = default;
Expression& Expression::operator=(Expression&&) noexcept = default;

Expression Expression::compile(std::string_view text) {
    Expression e;
    auto program = std::make_shared<Node>();
    int code = expr::parse(text, *program);
    if (code != 0) {
        e.error_ = code;
        return e;
    }
    e.root_ = std::move(program);
    return e;
}

bool Expression::valid() const {
    return root_ != nullptr;
}

int Expression::errorCode() const {
    if (root_) return NoError;
    return error_ ? error_ : ExpressionSyntaxErr;
}

Value Expression::evaluate() const {
    if (!root_) {
        setError(errorCode());
        return Value();
    }
    // Every name is looked up before anything runs, so an unbound name is reported
    // whatever the values are (AND and OR would otherwise skip some).
    const auto& names = root_->names;
    constexpr std::size_t kInline = 32;
    std::array<const expr::Binding*, kInline> inlineSlots;
    std::vector<const expr::Binding*> moreSlots;
    const expr::Binding** slots = inlineSlots.data();
    if (names.size() > kInline) {
        moreSlots.resize(names.size());
        slots = moreSlots.data();
    }
    for (std::size_t i = 0; i < names.size(); ++i) {
        int id = names[i].id.load(std::memory_order_relaxed);
        if (id < 0) {
            // Compiled before the name was first bound.
            id = expr::findNameId(names[i].key);
            if (id >= 0) names[i].id.store(id, std::memory_order_relaxed);
        }
        slots[i] = expr::findBinding(id);
        if (!slots[i]) {
            setError(UnknownNameErr);
            return Value();
        }
    }
    return Evaluator(slots).eval(root_->root).toValue();
}

Value EVALUATE(std::string_view text) {
    Expression e = Expression::compile(text);
    if (e.valid()) clearError();
    return e.evaluate();
}

} // namespace vx::rtl
