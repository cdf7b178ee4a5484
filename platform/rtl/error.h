// ERRORCODE(), ERROR() and ERRORFILE(): the last error of the calling thread, with the
// run-time's error numbers. An error may carry a detail that names its cause (which limit a
// name broke, what a file needs); ERROR() gives it after the error's text.
#pragma once

#include <string>
#include <string_view>

namespace vx::rtl {

enum ErrorCodes : int {
    NoError = 0,
    NoFileErr = 2,                // file not found
    NoPathErr = 3,                // path not found
    TooManyFilesErr = 4,          // too many open files
    NoAccessErr = 5,              // access denied
    NoMemErr = 8,                 // out of memory
    BadNameErr = 15,              // invalid file name
    NoEntryErr = 30,              // entry not found
    IsLockedErr = 32,             // file is already locked
    NoRecErr = 33,                // record not available
    RecordNotFoundErr = 35,       // record not found
    BadFileErr = 36,              // invalid data file
    NotOpenErr = 37,              // file not open
    BadKeyErr = 38,               // invalid key file
    DupKeyErr = 40,               // creates duplicate key
    HeldErr = 43,                 // record is already held
    InvalidFileNameErr = 45,      // invalid file name (also: longer than the field that holds it)
    RebuildKeyErr = 46,           // key files must be rebuilt
    BadRecErr = 47,               // invalid record declaration
    LogoutErr = 48,               // unable to log transaction
    IsOpenErr = 52,               // file already open
    NoFileSpecifiedErr = 54,      // no file name given
    InvalidMemoErr = 57,          // invalid memo file
    ExclusiveErr = 63,            // exclusive access required
    LogoutActiveErr = 56,         // a transaction is already active
    FunctionNotSupportedErr = 80, // the file's driver does not offer the statement
    FileSystemErr = 90,           // the file system reported an error
    NoLogoutErr = 91,             // no transaction active
    BadOwnerErr = 96,             // wrong or missing owner of a protected file
    ExpressionSyntaxErr = 800,    // EVALUATE: the expression is malformed
    UnknownNameErr = 801,         // EVALUATE: a name or function that is not bound
};

int ERRORCODE();
// The text of the last error: the environment's "CLAMSG<n>" when set, else our own; then the
// detail, if any, in parentheses.
std::string ERROR();
// The file the last error is about, blank when none.
std::string ERRORFILE();

void setError(int code, std::string_view file = {});
void setError(int code, std::string_view file, std::string_view detail);
void clearError();
// Our own text for an error number (no environment override).
std::string_view defaultErrorText(int code);

} // namespace vx::rtl
