/*
 * Packs, parses and uses the error block, and runs the message table that ErrorClass keeps. Init
 * registers the library's own block through the virtual ADDERRORS, which parses the whole block
 * before AddError stores each entry by number. A message goes from Throw or Message to show, which
 * fills the entry's placeholders from the values set beforehand and the runtime's current error.
 * show then records the result as the last message and hands it to the virtual MESSAGEBOX.
 * Placeholder values stay set until replaced, so they carry over to later messages.
 */
#include "platform/abc/error_class.h"

#include <cstdint>

#include "platform/rtl/error.h"
#include "platform/rtl/system.h"

namespace vx::abc {

namespace {

// A text's limit is the most a one-byte length prefix can hold.
constexpr std::size_t kMaxTitle = 63;
constexpr std::size_t kMaxText = 255;

// Low byte first, so 300 becomes 0x2C, 0x01; bits above 16 are dropped.
void putUShort(std::string& out, unsigned n) {
    out += static_cast<char>(n & 0xFF);
    out += static_cast<char>((n >> 8) & 0xFF);
}

// Moves `at` past the two bytes; fails with `at` unmoved when fewer than two remain.
std::optional<unsigned> getUShort(std::string_view in, std::size_t& at) {
    if (at + 2 > in.size()) return std::nullopt;
    unsigned n = static_cast<unsigned char>(in[at]) | static_cast<unsigned char>(in[at + 1]) << 8;
    at += 2;
    return n;
}

// A one-byte length followed by that many bytes; a length above `limit`, or one running past the
// end, fails.
std::optional<std::string> getCounted(std::string_view in, std::size_t& at, std::size_t limit) {
    if (at >= in.size()) return std::nullopt;
    std::size_t n = static_cast<unsigned char>(in[at++]);
    if (n > limit || at + n > in.size()) return std::nullopt;
    std::string s(in.substr(at, n));
    at += n;
    return s;
}

// The search resumes after the inserted text, so a replacement holding the placeholder is not
// expanded again: "%File" replaced by "x%File" gives "x%File" once.
void replaceAll(std::string& text, std::string_view what, std::string_view with) {
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
}

} // namespace

// Any out-of-range entry fails the whole block, so none is half written. For example, {id 7, level
// 2, "T", "Hi"} packs to 01 00 07 00 02 01 'T' 02 'H' 'i', which is ten bytes.
std::optional<std::string> packErrorBlock(const std::vector<ErrorEntry>& entries) {
    if (entries.size() > 0xFFFF) return std::nullopt;
    std::string out;
    putUShort(out, static_cast<unsigned>(entries.size()));
    for (const auto& e : entries) {
        if (e.id < 0 || e.id > 0xFFFF || e.level < 0 || e.level > 0xFF) return std::nullopt;
        if (e.title.size() > kMaxTitle || e.text.size() > kMaxText) return std::nullopt;
        putUShort(out, static_cast<unsigned>(e.id));
        out += static_cast<char>(e.level);
        out += static_cast<char>(e.title.size());
        out += e.title;
        out += static_cast<char>(e.text.size());
        out += e.text;
    }
    return out;
}

// The bytes 00 00 parse to an empty list. A short block, an over-limit title or text, or bytes
// left after the last entry make the whole result nullopt.
std::optional<std::vector<ErrorEntry>> parseErrorBlock(std::string_view block) {
    std::size_t at = 0;
    auto count = getUShort(block, at);
    if (!count) return std::nullopt;
    std::vector<ErrorEntry> out;
    for (unsigned i = 0; i < *count; ++i) {
        ErrorEntry e;
        auto id = getUShort(block, at);
        if (!id || at >= block.size()) return std::nullopt;
        e.id = static_cast<int>(*id);
        e.level = static_cast<unsigned char>(block[at++]);
        auto title = getCounted(block, at, kMaxTitle);
        if (!title) return std::nullopt;
        auto text = getCounted(block, at, kMaxText);
        if (!text) return std::nullopt;
        e.title = std::move(*title);
        e.text = std::move(*text);
        out.push_back(std::move(e));
    }
    if (at != block.size()) return std::nullopt; // trailing bytes: not a block we wrote
    return out;
}

// Packed on the first call and kept from then on. Init passes it through ADDERRORS, so a derived
// override reworks these texts too.
const std::string& defaultErrorBlock() {
    static const std::string block = *packErrorBlock({
        {Msg_OpenFailed, Fatal, "File Access Error",
         "The file %File could not be opened. Error: %ErrorText."},
        {Msg_CreateFailed, Fatal, "File Access Error",
         "The file %File could not be created. Error: %ErrorText."},
        {Msg_DuplicateKey, Notify, "Duplicate Key",
         "This record would duplicate the key %Field of %File. It was not saved."},
        {Msg_AddFailed, Notify, "Record Not Saved",
         "The record could not be added to %File. Error: %ErrorText."},
        {Msg_PutFailed, Notify, "Record Not Saved",
         "The record of %File could not be changed. Error: %ErrorText."},
        {Msg_DeleteFailed, Notify, "Record Not Deleted",
         "The record could not be deleted from %File. Error: %ErrorText."},
        {Msg_ConfirmDelete, Cancel, "Confirm Delete",
         "Are you sure you want to delete the highlighted record?"},
        {Msg_RestrictDelete, Notify, "Delete Refused",
         "This record cannot be deleted while %File holds records that belong to it."},
        {Msg_RecordChanged, Notify, "Record Changed",
         "Another user changed this record of %File since you began to edit it. Your changes "
         "were not saved."},
        {Msg_FileLocked, Notify, "File Locked",
         "The file %File is locked by another user. Error: %ErrorText."},
        {Msg_ReadFailed, Notify, "Read Error",
         "A record of %File could not be read. Error: %ErrorText."},
        {Msg_InvalidRequest, Notify, "Invalid Request",
         "This form cannot be used to delete a record"},
        {Msg_ShowMessage, Notify, "Message", "%Message"},
        {Msg_FieldRequired, Notify, "Entry Required", "The field %Field needs a value."},
    });
    return block;
}

// Killing first empties the table, so entries added before a repeated Init are dropped.
void ErrorClass::Init() {
    if (initialised_) Kill();
    ADDERRORS(defaultErrorBlock());
    initialised_ = true;
}

void ErrorClass::Kill() {
    table_.clear();
    initialised_ = false;
}

bool ErrorClass::ADDERRORS(std::string_view block) {
    auto entries = parseErrorBlock(block);
    if (!entries) {
        rtl::setError(rtl::BadRecErr);
        return false;
    }
    for (const auto& e : *entries) AddError(e);
    return true;
}

int ErrorClass::MESSAGEBOX(int, std::string_view text, std::string_view caption,
                           std::string_view icon, std::string_view buttons, int defaultButton,
                           int style) {
    return rtl::MESSAGE(text, caption, icon, buttons, defaultButton, style);
}

void ErrorClass::AddError(const ErrorEntry& entry) {
    table_[entry.id] = entry;
}

const ErrorEntry* ErrorClass::entry(int id) const {
    auto it = table_.find(id);
    return it == table_.end() ? nullptr : &it->second;
}

std::string ErrorClass::SetProcedureName(std::string_view name) {
    std::string previous = procedure_;
    procedure_ = name;
    return previous;
}

// A nonzero error code is appended, so text "X" with code 5 becomes "X (5)". A value never set
// replaces its placeholder with nothing.
std::string ErrorClass::fill(std::string_view text) const {
    std::string out(text);
    std::string errorText = rtl::ERROR();
    if (rtl::ERRORCODE()) errorText += " (" + std::to_string(rtl::ERRORCODE()) + ")";
    // %ErrorText first: the other values could hold a text that looks like a placeholder.
    replaceAll(out, "%ErrorText", errorText);
    replaceAll(out, "%File", file_);
    replaceAll(out, "%Field", field_);
    replaceAll(out, "%Message", message_);
    return out;
}

// An unknown number still yields a text to show, naming that number.
std::string ErrorClass::SubsString(int id) const {
    const ErrorEntry* e = entry(id);
    return e ? fill(e->text) : "Message " + std::to_string(id) + " is not in the message table.";
}

std::string ErrorClass::TitleOf(int id) const {
    const ErrorEntry* e = entry(id);
    return e ? e->title : "Error";
}

// A Cancel-level entry gets the question icon; every other entry, and any unknown number, gets the
// exclamation icon. The buttons reach MESSAGEBOX as the decimal text of the int.
int ErrorClass::show(int id, int buttons, int defaultButton) {
    const ErrorEntry* e = entry(id);
    lastId_ = id;
    lastText_ = SubsString(id);
    std::string_view icon = e && e->level == Cancel ? std::string_view(rtl::ICON_QUESTION)
                                                    : std::string_view(rtl::ICON_EXCLAMATION);
    return MESSAGEBOX(e ? e->level : Notify, lastText_, TitleOf(id), icon, std::to_string(buttons),
                      defaultButton, 0);
}

// The chosen button is dropped; only the level is answered.
int ErrorClass::Throw(int id) {
    show(id, rtl::BUTTON_OK, rtl::BUTTON_OK);
    const ErrorEntry* e = entry(id);
    return e ? e->level : Notify;
}

// The value is set before Throw, so show's fill sees it; it also stays set for later messages.
int ErrorClass::ThrowFile(int id, std::string_view file) {
    SetFile(file);
    return Throw(id);
}

int ErrorClass::ThrowMessage(int id, std::string_view message) {
    SetMessage(message);
    return Throw(id);
}

int ErrorClass::Message(int id, int buttons, int defaultButton) {
    return show(id, buttons, defaultButton);
}

} // namespace vx::abc
