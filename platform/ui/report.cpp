#include "platform/ui/report.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/error.h"
#include "platform/rtl/picture.h"

namespace vx::ui {

namespace {

ReportElement& add(std::vector<ReportElement>& elements, ReportElementKind kind, ReportRect at) {
    ReportElement& e = elements.emplace_back();
    e.kind = kind;
    e.at = at;
    return e;
}

// A page number as its picture shows it; one the picture is too narrow for (page 1,000 of
// "@n_3" would show "###") is printed whole instead: a listing's pages must stay told apart.
std::string pageNumberText(int page, const std::string& picture) {
    std::string text = rtl::FORMAT(rtl::Value(page), picture);
    if (!text.empty() && text.find_first_not_of('#') == std::string::npos)
        return std::to_string(page);
    return text;
}

} // namespace

ReportElement& ReportBand::text(ReportRect at, std::string literal) {
    ReportElement& e = add(elements_, ReportElementKind::Text, at);
    e.text = std::move(literal);
    return e;
}

ReportElement& ReportBand::string(ReportRect at, std::string picture,
                                  std::function<rtl::Value()> value) {
    ReportElement& e = add(elements_, ReportElementKind::String, at);
    e.picture = std::move(picture);
    e.value = std::move(value);
    return e;
}

ReportElement& ReportBand::pageNumber(ReportRect at, std::string picture) {
    ReportElement& e = add(elements_, ReportElementKind::PageNumber, at);
    e.picture = std::move(picture);
    return e;
}

ReportElement& ReportBand::line(ReportRect at, int width) {
    ReportElement& e = add(elements_, ReportElementKind::Line, at);
    e.lineWidth = width;
    return e;
}

ReportElement& ReportBand::box(ReportRect at, int lineWidth, std::optional<std::uint32_t> fill) {
    ReportElement& e = add(elements_, ReportElementKind::Box, at);
    e.lineWidth = lineWidth;
    e.fill = fill;
    return e;
}

ReportElement& ReportBand::image(ReportRect at, std::string file) {
    ReportElement& e = add(elements_, ReportElementKind::Image, at);
    e.text = std::move(file);
    return e;
}

Report::Report(std::string name) : name_(std::move(name)) {}

ReportBand& Report::fixedBand(ReportBand*& slot, ReportBandKind kind, const char* name,
                              ReportRect at) {
    if (!slot) slot = &bands_.emplace_back(ReportBand(this, kind, name, at));
    slot->at_ = at;
    return *slot;
}

ReportBand& Report::form(ReportRect at) {
    return fixedBand(form_, ReportBandKind::Form, "Form", at);
}
ReportBand& Report::header(ReportRect at) {
    return fixedBand(header_, ReportBandKind::Header, "Header", at);
}
ReportBand& Report::footer(ReportRect at) {
    return fixedBand(footer_, ReportBandKind::Footer, "Footer", at);
}

ReportBand& Report::detail(std::string name, int height) {
    return bands_.emplace_back(
        ReportBand(this, ReportBandKind::Detail, std::move(name), ReportRect{0, 0, 0, height}));
}

bool Report::refuse(int code, std::string problem) {
    rtl::setError(code);
    problem_ = std::move(problem);
    return false;
}

bool Report::OPEN() {
    if (open_) return refuse(rtl::IsOpenErr, "the report is already open");
    if (paperWidth <= 0 || paperHeight <= 0) return refuse(rtl::BadRecErr, "the paper is empty");
    if (detailArea.width <= 0 || detailArea.height <= 0)
        return refuse(rtl::BadRecErr, "the detail area is empty");
    for (const ReportBand& band : bands_)
        if (band.at_.height < 0)
            return refuse(rtl::BadRecErr, "band \"" + band.name_ + "\" has a negative height");
    pages_.clear();
    pageNumber_ = 0;
    pageOpen_ = false;
    open_ = true;
    problem_.clear();
    rtl::clearError();
    return true;
}

bool Report::PRINT(const ReportBand& band) {
    if (!open_) return refuse(rtl::NotOpenErr, "the report is not open");
    if (band.owner_ != this || band.kind_ != ReportBandKind::Detail)
        return refuse(rtl::BadRecErr, "\"" + band.name_ + "\" is not a detail band of this report");
    const int bottom = detailArea.y + detailArea.height;
    // A band that does not fit goes to the next page, unless the page holds no detail yet:
    // then it would not fit on any page and is placed here, clipped.
    if (pageOpen_ && cursor_ > detailArea.y && cursor_ + band.height() > bottom) finishPage();
    if (!pageOpen_) startPage();
    place(band, detailArea.x, cursor_, bottom);
    cursor_ = std::min(cursor_ + band.height(), bottom);
    rtl::clearError();
    return true;
}

bool Report::ENDPAGE() {
    if (!open_) return refuse(rtl::NotOpenErr, "the report is not open");
    if (pageOpen_) finishPage();
    rtl::clearError();
    return true;
}

bool Report::CLOSE() {
    if (!open_) return refuse(rtl::NotOpenErr, "the report is not open");
    if (pages_.empty()) startPage();
    if (pageOpen_) finishPage();
    open_ = false;
    rtl::clearError();
    return true;
}

void Report::startPage() {
    pages_.push_back(ReportPage{++pageNumber_, {}});
    pageOpen_ = true;
    cursor_ = detailArea.y;
    if (form_) place(*form_, form_->at_.x, form_->at_.y, std::nullopt);
    if (header_) place(*header_, header_->at_.x, header_->at_.y, std::nullopt);
}

void Report::finishPage() {
    if (footer_) place(*footer_, footer_->at_.x, footer_->at_.y, std::nullopt);
    pageOpen_ = false;
}

void Report::place(const ReportBand& band, int x, int y, std::optional<int> clipBottom) {
    std::vector<ReportItem>& items = pages_.back().items;
    for (const ReportElement& e : band.elements_) {
        ReportItem item;
        item.at = ReportRect{x + e.at.x, y + e.at.y, e.at.width, e.at.height};
        if (clipBottom) {
            const int bottom = *clipBottom;
            if (item.at.y > bottom) continue;
            if (item.at.y + item.at.height > bottom) {
                const int kept = bottom - item.at.y;
                // A sloping line keeps its slope: it ends where it crosses the bottom.
                if (e.kind == ReportElementKind::Line && item.at.height > 0)
                    item.at.width = static_cast<int>(static_cast<long long>(item.at.width) * kept /
                                                     item.at.height);
                item.at.height = kept;
            }
        }
        item.justify = e.justify;
        item.band = band.name_;
        switch (e.kind) {
        case ReportElementKind::Text:
        case ReportElementKind::String:
        case ReportElementKind::PageNumber:
            item.kind = ReportItemKind::Text;
            item.font = e.font ? *e.font : band.font ? *band.font : font;
            if (e.kind == ReportElementKind::Text)
                item.text = e.text;
            else if (e.kind == ReportElementKind::PageNumber)
                item.text = pageNumberText(pageNumber_, e.picture);
            else if (e.value)
                item.text = rtl::FORMAT(e.value(), e.picture);
            break;
        case ReportElementKind::Line:
            item.kind = ReportItemKind::Line;
            item.lineWidth = e.lineWidth;
            break;
        case ReportElementKind::Box:
            item.kind = ReportItemKind::Box;
            item.lineWidth = e.lineWidth;
            item.fill = e.fill;
            break;
        case ReportElementKind::Image:
            item.kind = ReportItemKind::Image;
            item.text = e.text;
            break;
        }
        items.push_back(std::move(item));
    }
}

} // namespace vx::ui
