// What every family document does alike around its data: it takes its texts from the resource
// library for as long as it lives, is titled after its module, passes its modified state on to
// the module's edit bit, and reads its module's data version. A document without a module keeps
// its title and touches no edit bit.
#pragma once

#include "mfc/CString.h"
#include "mfc/Document.h"
#include "win/WinTypes.h"

#pragma GCC visibility push(default)

class CModuleConfig;

namespace docbasics {

// The data version of a document that has no module.
constexpr UINT kNoConfigVersion = 0x300;

// Makes the resource library's handle current and returns the handle it found, for the
// document's destructor to put back.
HINSTANCE SwitchToLibrary();

// Title: the module's name, a point and resource text `titleId`; the module name follows the
// module's. Nothing changes without a module.
void UpdateModuleName(CDocument& doc, CModuleConfig* config, UINT titleId, CString& moduleName);

// Sets MFC's flag and, with a module, its edit bit; true when the document has a module.
bool SetUpdateFlag(CDocument& doc, CModuleConfig* config, int modified);

// The tool repaints after it has stored the data: the flag is cleared, the edit bit is not.
void OnRepaintView(CDocument& doc);

UINT DataVersion(CModuleConfig* config);

} // namespace docbasics

#pragma GCC visibility pop
