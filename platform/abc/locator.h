// Locators of a browse: typed characters move the highlight to the first row whose locator
// field is not below the text. A step locator looks for the last character typed; an
// incremental one for all typed so far (Backspace takes one back). With a locator control
// (an entry), the text is what the entry holds.
#pragma once

#include <cstddef>
#include <string>

namespace vx::abc {

class LocatorClass {
public:
    LocatorClass() = default;
    virtual ~LocatorClass() = default;
    LocatorClass(const LocatorClass&) = delete;
    LocatorClass& operator=(const LocatorClass&) = delete;

    // `field`: the field of the browse's file (by number) that the rows are located by;
    // `control`: the entry that shows the text, 0 for none.
    virtual void Init(std::size_t field, int control = 0, bool caseInsensitive = true);
    // A key typed on the list, with the character it typed (0: the one its code types on the
    // US keyboard): true when the text changed.
    virtual bool TakeKey(int keyCode, char character = 0) = 0;
    // The text of the locator control.
    virtual void Set(std::string_view text);
    virtual void Reset() { text_.clear(); }

    const std::string& text() const { return text_; }
    std::size_t field() const { return field_; }
    int control() const { return control_; }
    bool caseInsensitive() const { return caseInsensitive_; }

protected:
    // The character a key adds to the text, 0 for none: as typed where the locator's key tells
    // capitals apart, else upper-case.
    char characterOf(int keyCode, char character) const;
    std::string text_;

private:
    std::size_t field_ = 0;
    int control_ = 0;
    bool caseInsensitive_ = true;
};

class StepLocatorClass : public LocatorClass {
public:
    bool TakeKey(int keyCode, char character = 0) override;
};

class IncrementalLocatorClass : public LocatorClass {
public:
    bool TakeKey(int keyCode, char character = 0) override;
};

} // namespace vx::abc
