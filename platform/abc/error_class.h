// The error class: a message table of title and text per message number, filled through
// ADDERRORS from a packed error block, and shown through MESSAGEBOX with the placeholders
// "%File", "%ErrorText", "%Field" and "%Message" filled in.
//
// The packed error block: a USHORT count, then per entry a USHORT message number, a BYTE
// level, a length-prefixed title (at most 63 bytes) and a length-prefixed text; numbers are
// little-endian. A derived class overrides ADDERRORS to rework the texts (translate them)
// before they are registered, and MESSAGEBOX to change how a box is shown.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/abc/levels.h"

namespace vx::abc {

// The message numbers of this library's own table.
enum ErrorId : int {
    Msg_OpenFailed = 1,
    Msg_CreateFailed = 2,
    Msg_DuplicateKey = 3,
    Msg_AddFailed = 4,
    Msg_PutFailed = 5,
    Msg_DeleteFailed = 6,
    Msg_ConfirmDelete = 7,
    Msg_RestrictDelete = 8,
    Msg_RecordChanged = 9,
    Msg_FileLocked = 10,
    Msg_ReadFailed = 11,
    Msg_InvalidRequest = 12, // a form asked for a request it does not serve
    Msg_ShowMessage = 13,
    Msg_FieldRequired = 14,
};

struct ErrorEntry {
    int id = 0;
    int level = Notify;
    std::string title;
    std::string text;
};

// Packs entries into an error block; titles longer than 63 and texts longer than 255 bytes
// are refused (nullopt), never cut.
std::optional<std::string> packErrorBlock(const std::vector<ErrorEntry>& entries);
// The entries of a block; nullopt when the block is malformed (short, over-long counts).
std::optional<std::vector<ErrorEntry>> parseErrorBlock(std::string_view block);
// This library's own table, as a block.
const std::string& defaultErrorBlock();

class ErrorClass {
public:
    ErrorClass() = default;
    virtual ~ErrorClass() = default;
    ErrorClass(const ErrorClass&) = delete;
    ErrorClass& operator=(const ErrorClass&) = delete;

    // Sets up the table from the library's own block; a second Init kills first.
    virtual void Init();
    virtual void Kill();
    bool initialised() const { return initialised_; }

    // Registers every entry of a block (an entry whose number is registered replaces it).
    // False, and nothing registered, when the block is malformed.
    virtual bool ADDERRORS(std::string_view block);
    // Shows a box; returns the button chosen. The level is not used here.
    virtual int MESSAGEBOX(int level, std::string_view text, std::string_view caption,
                           std::string_view icon, std::string_view buttons, int defaultButton,
                           int style);

    // One entry into the table (ADDERRORS calls it for each entry it accepts).
    void AddError(const ErrorEntry& entry);
    const ErrorEntry* entry(int id) const;

    // The running procedure (the translator asks for it; a box's caption is the message's
    // title alone); SetProcedureName answers the name it replaces.
    std::string SetProcedureName(std::string_view name = {});
    const std::string& GetProcedureName() const { return procedure_; }

    // Placeholders of the next message.
    void SetFile(std::string_view file) { file_ = file; }
    void SetField(std::string_view field) { field_ = field; }
    void SetMessage(std::string_view message) { message_ = message; }

    // Shows message `id` with an OK button; answers its level (Notify when the number has
    // no entry, which shows a box saying so).
    int Throw(int id);
    int ThrowFile(int id, std::string_view file);
    int ThrowMessage(int id, std::string_view message);
    // Shows message `id` with the given buttons and answers the button chosen.
    int Message(int id, int buttons, int defaultButton);

    // The text and title of `id` with the placeholders filled.
    std::string SubsString(int id) const;
    std::string TitleOf(int id) const;
    // The last message shown, and its number.
    const std::string& lastText() const { return lastText_; }
    int lastId() const { return lastId_; }

private:
    std::string fill(std::string_view text) const;
    int show(int id, int buttons, int defaultButton);

    bool initialised_ = false;
    std::map<int, ErrorEntry> table_;
    std::string procedure_;
    std::string file_;
    std::string field_;
    std::string message_;
    std::string lastText_;
    int lastId_ = 0;
};

} // namespace vx::abc
