// The print preview class: a report's pages shown by the display before they go to the
// printer. Display answers whether the user chose to print; Print then has the display
// print them on a printer the user picks.
#pragma once

#include <string>
#include <string_view>

namespace vx::ui {
class Report;
}

namespace vx::abc {

class PrintPreviewClass {
public:
    PrintPreviewClass() = default;
    virtual ~PrintPreviewClass() = default;
    PrintPreviewClass(const PrintPreviewClass&) = delete;
    PrintPreviewClass& operator=(const PrintPreviewClass&) = delete;

    // The report whose pages are shown (read when shown, so it may print after Init); it must
    // outlive this object or the next Init.
    virtual void Init(const ui::Report& report);
    virtual void Kill();
    // The preview's caption; blank: the report's name.
    std::string WindowTitle;

    // Shows the pages; true when the user chose to print them. False without pages.
    virtual bool Display();
    // Prints the pages; true when they were printed.
    virtual bool Print();
    // Writes the pages as a PDF file; true when written.
    virtual bool WritePdf(std::string_view file);

    int pageCount() const;

private:
    const ui::Report* report_ = nullptr;
};

} // namespace vx::abc
