#include "platform/rtl/error.h"

#include "platform/rtl/environment.h"

namespace vx::rtl {
namespace {
struct LastError {
    int code = 0;
    std::string file;
    std::string detail;
};
thread_local LastError tError;
} // namespace

int ERRORCODE() {
    return tError.code;
}

std::string ERROR() {
    if (tError.code == 0) return {};
    const std::string* own = environment().message(tError.code);
    std::string text = own ? *own : std::string(defaultErrorText(tError.code));
    if (!tError.detail.empty()) text += " (" + tError.detail + ")";
    return text;
}

std::string ERRORFILE() {
    return tError.file;
}

void setError(int code, std::string_view file) {
    setError(code, file, {});
}

void setError(int code, std::string_view file, std::string_view detail) {
    tError.code = code;
    tError.file.assign(file);
    tError.detail.assign(detail);
}

void clearError() {
    tError.code = 0;
    tError.file.clear();
    tError.detail.clear();
}

std::string_view defaultErrorText(int code) {
    switch (code) {
    case NoError:
        return "";
    case NoFileErr:
        return "File Not Found";
    case NoPathErr:
        return "Path Not Found";
    case TooManyFilesErr:
        return "Too Many Open Files";
    case NoAccessErr:
        return "Access Denied";
    case NoMemErr:
        return "Insufficient Memory";
    case BadNameErr:
        return "Invalid File Name";
    case NoEntryErr:
        return "Entry Not Found";
    case IsLockedErr:
        return "File Is Already Locked";
    case NoRecErr:
        return "Record Not Available";
    case RecordNotFoundErr:
        return "Record Not Found";
    case BadFileErr:
        return "Invalid Data File";
    case NotOpenErr:
        return "File Not Open";
    case BadKeyErr:
        return "Invalid Key File";
    case DupKeyErr:
        return "Creates Duplicate Key";
    case HeldErr:
        return "Record Is Already Held";
    case InvalidFileNameErr:
        return "Invalid Filename";
    case RebuildKeyErr:
        return "Key Files Must Be Rebuilt";
    case BadRecErr:
        return "Invalid Record Declaration";
    case LogoutErr:
        return "Unable To Log Transaction";
    case IsOpenErr:
        return "File Already Open";
    case NoFileSpecifiedErr:
        return "No File Name Given";
    case LogoutActiveErr:
        return "Transaction Already Active";
    case InvalidMemoErr:
        return "Invalid Memo File";
    case ExclusiveErr:
        return "Exclusive Access Required";
    case FunctionNotSupportedErr:
        return "Function Not Supported";
    case FileSystemErr:
        return "File System Error";
    case NoLogoutErr:
        return "No Transaction Active";
    case BadOwnerErr:
        return "Invalid Owner";
    case ExpressionSyntaxErr:
        return "Invalid Expression";
    case UnknownNameErr:
        return "Unknown Name In Expression";
    default:
        return "Unknown Error";
    }
}

} // namespace vx::rtl
