// Loaded resource modules: each instance handle names a table of texts by identifier.
// A resource data file is plain text, one entry a line:
//   <identifier><TAB><text>     texts use \n, \t and \\ escapes
//   # comment                   blank lines and comments are skipped
// A menu is a block: a line "menu <identifier>", then its items, each on a line indented by
// spaces; an item indented deeper than the popup above it belongs to that popup:
//   menu 6000
//       popup Cells
//           1192 &Copy
//           separator
// An item line is "<command identifier> <text>", "separator", or "popup <text>".
// A dialog template is a block too: "dialog <identifier><TAB><caption>", then indented lines,
// "rect <x> <y> <width> <height>" for the dialog, an optional "style <hexadecimal>" (the
// window style; a popup with a caption when absent) and one line per control, in creation order:
//   <identifier> <class> <x> <y> <width> <height> <style, hexadecimal> [<text>]
// A line "item <text>" below a control adds an entry to that control's list (a combo box's
// entries, in order):
//   6037 COMBOBOX 12 12 160 120 0x50010003
//       item Three points
//       item Centre point
// An icon is "icon <identifier><TAB><name>".
#pragma once

#include <string>
#include <vector>

#include "win/Export.h"
#include "win/WinTypes.h"

namespace resources {

// One entry of a menu: a command, a separator, or a popup holding further entries.
struct MenuItem {
    std::string text;
    UINT id = 0;
    bool separator = false;
    bool popup = false;
    std::vector<MenuItem> items;
};

struct DialogItem {
    UINT id = 0;
    std::string className;
    RECT rect{};
    DWORD style = 0;
    std::string text;
    std::vector<std::string> items;
};

struct DialogResource {
    std::string caption;
    RECT rect{0, 0, 400, 300};
    DWORD style = 0; // 0: the dialog's default style
    std::vector<DialogItem> items;
};

// Loads a resource data file; nullptr when it is missing, unreadable, holds no entry or holds a
// line that is none. Then `problem`, when given, says which, naming the file and the line.
TOVAN_EXPORT HINSTANCE LoadModuleFile(const std::string& path, std::string* problem = nullptr);
// A module that holds no file (the library's own instance, a test's module).
TOVAN_EXPORT HINSTANCE CreateModule(const std::string& name);
TOVAN_EXPORT void FreeModule(HINSTANCE module);
TOVAN_EXPORT BOOL IsModule(HINSTANCE module);
TOVAN_EXPORT std::string GetModuleName(HINSTANCE module);
void AddString(HINSTANCE module, UINT id, const std::string& text);
// The text `id` of `module`, nullptr when either is unknown.
TOVAN_EXPORT const std::string* FindString(HINSTANCE module, UINT id);
void AddMenu(HINSTANCE module, UINT id, const MenuItem& menu);
// The menu `id` of `module` (its top-level entries in `items`), nullptr when either is unknown.
TOVAN_EXPORT const MenuItem* FindMenu(HINSTANCE module, UINT id);
// The dialog template `id` of `module`, nullptr when either is unknown.
TOVAN_EXPORT const DialogResource* FindDialog(HINSTANCE module, UINT id);
// The name of icon `id` of `module`, nullptr when either is unknown.
TOVAN_EXPORT const std::string* FindIcon(HINSTANCE module, UINT id);
// Parses the resource text format into `module`; returns the number of entries, -1 on a malformed
// line, whose number (from 1) goes to `badLine` when given.
int ParseInto(HINSTANCE module, const std::string& content, int* badLine = nullptr);

} // namespace resources
