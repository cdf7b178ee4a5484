// The string engine's report translation: a report's texts and the pictures of its values,
// translated once before it prints, as a window's are before it shows. A translation may
// carry the spare blank of its stored field: what a band places is clipped.
#include "engine/translation/entrypicture.h"
#include "engine/translation/stringengine.h"
#include "platform/rtl/text.h"
#include "platform/ui/properties.h"
#include "platform/ui/report.h"

namespace vx::engine {

void VXSTRCT::TRANSLATEREPORT(ui::Report& report) {
    if (!INITIALIZED) return;
    for (ui::ReportBand& band : report.bands()) {
        for (ui::ReportElement& element : band.elements()) {
            switch (element.kind) {
            case ui::ReportElementKind::Text:
                element.text = rtl::CLIP(translateReportText(element.text, ui::CREATE_String));
                break;
            case ui::ReportElementKind::String:
            case ui::ReportElementKind::PageNumber: {
                std::string picture = entryPicture(element.picture);
                if (isStringPicture(picture)) break;
                // Looked up as window translation looks up an entry's picture: "@D6".
                for (std::size_t i = 0; i < 2 && i < picture.size(); ++i)
                    picture[i] =
                        static_cast<char>(rtl::upperChar(static_cast<unsigned char>(picture[i])));
                element.picture = rtl::CLIP(translateReportText(picture, ui::CREATE_SString));
                break;
            }
            default:
                break;
            }
        }
    }
}

std::string VXSTRCT::translateReportText(std::string_view text, LONG) {
    return TRANSLATESTRING(text);
}

} // namespace vx::engine
