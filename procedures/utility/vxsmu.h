// vxsmu: the source manager's utility procedures: preferences and their window, the paths
// of the database files and the control record, the log-on count, key rebuilds, the splash
// and filter windows, the file chooser, and the language codes taken from the dictionary.
//
// Loading the library builds its objects (procedures/common/procedure_library.h) and binds
// VXTrn with flags 0. Every procedure runs on its caller's thread; a window procedure leaves
// its result in GLOBALRESPONSE.
//
// A string argument passed by reference is the caller's blank-padded field, of its own
// length; a value is cut to that length.
#pragma once

#include <span>
#include <string_view>

#include "engine/translation/errorclasses.h"
#include "platform/abc/ini_class.h"
#include "platform/rtl/types.h"
#include "procedures/common/export.h"

namespace vxsmu {

using vx::rtl::BYTE;
using vx::rtl::ULONG;

// A given error object becomes the library's error object in use, a given INI object its
// INI object in use; null leaves the reference as it is.
VXSM_EXPORT void VXSMU_INIT(vx::engine::QZTYPPICERRORCLASS* errors, vx::abc::IniClass* ini);
// Does nothing: the library's objects go only when it is unloaded.
VXSM_EXPORT void VXSMU_KILL();

// The preferences ("VXSM.INI", section "Setup") into their globals, defaults for missing keys.
VXSM_EXPORT void UT_GetPreferences();
// The preferences window.
VXSM_EXPORT void UT_Setup();
// Writes the preferences; the language file and the locale follow the interface language.
VXSM_EXPORT void UT_SetPreferences();
// Rebuilds the keys of the database files and of VXTrn's translation file.
VXSM_EXPORT void UT_RebuildFiles();
// Takes the hot key out of `text` into `hotKey`.
VXSM_EXPORT BYTE UT_ExtractHotKey(std::span<char> text, std::span<char> hotKey);
// Makes sure the control record exists and sets the database file names from its folder.
VXSM_EXPORT void UT_SetFilePaths();
// The splash window.
VXSM_EXPORT void UT_Splash();
// The picture settings window ("VXSM.ini", section "VXSM"): the locale, the currency locale,
// the source currency symbol and the picture flags, and (settingsOnly 0) the language file.
// 1 when the user confirmed: the settings are saved and written into the arguments (the
// language file's name into `ltfName`); 0 otherwise, with the arguments and the INI file
// untouched.
VXSM_EXPORT BYTE UT_OpenPicFile(std::span<char> ltfName, ULONG& picLocale, ULONG& picCurrencyLocale,
                                std::span<char> picCurrencySymbol, ULONG& pictureFlags,
                                BYTE settingsOnly);
// The project form.
VXSM_EXPORT void UT_ProF();
// Chooses a file of `kind` (1 language file, 2 string file, 3 group text file, 4 dictionary)
// starting from `name`, creates it when `create` is 1, and opens it. 1 when the file is
// chosen and open (`name` then holds its path), else 0 with `name` unchanged; `isOpen`, when
// given, receives the result too. With `create` 2 (kSelectNewTarget) the file is one that the
// caller writes whole later: chosen as for 1 and checked that it can be replaced, but neither
// created nor opened, so that whatever happens before it is written leaves it as it was.
// `notThisFile`, when given, is the other file of a conversion: choosing it (under any spelling) is
// refused with a message before anything is created, and the dialog is shown again.
inline constexpr BYTE kSelectNewTarget = 2;
VXSM_EXPORT BYTE UT_SelectFile(BYTE kind, std::span<char> name, BYTE create, BYTE* isOpen = nullptr,
                               std::string_view notThisFile = {});
// Adds one to the log-on count; answers 1.
VXSM_EXPORT BYTE UT_Logon();
// Takes one from the log-on count.
VXSM_EXPORT void UT_Logoff();
// Asks for a filter text: on OK `filter` receives it, on Cancel it is unchanged.
VXSM_EXPORT void UT_FilterWindow(std::span<char> filter);
// Adds to the language codes every language of the dictionary that they lack.
VXSM_EXPORT void UT_GetDictCodes();

} // namespace vxsmu
