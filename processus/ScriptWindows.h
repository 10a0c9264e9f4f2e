#pragma once
// asm.bat is run by /bin/sh. A batch file written for Windows' command
// interpreter (@echo off, REM, pause...) then fails line after line with the
// shell's "not found": this tells such output, so that the user can be told
// why.

#include <string_view>

namespace kalvix {

// Whether `sortie` (what asm.bat wrote) holds a line where the shell says
// that a command of Windows' interpreter was not found, for instance
// "asm.bat: 1: @echo: not found" (dash) or
// "asm.bat: line 2: REM: command not found" (bash).
bool SortieDeScriptWindows(std::string_view sortie);

}  // namespace kalvix
