// Reads expression text into a tree: a lexer and a recursive-descent parser, one function
// a precedence level. Nesting and tree height are limited so that neither parsing nor
// evaluating a hostile expression can run off the stack.
#include <charconv>
#include <optional>
#include <string_view>

#include "platform/rtl/error.h"
#include "platform/rtl/expression_binding.h"
#include "platform/rtl/expression_tree.h"

namespace vx::rtl::expr {
namespace {

enum class Tok : std::uint8_t {
    End,
    Number,
    Text,
    Name,
    LParen,
    RParen,
    Comma,
    Amp,
    Plus,
    Minus,
    Star,
    Slash,
    Percent,
    Equal,
    NotEqual,
    Less,
    LessEqual,
    Greater,
    GreaterEqual,
    Tilde,
};

struct Token {
    Tok kind = Tok::End;
    double number = 0;
    std::string text; // Text: the literal; Name: upper-cased
};

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
bool isNameChar(char c) {
    return isLetter(c) || isDigit(c) || c == ':' || c == '.';
}

struct SyntaxError {
    int code;
};

class Lexer {
public:
    explicit Lexer(std::string_view text) : s_(text) {}

    Token next() {
        while (pos_ < s_.size() &&
               (s_[pos_] == ' ' || s_[pos_] == '\t' || s_[pos_] == '\r' || s_[pos_] == '\n'))
            ++pos_;
        Token t;
        if (pos_ >= s_.size()) return t;
        const char c = s_[pos_];
        if (isDigit(c) || (c == '.' && pos_ + 1 < s_.size() && isDigit(s_[pos_ + 1])))
            return number();
        if (isLetter(c)) {
            std::size_t b = pos_;
            while (pos_ < s_.size() && isNameChar(s_[pos_])) ++pos_;
            t.kind = Tok::Name;
            t.text = nameKey(s_.substr(b, pos_ - b));
            return t;
        }
        if (c == '\'') return text();
        ++pos_;
        switch (c) {
        case '(':
            t.kind = Tok::LParen;
            break;
        case ')':
            t.kind = Tok::RParen;
            break;
        case ',':
            t.kind = Tok::Comma;
            break;
        case '&':
            t.kind = Tok::Amp;
            break;
        case '+':
            t.kind = Tok::Plus;
            break;
        case '-':
            t.kind = Tok::Minus;
            break;
        case '*':
            t.kind = Tok::Star;
            break;
        case '/':
            t.kind = Tok::Slash;
            break;
        case '%':
            t.kind = Tok::Percent;
            break;
        case '=':
            t.kind = take('<') ? Tok::LessEqual : take('>') ? Tok::GreaterEqual : Tok::Equal;
            break;
        case '<':
            t.kind = take('>') ? Tok::NotEqual : take('=') ? Tok::LessEqual : Tok::Less;
            break;
        case '>':
            t.kind = take('=') ? Tok::GreaterEqual : Tok::Greater;
            break;
        case '~':
            t.kind = take('=') ? Tok::NotEqual : Tok::Tilde;
            break;
        default:
            throw SyntaxError{ExpressionSyntaxErr};
        }
        return t;
    }

private:
    bool take(char c) {
        if (pos_ < s_.size() && s_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    Token number() {
        std::size_t b = pos_;
        while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
        if (pos_ < s_.size() && s_[pos_] == '.') {
            ++pos_;
            while (pos_ < s_.size() && isDigit(s_[pos_])) ++pos_;
        }
        // "12abc" or "1.2.3" is not a number followed by something else.
        if (pos_ < s_.size() && (isNameChar(s_[pos_]))) throw SyntaxError{ExpressionSyntaxErr};
        Token t;
        t.kind = Tok::Number;
        auto [end, ec] = std::from_chars(s_.data() + b, s_.data() + pos_, t.number);
        if (ec != std::errc() || end != s_.data() + pos_) throw SyntaxError{ExpressionSyntaxErr};
        return t;
    }

    Token text() {
        ++pos_; // opening quote
        Token t;
        t.kind = Tok::Text;
        for (;;) {
            if (pos_ >= s_.size()) throw SyntaxError{ExpressionSyntaxErr}; // unterminated
            char c = s_[pos_++];
            if (c == '\'') {
                if (!take('\'')) break;
            }
            t.text += c;
        }
        return t;
    }

    std::string_view s_;
    std::size_t pos_ = 0;
};

struct FunctionInfo {
    std::string_view name;
    Function function;
    std::size_t minArgs, maxArgs;
};

constexpr FunctionInfo kFunctions[] = {
    {"INSTRING", Function::INSTRING, 2, 4}, {"UPPER", Function::UPPER, 1, 1},
    {"LOWER", Function::LOWER, 1, 1},       {"CLIP", Function::CLIP, 1, 1},
    {"SUB", Function::SUB, 3, 3},           {"LEN", Function::LEN, 1, 1},
    {"LEFT", Function::LEFT, 1, 2},         {"NUMERIC", Function::NUMERIC, 1, 1},
};

class Parser {
public:
    Parser(std::string_view text, Expression::Node& program) : lex_(text), program_(program) {
        advance();
    }

    Term parseAll() {
        Term t = orLevel();
        if (tok_.kind != Tok::End) fail();
        return t;
    }

private:
    // Keeps the height of every term it builds; a tree taller than the limit is refused.
    struct Built {
        Term term;
        int height = 1;
    };

    [[noreturn]] static void fail(int code = ExpressionSyntaxErr) { throw SyntaxError{code}; }

    void advance() { tok_ = lex_.next(); }
    bool isKeyword(std::string_view word) const {
        return tok_.kind == Tok::Name && tok_.text == word;
    }
    void expect(Tok kind) {
        if (tok_.kind != kind) fail();
        advance();
    }

    struct Nest {
        explicit Nest(Parser& p) : parser(p) {
            if (++parser.nesting_ > kMaxNesting) fail();
        }
        ~Nest() { --parser.nesting_; }
        Parser& parser;
    };

    static Built make(Op op, std::vector<Built> operands) {
        Built b;
        b.term.op = op;
        int height = 0;
        for (auto& o : operands) {
            height = std::max(height, o.height);
            b.term.args.push_back(std::move(o.term));
        }
        b.height = height + 1;
        if (b.height > kMaxHeight) fail();
        return b;
    }

    Built binary(Op op, Built left, Built right) {
        std::vector<Built> v;
        v.push_back(std::move(left));
        v.push_back(std::move(right));
        return make(op, std::move(v));
    }

    Term orLevel() { return orExpr().term; }

    // A run of one operator with any number of operands: one flat term, no deep tree.
    template <class Next> Built chain(Op op, Next next, bool (Parser::*isOp)() const) {
        Built first = (this->*next)();
        if (!(this->*isOp)()) return first;
        std::vector<Built> operands;
        operands.push_back(std::move(first));
        while ((this->*isOp)()) {
            advance();
            operands.push_back((this->*next)());
        }
        return make(op, std::move(operands));
    }

    bool atOr() const { return isKeyword("OR"); }
    bool atAnd() const { return isKeyword("AND"); }
    bool atAmp() const { return tok_.kind == Tok::Amp; }

    Built orExpr() { return chain(Op::Or, &Parser::andExpr, &Parser::atOr); }
    Built andExpr() { return chain(Op::And, &Parser::notExpr, &Parser::atAnd); }

    Built notExpr() {
        if (isKeyword("NOT") || tok_.kind == Tok::Tilde) {
            Nest nest(*this);
            advance();
            std::vector<Built> v;
            v.push_back(notExpr());
            return make(Op::Not, std::move(v));
        }
        return comparison();
    }

    std::optional<Op> comparisonOp() const {
        switch (tok_.kind) {
        case Tok::Equal:
            return Op::Equal;
        case Tok::NotEqual:
            return Op::NotEqual;
        case Tok::Less:
            return Op::Less;
        case Tok::LessEqual:
            return Op::LessEqual;
        case Tok::Greater:
            return Op::Greater;
        case Tok::GreaterEqual:
            return Op::GreaterEqual;
        default:
            return std::nullopt;
        }
    }

    Built comparison() {
        Built left = concat();
        while (auto op = comparisonOp()) {
            advance();
            left = binary(*op, std::move(left), concat());
        }
        return left;
    }

    Built concat() { return chain(Op::Concat, &Parser::additive, &Parser::atAmp); }

    Built additive() {
        Built left = multiplicative();
        while (tok_.kind == Tok::Plus || tok_.kind == Tok::Minus) {
            Op op = tok_.kind == Tok::Plus ? Op::Add : Op::Subtract;
            advance();
            left = binary(op, std::move(left), multiplicative());
        }
        return left;
    }

    Built multiplicative() {
        Built left = unary();
        for (;;) {
            Op op;
            if (tok_.kind == Tok::Star)
                op = Op::Multiply;
            else if (tok_.kind == Tok::Slash)
                op = Op::Divide;
            else if (tok_.kind == Tok::Percent)
                op = Op::Modulo;
            else
                return left;
            advance();
            left = binary(op, std::move(left), unary());
        }
    }

    Built unary() {
        if (tok_.kind == Tok::Minus || tok_.kind == Tok::Plus) {
            Nest nest(*this);
            bool negate = tok_.kind == Tok::Minus;
            advance();
            Built operand = unary();
            if (!negate) return operand;
            std::vector<Built> v;
            v.push_back(std::move(operand));
            return make(Op::Negate, std::move(v));
        }
        // NOT after an operator ("a & NOT b"): its operand is a whole NOT-level expression.
        if (isKeyword("NOT") || tok_.kind == Tok::Tilde) return notExpr();
        return primary();
    }

    Built primary() {
        Built b;
        switch (tok_.kind) {
        case Tok::Number:
            b.term.op = Op::Number;
            b.term.number = tok_.number;
            advance();
            return b;
        case Tok::Text:
            b.term.op = Op::Text;
            b.term.text = std::move(tok_.text);
            advance();
            return b;
        case Tok::LParen: {
            Nest nest(*this);
            advance();
            Built inner = orExpr();
            expect(Tok::RParen);
            return inner;
        }
        case Tok::Name:
            break;
        default:
            fail();
        }
        if (isKeyword("AND") || isKeyword("OR") || isKeyword("NOT")) fail();
        std::string name = std::move(tok_.text);
        advance();
        if (tok_.kind == Tok::LParen) return call(name);
        b.term.op = Op::Name;
        b.term.name = nameIndex(std::move(name));
        return b;
    }

    Built call(const std::string& name) {
        const FunctionInfo* info = nullptr;
        for (const auto& f : kFunctions)
            if (f.name == name) info = &f;
        if (!info) fail(UnknownNameErr);
        Nest nest(*this);
        advance(); // (
        std::vector<Built> args;
        if (tok_.kind != Tok::RParen) {
            args.push_back(orExpr());
            while (tok_.kind == Tok::Comma) {
                advance();
                args.push_back(orExpr());
            }
        }
        expect(Tok::RParen);
        if (args.size() < info->minArgs || args.size() > info->maxArgs) fail();
        Built b = make(Op::Call, std::move(args));
        b.term.function = info->function;
        return b;
    }

    int nameIndex(std::string key) {
        auto& names = program_.names;
        for (std::size_t i = 0; i < names.size(); ++i)
            if (names[i].key == key) return static_cast<int>(i);
        names.emplace_back(std::move(key));
        return static_cast<int>(names.size() - 1);
    }

    Lexer lex_;
    Expression::Node& program_;
    Token tok_;
    int nesting_ = 0;
};

} // namespace

int parse(std::string_view text, Expression::Node& program) {
    try {
        Parser parser(text, program);
        program.root = parser.parseAll();
        for (auto& slot : program.names)
            slot.id.store(findNameId(slot.key), std::memory_order_relaxed);
        return 0;
    } catch (const SyntaxError& e) {
        program.names.clear();
        program.root = Term{};
        return e.code;
    }
}

} // namespace vx::rtl::expr
