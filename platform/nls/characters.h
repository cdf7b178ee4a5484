// The Windows character functions of the ANSI code page in force: case mapping,
// classification and the OEM conversion, all through the code page's own tables.
#pragma once

#include "platform/rtl/types.h"

namespace vx::nls {

// In place over a zero-terminated text; returns the text (null stays null).
char* CharUpperA(char* text);
char* CharLowerA(char* text);
// One character.
char CharUpperA(char c);
char CharLowerA(char c);
// In place over `length` bytes (zeros included); returns the count converted.
rtl::ULONG CharUpperBuffA(char* text, rtl::ULONG length);
rtl::ULONG CharLowerBuffA(char* text, rtl::ULONG length);

bool IsCharAlphaA(char c);
bool IsCharAlphaNumericA(char c);
bool IsCharUpperA(char c);
bool IsCharLowerA(char c);

// ANSI to OEM and back, zero-terminated; source and destination may be the same buffer.
// False (GetLastError() 87) when either is null.
bool CharToOemA(const char* source, char* destination);
bool OemToCharA(const char* source, char* destination);
// The same over `length` bytes.
bool CharToOemBuffA(const char* source, char* destination, rtl::ULONG length);
bool OemToCharBuffA(const char* source, char* destination, rtl::ULONG length);

} // namespace vx::nls
