// What the simulated machine is set to do and what it records: held by the Windows stand-in,
// set and read by the test support library (testing/StandInHooks.h). Nothing here is a host's.
#pragma once

#include <set>
#include <string>

#include "win/WinTypes.h"

namespace winstandin {
// Which GetVersionExW calls the machine refuses.
enum class VersionRefusal { None, Extended, Both };
} // namespace winstandin

namespace winstate {
winstandin::VersionRefusal& Refusal();
// The version GetVersionExW reports, and the number of its calls.
DWORD& ReportedMajor();
DWORD& ReportedMinor();
DWORD& ReportedBuild();
int& VersionCalls();
// GetModuleFileNameW fails while set; a path here replaces the real one.
bool& ModuleFileNameFails();
std::string& ModuleFileName();
// Paths _waccess finds besides the real files.
std::set<std::string>& SimulatedFiles();
// What OutputDebugString* wrote, as UTF-8.
std::string& DebugOutput();
// ReadFile fails while set.
bool& FileReadFails();
} // namespace winstate
