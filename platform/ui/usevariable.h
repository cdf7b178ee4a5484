// A control's use variable: the program variable a control shows (DISPLAY) and writes
// back (UPDATE). The control keeps a reference to the variable, so the variable must
// outlive the window, as a window procedure's locals and the globals do.
#pragma once

#include <memory>
#include <string>
#include <type_traits>

#include "platform/rtl/text.h"
#include "platform/rtl/value.h"

namespace vx::ui {

class UseVariable {
public:
    virtual ~UseVariable() = default;
    virtual rtl::Value get() const = 0;
    virtual void set(const rtl::Value& value) = 0;
    virtual bool isNumeric() const = 0;
};

// A value held by the binding itself, of a kind (text or number) fixed when it is made:
// what field pairs keep of a field to compare or restore it later.
class StoredValue final : public UseVariable {
public:
    StoredValue(rtl::Value v, bool numeric) : value_(std::move(v)), numeric_(numeric) {}
    rtl::Value get() const override { return value_; }
    void set(const rtl::Value& value) override { value_ = value; }
    bool isNumeric() const override { return numeric_; }

private:
    rtl::Value value_;
    bool numeric_;
};

namespace detail {

template <class T> class UseOf;

template <> class UseOf<std::string> final : public UseVariable {
public:
    explicit UseOf(std::string& v) : v_(v) {}
    rtl::Value get() const override { return v_; }
    void set(const rtl::Value& value) override { v_ = value.text(); }
    bool isNumeric() const override { return false; }

private:
    std::string& v_;
};

template <std::size_t N> class UseOf<rtl::String<N>> final : public UseVariable {
public:
    explicit UseOf(rtl::String<N>& v) : v_(v) {}
    rtl::Value get() const override { return std::string(v_.view()); }
    void set(const rtl::Value& value) override { v_.assign(value.text()); }
    bool isNumeric() const override { return false; }

private:
    rtl::String<N>& v_;
};

template <std::size_t N> class UseOf<rtl::CString<N>> final : public UseVariable {
public:
    explicit UseOf(rtl::CString<N>& v) : v_(v) {}
    rtl::Value get() const override { return std::string(v_.view()); }
    void set(const rtl::Value& value) override { v_.assign(value.text()); }
    bool isNumeric() const override { return false; }

private:
    rtl::CString<N>& v_;
};

template <class T>
requires std::is_arithmetic_v<T>
class UseOf<T> final : public UseVariable {
public:
    explicit UseOf(T& v) : v_(v) {}
    rtl::Value get() const override { return static_cast<double>(v_); }
    void set(const rtl::Value& value) override {
        if constexpr (std::is_integral_v<T>)
            v_ = static_cast<T>(value.integer());
        else
            v_ = static_cast<T>(value.number());
    }
    bool isNumeric() const override { return true; }

private:
    T& v_;
};

} // namespace detail

// USE(variable): the binding for a window's control.
template <class T> std::shared_ptr<UseVariable> USE(T& variable) {
    return std::make_shared<detail::UseOf<T>>(variable);
}

} // namespace vx::ui
