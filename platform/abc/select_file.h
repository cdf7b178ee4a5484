// The select-file class: a file dialog with a title, description and pattern pairs, a
// default folder and name. Ask answers the chosen path, blank when the user cancelled.
#pragma once

#include <string>
#include <string_view>

namespace vx::abc {

class SelectFileClass {
public:
    SelectFileClass() = default;
    virtual ~SelectFileClass() = default;
    SelectFileClass(const SelectFileClass&) = delete;
    SelectFileClass& operator=(const SelectFileClass&) = delete;

    virtual void Init();
    // One description and pattern ("Dictionary files", "*.ldf"); the first added is shown
    // first.
    void AddMask(std::string_view description, std::string_view pattern);
    // Masks as the run-time writes them: "description|pattern|description|pattern".
    void SetMask(std::string_view masks);

    std::string WindowTitle;
    std::string DefaultDirectory; // blank: the current directory
    std::string DefaultFile;
    bool Save = false;     // a save dialog
    bool LongNames = true; // long file names
    // With keepDirectory the current directory stays as it was.
    virtual std::string Ask(bool keepDirectory = true);
    const std::string& masks() const { return masks_; }

private:
    std::string masks_;
};

} // namespace vx::abc
