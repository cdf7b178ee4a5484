// VIEW over one file: its records in the order of a key (or in physical order), only those
// a filter accepts. The view reads through the file's own record buffer and position, as
// the run-time's views do.
#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/data/file.h"

namespace vx::data {

class View {
public:
    // `order` null: physical order.
    View(File& file, const Key* order = nullptr);
    ~View();
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    // A C++ predicate over the record buffer, or none.
    void setFilter(std::function<bool()> accepts);
    // A run-time expression over bound names ("UPPER(LTF:EntryType)='PICTURE'"); a
    // malformed one makes OPEN fail with its error.
    void setFilter(std::string_view expression);

    void OPEN();
    void CLOSE();
    // From the start of the order (NEXT) or its end (PREVIOUS).
    void SET();
    // From the key values in the record buffer.
    void SETFromBuffer();
    void NEXT();
    void PREVIOUS();
    long long POSITION() const;
    // True when the filter takes the record in the record buffer (a name it uses that is not
    // bound: false, with its error).
    bool takes();
    // NEXT reads the record at `position` (if the filter takes it) first.
    void RESET(long long position);
    bool isOpen() const { return open_; }

private:
    void read(bool forward);
    File& file_;
    const Key* order_;
    std::function<bool()> accepts_;
    struct Compiled;
    std::unique_ptr<Compiled> expression_;
    bool open_ = false;
};

inline void OPEN(View& v) {
    v.OPEN();
}
inline void CLOSE(View& v) {
    v.CLOSE();
}
inline void SET(View& v) {
    v.SET();
}
inline void NEXT(View& v) {
    v.NEXT();
}
inline void PREVIOUS(View& v) {
    v.PREVIOUS();
}
inline long long POSITION(const View& v) {
    return v.POSITION();
}
inline void RESET(View& v, long long position) {
    v.RESET(position);
}

} // namespace vx::data
