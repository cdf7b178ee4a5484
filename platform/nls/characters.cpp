#include "platform/nls/characters.h"

#include "platform/nls/last_error.h"
#include "platform/rtl/codepage.h"

#include <cstring>

namespace vx::nls {

namespace {

unsigned char byte(char c) {
    return static_cast<unsigned char>(c);
}

template <typename Map>
rtl::ULONG mapBytes(const char* source, char* destination, rtl::ULONG length, Map map) {
    for (rtl::ULONG i = 0; i < length; ++i)
        destination[i] = static_cast<char>(map(byte(source[i])));
    return length;
}

} // namespace

char CharUpperA(char c) {
    return static_cast<char>(rtl::codePage().upper(byte(c)));
}
char CharLowerA(char c) {
    return static_cast<char>(rtl::codePage().lower(byte(c)));
}

char* CharUpperA(char* text) {
    if (text != nullptr) CharUpperBuffA(text, static_cast<rtl::ULONG>(std::strlen(text)));
    return text;
}

char* CharLowerA(char* text) {
    if (text != nullptr) CharLowerBuffA(text, static_cast<rtl::ULONG>(std::strlen(text)));
    return text;
}

rtl::ULONG CharUpperBuffA(char* text, rtl::ULONG length) {
    if (text == nullptr) return 0;
    const rtl::CodePage& cp = rtl::codePage();
    return mapBytes(text, text, length, [&](unsigned char c) { return cp.upper(c); });
}

rtl::ULONG CharLowerBuffA(char* text, rtl::ULONG length) {
    if (text == nullptr) return 0;
    const rtl::CodePage& cp = rtl::codePage();
    return mapBytes(text, text, length, [&](unsigned char c) { return cp.lower(c); });
}

bool IsCharAlphaA(char c) {
    return rtl::codePage().isAlpha(byte(c));
}
bool IsCharAlphaNumericA(char c) {
    return rtl::codePage().isAlphaNumeric(byte(c));
}
bool IsCharUpperA(char c) {
    return rtl::codePage().isUpper(byte(c));
}
bool IsCharLowerA(char c) {
    return rtl::codePage().isLower(byte(c));
}

bool CharToOemBuffA(const char* source, char* destination, rtl::ULONG length) {
    if (source == nullptr || destination == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    const rtl::CodePage& cp = rtl::codePage();
    mapBytes(source, destination, length, [&](unsigned char c) { return cp.toOem(c); });
    return true;
}

bool OemToCharBuffA(const char* source, char* destination, rtl::ULONG length) {
    if (source == nullptr || destination == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return false;
    }
    const rtl::CodePage& cp = rtl::codePage();
    mapBytes(source, destination, length, [&](unsigned char c) { return cp.toAnsi(c); });
    return true;
}

bool CharToOemA(const char* source, char* destination) {
    // The terminating zero goes across too (zero maps to zero).
    rtl::ULONG length = source != nullptr ? static_cast<rtl::ULONG>(std::strlen(source)) + 1 : 0;
    return CharToOemBuffA(source, destination, length);
}

bool OemToCharA(const char* source, char* destination) {
    rtl::ULONG length = source != nullptr ? static_cast<rtl::ULONG>(std::strlen(source)) + 1 : 0;
    return OemToCharBuffA(source, destination, length);
}

} // namespace vx::nls
