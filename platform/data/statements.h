// The run-time's file statements as free functions over File and Key, so that code reads as
// it does on the run-time: `LTF.LOOKUP = "x"; GET(LANGFILE, LTF_LOOKUPKEY);`.
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

#include "platform/data/file.h"

namespace vx::data {

inline void CREATE(File& f) {
    f.CREATE();
}
inline void OPEN(File& f, int accessMode = mode::ReadWrite | mode::DenyWrite) {
    f.OPEN(accessMode);
}
inline void CLOSE(File& f) {
    f.CLOSE();
}
inline void ADD(File& f) {
    f.ADD();
}
inline void APPEND(File& f) {
    f.APPEND();
}
inline void PUT(File& f) {
    f.PUT();
}
inline void DELETE(File& f) {
    f.DELETE();
}
inline void GET(File& f, const Key& k) {
    f.GET(k);
}
inline void GET(File& f, long long position) {
    f.GET(position);
}
inline void REGET(File& f, long long position) {
    f.REGET(position);
}
inline void REGET(const Key& k, long long position) {
    k.file().REGET(k, position);
}
inline void SET(File& f) {
    f.SET();
}
inline void SET(File& f, long long position) {
    f.SET(position);
}
inline void SET(const Key& k) {
    k.file().SET(k);
}
inline void SET(const Key& k, const Key& values) {
    k.file().SET(k, values);
}
inline void RESET(const Key& k, long long position) {
    k.file().RESET(k, position);
}
inline void RESET(File& f, long long position) {
    f.RESET(position);
}
inline void NEXT(File& f) {
    f.NEXT();
}
inline void PREVIOUS(File& f) {
    f.PREVIOUS();
}
inline long long POSITION(const File& f) {
    return f.POSITION();
}
inline long long POINTER(const File& f) {
    return f.POINTER();
}
inline long long RECORDS(File& f) {
    return f.RECORDS();
}
inline void EMPTY(File& f) {
    f.EMPTY();
}
inline void STREAM(File& f) {
    f.STREAM();
}
inline void FLUSH(File& f) {
    f.FLUSH();
}
inline void BUILD(File& f) {
    f.BUILD();
}
inline std::string SEND(File& f, std::string_view command) {
    return f.SEND(command);
}
inline void LOCK(File& f, int seconds = 0) {
    f.LOCK(seconds);
}
inline void UNLOCK(File& f) {
    f.UNLOCK();
}
inline void REMOVE(File& f) {
    f.REMOVE();
}
inline void CLEAR(File& f) {
    f.CLEAR();
}
inline std::string NAME(const File& f) {
    return f.NAME();
}

// LOGOUT: one transaction over the files, waiting up to `seconds` for each; COMMIT writes
// and ROLLBACK drops every change made since. The transaction belongs to the calling thread.
// Each file commits on its own: a crash between two files' commits can keep one of them.
void LOGOUT(int seconds, std::initializer_list<File*> files);
void COMMIT();
void ROLLBACK();

} // namespace vx::data
