// QZMERGECT: fills placeholders written as {TOKEN} with the values of expressions registered
// for the tokens, and lets a user pick a token to insert at the caret of an entry field.
#pragma once

#include <string>
#include <string_view>

#include "engine/source/parser.h"
#include "platform/rtl/queue.h"
#include "platform/rtl/text.h"

namespace vx::ui {
class Window;
}

namespace vx::engine {

class QZMERGECT : public PARSERCT {
public:
    struct Expression {
        rtl::String<255> TOKEN; // upper-cased
        rtl::String<1000> EXPRESSION;
        static constexpr auto fields() {
            return std::tuple(&Expression::TOKEN, &Expression::EXPRESSION);
        }
    };

    // The tokenizer with the braces as delimiters, and an empty token table.
    void INIT();
    void KILL();

    BYTE PUTTOKEN(LONG n, std::string_view value) override;
    void RESET() override; // does nothing: the text and tokens stay until the next MERGE

    virtual void SELECTTOKEN(ui::Window& window, LONG control, std::string& target);
    // A token registered twice keeps both entries; the first is used.
    virtual void ADDEXPRESSION(std::string_view token, std::string_view expression);

    // Replaces every {TOKEN} whose token is registered with the value of its expression.
    void MERGE(std::string& text);
    template <std::size_t N> void MERGE(rtl::String<N>& text) {
        std::string work(text.view());
        MERGE(work);
        text = work; // cut to the field
    }

    const rtl::Queue<Expression>& expressions() const { return EXPRESSIONQ; }

private:
    const Expression* find(std::string_view token);

    rtl::Queue<Expression> EXPRESSIONQ;
};

} // namespace vx::engine
