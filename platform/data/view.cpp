#include "platform/data/view.h"

#include "platform/rtl/error.h"
#include "platform/rtl/expression.h"

namespace vx::data {

struct View::Compiled {
    rtl::Expression expression;
};

View::View(File& file, const Key* order) : file_(file), order_(order) {}
View::~View() = default;

void View::setFilter(std::function<bool()> accepts) {
    expression_.reset();
    accepts_ = std::move(accepts);
}

void View::setFilter(std::string_view expression) {
    accepts_ = nullptr;
    expression_.reset();
    if (rtl::trimmed(expression).empty()) return;
    expression_ = std::make_unique<Compiled>(Compiled{rtl::Expression::compile(expression)});
}

void View::OPEN() {
    if (open_) return rtl::setError(rtl::IsOpenErr, file_.physicalName());
    if (!file_.isOpen()) return rtl::setError(rtl::NotOpenErr, file_.layout().name());
    if (expression_ && !expression_->expression.valid())
        return rtl::setError(expression_->expression.errorCode());
    open_ = true;
    SET();
}

void View::CLOSE() {
    open_ = false;
    rtl::clearError();
}

void View::SET() {
    if (!open_) return rtl::setError(rtl::NotOpenErr, file_.physicalName());
    if (order_)
        file_.SET(*order_);
    else
        file_.SET();
}

void View::SETFromBuffer() {
    if (!open_) return rtl::setError(rtl::NotOpenErr, file_.physicalName());
    if (order_)
        file_.SET(*order_, *order_);
    else
        file_.SET();
}

void View::read(bool forward) {
    if (!open_) return rtl::setError(rtl::NotOpenErr, file_.physicalName());
    for (;;) {
        if (forward)
            file_.NEXT();
        else
            file_.PREVIOUS();
        if (rtl::ERRORCODE() != 0) return;
        const bool taken = takes();
        if (rtl::ERRORCODE() != 0)
            return; // a name the filter uses is not bound: stop with its error
        if (taken) return rtl::clearError();
    }
}

bool View::takes() {
    if (accepts_) return accepts_();
    if (!expression_) return true;
    rtl::Value v = expression_->expression.evaluate();
    return rtl::ERRORCODE() == 0 && v.truth();
}

void View::NEXT() {
    read(true);
}
void View::PREVIOUS() {
    read(false);
}

long long View::POSITION() const {
    return file_.POSITION();
}

void View::RESET(long long position) {
    if (!open_) return rtl::setError(rtl::NotOpenErr, file_.physicalName());
    if (order_)
        file_.RESET(*order_, position);
    else
        file_.RESET(position);
}

} // namespace vx::data
