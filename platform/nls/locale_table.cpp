#include "platform/nls/locale_table.h"

#include <algorithm>
#include <cstring>

#include <unicode/uloc.h>

namespace vx::nls {

namespace {

// Ascending by id. The ICU locale of each row is the one ICU maps the id to, so the id maps
// back to itself (tested); ids ICU maps to another id are left out.
constexpr InstalledLocale kLocales[] = {
    {0x0401, "ar_SA", "ARA", 966, 1256, 720, "Arabic", "Saudi Arabia", nullptr},
    {0x0402, "bg_BG", "BGR", 359, 1251, 866, "Bulgarian", "Bulgaria", nullptr},
    {0x0403, "ca_ES", "CAT", 34, 1252, 850, "Catalan", "Spain", nullptr},
    {0x0404, "zh_Hant_TW", "CHT", 886, 950, 950, "Chinese", "Taiwan", nullptr},
    {0x0405, "cs_CZ", "CSY", 420, 1250, 852, "Czech", "Czech Republic", nullptr},
    {0x0406, "da_DK", "DAN", 45, 1252, 850, "Danish", "Denmark", nullptr},
    {0x0407, "de_DE", "DEU", 49, 1252, 850, "German", "Germany", nullptr},
    {0x0408, "el_GR", "ELL", 30, 1253, 737, "Greek", "Greece", nullptr},
    {0x0409, "en_US", "ENU", 1, 1252, 437, "English", "United States", nullptr},
    {0x040A, "es_ES@collation=traditional", "ESP", 34, 1252, 850, "Spanish", "Spain",
     "Traditional Sort"},
    {0x040B, "fi_FI", "FIN", 358, 1252, 850, "Finnish", "Finland", nullptr},
    {0x040C, "fr_FR", "FRA", 33, 1252, 850, "French", "France", nullptr},
    {0x040D, "he_IL", "HEB", 972, 1255, 862, "Hebrew", "Israel", nullptr},
    {0x040E, "hu_HU", "HUN", 36, 1250, 852, "Hungarian", "Hungary", nullptr},
    {0x040F, "is_IS", "ISL", 354, 1252, 850, "Icelandic", "Iceland", nullptr},
    {0x0410, "it_IT", "ITA", 39, 1252, 850, "Italian", "Italy", nullptr},
    {0x0411, "ja_JP", "JPN", 81, 932, 932, "Japanese", "Japan", nullptr},
    {0x0412, "ko_KR", "KOR", 82, 949, 949, "Korean", "Korea", nullptr},
    {0x0413, "nl_NL", "NLD", 31, 1252, 850, "Dutch", "Netherlands", nullptr},
    {0x0414, "nb_NO", "NOR", 47, 1252, 850, "Norwegian Bokm\xc3\xa5l", "Norway", nullptr},
    {0x0415, "pl_PL", "PLK", 48, 1250, 852, "Polish", "Poland", nullptr},
    {0x0416, "pt_BR", "PTB", 55, 1252, 850, "Portuguese", "Brazil", nullptr},
    {0x0418, "ro_RO", "ROM", 40, 1250, 852, "Romanian", "Romania", nullptr},
    {0x0419, "ru_RU", "RUS", 7, 1251, 866, "Russian", "Russia", nullptr},
    {0x041A, "hr_HR", "HRV", 385, 1250, 852, "Croatian", "Croatia", nullptr},
    {0x041B, "sk_SK", "SKY", 421, 1250, 852, "Slovak", "Slovakia", nullptr},
    {0x041C, "sq_AL", "SQI", 355, 1250, 852, "Albanian", "Albania", nullptr},
    {0x041D, "sv_SE", "SVE", 46, 1252, 850, "Swedish", "Sweden", nullptr},
    {0x041E, "th_TH", "THA", 66, 874, 874, "Thai", "Thailand", nullptr},
    {0x041F, "tr_TR", "TRK", 90, 1254, 857, "Turkish", "Turkey", nullptr},
    {0x0420, "ur_PK", "URD", 92, 1256, 720, "Urdu", "Pakistan", nullptr},
    {0x0421, "id_ID", "IND", 62, 1252, 850, "Indonesian", "Indonesia", nullptr},
    {0x0422, "uk_UA", "UKR", 380, 1251, 866, "Ukrainian", "Ukraine", nullptr},
    {0x0423, "be_BY", "BEL", 375, 1251, 866, "Belarusian", "Belarus", nullptr},
    {0x0424, "sl_SI", "SLV", 386, 1250, 852, "Slovenian", "Slovenia", nullptr},
    {0x0425, "et_EE", "ETI", 372, 1257, 775, "Estonian", "Estonia", nullptr},
    {0x0426, "lv_LV", "LVI", 371, 1257, 775, "Latvian", "Latvia", nullptr},
    {0x0427, "lt_LT", "LTH", 370, 1257, 775, "Lithuanian", "Lithuania", nullptr},
    {0x0429, "fa_IR", "FAR", 98, 1256, 720, "Persian", "Iran", nullptr},
    {0x042A, "vi_VN", "VIT", 84, 1258, 1258, "Vietnamese", "Vietnam", nullptr},
    {0x042D, "eu_ES", "EUQ", 34, 1252, 850, "Basque", "Spain", nullptr},
    {0x042F, "mk_MK", "MKI", 389, 1251, 866, "Macedonian", "Macedonia", nullptr},
    {0x0436, "af_ZA", "AFK", 27, 1252, 850, "Afrikaans", "South Africa", nullptr},
    {0x0438, "fo_FO", "FOS", 298, 1252, 850, "Faroese", "Faroe Islands", nullptr},
    {0x043E, "ms_MY", "MSL", 60, 1252, 850, "Malay", "Malaysia", nullptr},
    {0x043F, "kk_KZ", "KKZ", 7, 1251, 866, "Kazakh", "Kazakhstan", nullptr},
    {0x0441, "sw_KE", "SWK", 254, 1252, 437, "Swahili", "Kenya", nullptr},
    {0x0452, "cy_GB", "CYM", 44, 1252, 850, "Welsh", "United Kingdom", nullptr},
    {0x0456, "gl_ES", "GLC", 34, 1252, 850, "Galician", "Spain", nullptr},
    {0x0462, "fy_NL", "FYN", 31, 1252, 850, "Frisian", "Netherlands", nullptr},
    {0x0464, "fil_PH", "FPO", 63, 1252, 437, "Filipino", "Philippines", nullptr},
    {0x046E, "lb_LU", "LBX", 352, 1252, 850, "Luxembourgish", "Luxembourg", nullptr},
    {0x0801, "ar_IQ", "ARI", 964, 1256, 720, "Arabic", "Iraq", nullptr},
    {0x0804, "zh_CN", "CHS", 86, 936, 936, "Chinese", "People's Republic of China", nullptr},
    {0x0807, "de_CH", "DES", 41, 1252, 850, "German", "Switzerland", nullptr},
    {0x0809, "en_GB", "ENG", 44, 1252, 850, "English", "United Kingdom", nullptr},
    {0x080A, "es_MX", "ESM", 52, 1252, 850, "Spanish", "Mexico", nullptr},
    {0x080C, "fr_BE", "FRB", 32, 1252, 850, "French", "Belgium", nullptr},
    {0x0810, "it_CH", "ITS", 41, 1252, 850, "Italian", "Switzerland", nullptr},
    {0x0813, "nl_BE", "NLB", 32, 1252, 850, "Dutch", "Belgium", nullptr},
    {0x0814, "nn_NO", "NON", 47, 1252, 850, "Norwegian Nynorsk", "Norway", nullptr},
    {0x0816, "pt_PT", "PTG", 351, 1252, 850, "Portuguese", "Portugal", nullptr},
    {0x081D, "sv_FI", "SVF", 358, 1252, 850, "Swedish", "Finland", nullptr},
    {0x083C, "ga_IE", "IRE", 353, 1252, 850, "Irish", "Ireland", nullptr},
    {0x0C01, "ar_EG", "ARE", 20, 1256, 720, "Arabic", "Egypt", nullptr},
    {0x0C04, "zh_Hant_HK", "ZHH", 852, 950, 950, "Chinese", "Hong Kong S.A.R.", nullptr},
    {0x0C07, "de_AT", "DEA", 43, 1252, 850, "German", "Austria", nullptr},
    {0x0C09, "en_AU", "ENA", 61, 1252, 850, "English", "Australia", nullptr},
    {0x0C0A, "es_ES", "ESN", 34, 1252, 850, "Spanish", "Spain", "International Sort"},
    {0x0C0C, "fr_CA", "FRC", 2, 1252, 850, "French", "Canada", nullptr},
    {0x1004, "zh_Hans_SG", "ZHI", 65, 936, 936, "Chinese", "Singapore", nullptr},
    {0x1007, "de_LU", "DEL", 352, 1252, 850, "German", "Luxembourg", nullptr},
    {0x1009, "en_CA", "ENC", 2, 1252, 850, "English", "Canada", nullptr},
    {0x100A, "es_GT", "ESG", 502, 1252, 850, "Spanish", "Guatemala", nullptr},
    {0x100C, "fr_CH", "FRS", 41, 1252, 850, "French", "Switzerland", nullptr},
    // Liechtenstein counts with Switzerland's country code, as it did before 1999.
    {0x1407, "de_LI", "DEC", 41, 1252, 850, "German", "Liechtenstein", nullptr},
    {0x1409, "en_NZ", "ENZ", 64, 1252, 850, "English", "New Zealand", nullptr},
    {0x140A, "es_CR", "ESC", 506, 1252, 850, "Spanish", "Costa Rica", nullptr},
    {0x140C, "fr_LU", "FRL", 352, 1252, 850, "French", "Luxembourg", nullptr},
    {0x1809, "en_IE", "ENI", 353, 1252, 850, "English", "Ireland", nullptr},
    {0x180A, "es_PA", "ESA", 507, 1252, 850, "Spanish", "Panama", nullptr},
    {0x180C, "fr_MC", "FRM", 377, 1252, 850, "French", "Monaco", nullptr},
    {0x1C09, "en_ZA", "ENS", 27, 1252, 437, "English", "South Africa", nullptr},
    {0x1C0A, "es_DO", "ESD", 1, 1252, 850, "Spanish", "Dominican Republic", nullptr},
    {0x2009, "en_JM", "ENJ", 1, 1252, 850, "English", "Jamaica", nullptr},
    {0x200A, "es_VE", "ESV", 58, 1252, 850, "Spanish", "Venezuela", nullptr},
    {0x240A, "es_CO", "ESO", 57, 1252, 850, "Spanish", "Colombia", nullptr},
    {0x2809, "en_BZ", "ENL", 501, 1252, 850, "English", "Belize", nullptr},
    {0x280A, "es_PE", "ESR", 51, 1252, 850, "Spanish", "Peru", nullptr},
    {0x2C09, "en_TT", "ENT", 1, 1252, 850, "English", "Trinidad and Tobago", nullptr},
    {0x2C0A, "es_AR", "ESS", 54, 1252, 850, "Spanish", "Argentina", nullptr},
    {0x3009, "en_ZW", "ENW", 263, 1252, 437, "English", "Zimbabwe", nullptr},
    {0x300A, "es_EC", "ESF", 593, 1252, 850, "Spanish", "Ecuador", nullptr},
    {0x3409, "en_PH", "ENP", 63, 1252, 437, "English", "Philippines", nullptr},
    {0x340A, "es_CL", "ESL", 56, 1252, 850, "Spanish", "Chile", nullptr},
    {0x3801, "ar_AE", "ARU", 971, 1256, 720, "Arabic", "U.A.E.", nullptr},
    {0x380A, "es_UY", "ESY", 598, 1252, 850, "Spanish", "Uruguay", nullptr},
    {0x3C0A, "es_PY", "ESZ", 595, 1252, 850, "Spanish", "Paraguay", nullptr},
    {0x4009, "en_IN", "ENN", 91, 1252, 437, "English", "India", nullptr},
    {0x400A, "es_BO", "ESB", 591, 1252, 850, "Spanish", "Bolivia", nullptr},
    {0x4409, "en_MY", "ENM", 60, 1252, 437, "English", "Malaysia", nullptr},
    {0x440A, "es_SV", "ESE", 503, 1252, 850, "Spanish", "El Salvador", nullptr},
    {0x4809, "en_SG", "ENE", 65, 1252, 437, "English", "Singapore", nullptr},
    {0x480A, "es_HN", "ESH", 504, 1252, 850, "Spanish", "Honduras", nullptr},
    {0x4C0A, "es_NI", "ESI", 505, 1252, 850, "Spanish", "Nicaragua", nullptr},
    {0x500A, "es_PR", "ESU", 1, 1252, 850, "Spanish", "Puerto Rico", nullptr},
};

// Locales that separate list items with ";" although their decimal separator is a point.
struct ListSeparator {
    rtl::ULONG lcid;
    const char* separator;
};
constexpr ListSeparator kListSeparators[] = {
    {0x0401, ";"}, // Arabic (Saudi Arabia)
    {0x0801, ";"}, // Arabic (Iraq)
    {0x0807, ";"}, // German (Switzerland)
    {0x0810, ";"}, // Italian (Switzerland)
    {0x0C01, ";"}, // Arabic (Egypt)
    {0x1407, ";"}, // German (Liechtenstein)
    {0x3801, ";"}, // Arabic (U.A.E.)
};

constexpr bool ascending() {
    for (std::size_t i = 1; i < std::size(kLocales); ++i)
        if (kLocales[i - 1].lcid >= kLocales[i].lcid) return false;
    return true;
}
static_assert(ascending(), "the locale table must be ascending by id");

} // namespace

std::span<const InstalledLocale> installedLocales() {
    return kLocales;
}

const InstalledLocale* findInstalledLocale(rtl::ULONG lcid) {
    auto it = std::lower_bound(std::begin(kLocales), std::end(kLocales), lcid,
                               [](const InstalledLocale& l, rtl::ULONG id) { return l.lcid < id; });
    return it != std::end(kLocales) && it->lcid == lcid ? &*it : nullptr;
}

const char* listSeparatorOf(rtl::ULONG lcid) {
    for (const ListSeparator& l : kListSeparators)
        if (l.lcid == lcid) return l.separator;
    return nullptr;
}

const InstalledLocale* primaryLocaleOfLanguage(rtl::ULONG primaryLanguage) {
    // The language's main country is the one ICU's likely subtags give it ("es" is Spain,
    // "pt" Brazil); an alternative sort order (a collation keyword) never stands for it.
    const InstalledLocale* first = nullptr;
    for (const InstalledLocale& l : kLocales)
        if ((l.lcid & 0x3FF) == primaryLanguage && std::strchr(l.icuLocale, '@') == nullptr) {
            first = &l;
            break;
        }
    if (first == nullptr) return nullptr;
    char language[16] = {}, likely[64] = {}, country[8] = {};
    UErrorCode status = U_ZERO_ERROR;
    uloc_getLanguage(first->icuLocale, language, sizeof language, &status);
    uloc_addLikelySubtags(language, likely, sizeof likely, &status);
    uloc_getCountry(likely, country, sizeof country, &status);
    if (U_FAILURE(status)) return first;
    for (const InstalledLocale& l : kLocales) {
        char candidate[8] = {};
        UErrorCode s2 = U_ZERO_ERROR;
        uloc_getCountry(l.icuLocale, candidate, sizeof candidate, &s2);
        if ((l.lcid & 0x3FF) == primaryLanguage && std::strchr(l.icuLocale, '@') == nullptr &&
            U_SUCCESS(s2) && std::strcmp(candidate, country) == 0)
            return &l;
    }
    return first;
}

} // namespace vx::nls
