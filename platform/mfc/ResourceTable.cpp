/*
 * Holds resource modules in a process-wide map and fills them from a line-based text format.
 * LoadModuleFile reads a file, creates a module and sends the text through ParseInto to
 * ParseLines, which passes indented lines to the menu or dialog line parser. Lookups go from
 * handle to module to identifier and return pointers into the module's own maps, so those pointers
 * end with FreeModule.
 */
#include "mfc/ResourceTable.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace {

// The address of the handle member is the module's HINSTANCE, so a record must stay where it was
// allocated; the map holds it by unique_ptr for that reason.
struct ResourceModule {
    HINSTANCE__ handle{};
    std::string name;
    std::map<UINT, std::string> strings;
    std::map<UINT, resources::MenuItem> menus;
    std::map<UINT, resources::DialogResource> dialogs;
    std::map<UINT, std::string> icons;
};

// Kept for the whole process: resource holders may free their module from exit-time destructors.
std::map<HINSTANCE, std::unique_ptr<ResourceModule>>& Modules() {
    static auto* modules = new std::map<HINSTANCE, std::unique_ptr<ResourceModule>>();
    return *modules;
}

// Compares the handle as a key without dereferencing it, so a null or unknown handle simply yields
// nullptr.
ResourceModule* Find(HINSTANCE h) {
    auto it = Modules().find(h);
    return it == Modules().end() ? nullptr : it->second.get();
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        // A lone backslash at the very end has nothing to escape and is kept.
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char c = s[++i];
        // A character other than n, t or r stands for itself, which is how a doubled backslash
        // becomes a single one.
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return out;
}

bool ParseId(const std::string& digits, UINT& id) {
    if (digits.empty())
        return false;
    id = 0;
    for (const char c : digits) {
        // Checked before each multiplication: id is then at most 268435455, so the result is at
        // most 2684354559 and cannot wrap. 4294967295 is refused at its tenth digit, when id is
        // already 429496729.
        if (c < '0' || c > '9' || id > 0xFFFFFFF)
            return false;
        id = id * 10 + static_cast<UINT>(c - '0');
    }
    return true;
}

// One indented line of a menu block into the popup it belongs to. `open` holds the popups
// still taking entries, each with the indentation of its own line.
bool ParseMenuLine(const std::string& line, std::vector<std::pair<size_t, resources::MenuItem*>>& open) {
    const size_t indent = line.find_first_not_of(' ');
    if (indent == std::string::npos)
        return true;
    // Closes popups indented as deep as this line or deeper; the first element, the menu itself,
    // stays. After a popup at indent 4, a line at 8 goes into it, while another at 4 closes it and
    // joins the menu.
    while (open.size() > 1 && open.back().first >= indent)
        open.pop_back();
    const std::string body = line.substr(indent);
    const size_t blank = body.find(' ');
    const std::string word = body.substr(0, blank);
    const std::string rest = blank == std::string::npos ? std::string() : Unescape(body.substr(blank + 1));
    resources::MenuItem item;
    // A separator followed by text falls through to ParseId, which rejects the word, so the line
    // is malformed.
    if (word == "separator" && rest.empty()) {
        item.separator = true;
    } else if (word == "popup") {
        item.popup = true;
        item.text = rest;
    } else if (ParseId(word, item.id)) {
        item.text = rest;
    } else {
        return false;
    }
    std::vector<resources::MenuItem>& into = open.back().second->items;
    into.push_back(item);
    // The stored pointer stays good while the popup is open: its siblings are added only after the
    // loop above has closed it, so the vector holding it cannot reallocate meanwhile.
    if (item.popup)
        open.emplace_back(indent, &into.back());
    return true;
}

bool ParseNumber(const std::string& word, LONG& value) {
    // Nine characters, sign included, keep the value within 32 bits.
    if (word.empty() || word.size() > 9)
        return false;
    size_t i = word[0] == '-' ? 1 : 0;
    if (i == word.size())
        return false;
    LONG v = 0;
    for (; i < word.size(); ++i) {
        if (word[i] < '0' || word[i] > '9')
            return false;
        v = v * 10 + (word[i] - '0');
    }
    value = word[0] == '-' ? -v : v;
    return true;
}

bool ParseHex(const std::string& word, DWORD& value) {
    // At most eight digits after a lower-case 0x, so the shifts below lose no bits: 0x1F gives 1,
    // then 16 | 15 = 31.
    if (word.size() < 3 || word.size() > 10 || word.compare(0, 2, "0x") != 0)
        return false;
    value = 0;
    for (size_t i = 2; i < word.size(); ++i) {
        const char c = word[i];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                                 : -1;
        if (digit < 0)
            return false;
        value = (value << 4) | static_cast<DWORD>(digit);
    }
    return true;
}

// The first `count` blank-separated words of `body`, and what follows them as `rest`.
bool SplitWords(const std::string& body, size_t count, std::vector<std::string>& words, std::string& rest) {
    size_t pos = 0;
    words.clear();
    // Running out of words is not an error here: the result is true regardless, and callers must
    // check the size of words.
    while (words.size() < count) {
        pos = body.find_first_not_of(' ', pos);
        if (pos == std::string::npos)
            break;
        const size_t end = body.find(' ', pos);
        words.push_back(body.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
        pos = end == std::string::npos ? body.size() : end;
    }
    const size_t start = body.find_first_not_of(' ', pos);
    rest = start == std::string::npos ? std::string() : Unescape(body.substr(start));
    return true;
}

bool ParseRect(const std::vector<std::string>& words, size_t first, RECT& rect) {
    LONG x = 0, y = 0, w = 0, h = 0;
    if (words.size() < first + 4 || !ParseNumber(words[first], x) || !ParseNumber(words[first + 1], y) ||
        !ParseNumber(words[first + 2], w) || !ParseNumber(words[first + 3], h) || w < 0 || h < 0)
        return false;
    // The text gives width and height, the record stores edges: 12 12 160 120 becomes 12, 12, 172,
    // 132.
    rect = RECT{x, y, x + w, y + h};
    return true;
}

bool ParseDialogLine(const std::string& line, resources::DialogResource& dialog) {
    std::vector<std::string> words;
    std::string rest;
    // Split as a control line first, to see the leading word; the keyword lines below split again
    // with their own word count so that rest holds just what follows.
    SplitWords(line, 7, words, rest);
    if (words.empty())
        return true;
    if (words[0] == "rect") {
        SplitWords(line, 5, words, rest);
        return rest.empty() && ParseRect(words, 1, dialog.rect);
    }
    if (words[0] == "style") {
        SplitWords(line, 2, words, rest);
        // Zero is refused because a style of 0 in the record means that none was given.
        return rest.empty() && words.size() == 2 && ParseHex(words[1], dialog.style) && dialog.style != 0;
    }
    if (words[0] == "item") {
        SplitWords(line, 1, words, rest);
        // An entry needs a control above it to belong to, and some text.
        if (dialog.items.empty() || rest.empty())
            return false;
        dialog.items.back().items.push_back(rest);
        return true;
    }
    resources::DialogItem item;
    // The words are identifier, class, four rectangle numbers and style; the text after them may
    // be missing.
    if (words.size() < 7 || !ParseId(words[0], item.id) || !ParseRect(words, 2, item.rect) ||
        !ParseHex(words[6], item.style))
        return false;
    item.className = words[1];
    item.text = rest;
    dialog.items.push_back(item);
    return true;
}

// Line `number` (from 1) of `content`, short enough for a message, its tabs written as \t.
std::string LineForMessage(const std::string& content, int number) {
    std::istringstream lines(content);
    std::string line;
    for (int i = 0; i < number && std::getline(lines, line); ++i) {
    }
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    std::string shown;
    // The cut at 60 counts characters of the line itself, so tabs written as two characters can
    // make the message longer.
    for (const char c : line.substr(0, 60))
        shown += c == '\t' ? std::string("\\t") : std::string(1, c);
    return line.size() > 60 ? shown + "..." : shown;
}

// Declared ahead because ParseInto calls it, while its definition further down uses the resources
// types.
int ParseLines(HINSTANCE module, const std::string& content, int& number);

} // namespace

namespace resources {

HINSTANCE CreateModule(const std::string& name) {
    auto m = std::make_unique<ResourceModule>();
    m->name = name;
    // Taken before the move; moving the unique_ptr leaves the record at the same address, so the
    // handle remains valid.
    HINSTANCE h = &m->handle;
    Modules()[h] = std::move(m);
    return h;
}

HINSTANCE LoadModuleFile(const std::string& path, std::string* problem) {
    std::string why;
    HINSTANCE h = nullptr;
    // Read as binary, so carriage returns survive until ParseLines strips them at line ends.
    std::ifstream in(path, std::ios::binary);
    std::stringstream content;
    if (in)
        content << in.rdbuf();
    if (!in || in.bad()) {
        why = "'" + path + "' cannot be read";
    } else {
        h = CreateModule(path);
        int line = 0;
        const int entries = ParseInto(h, content.str(), &line);
        // A file without a single entry would leave every text blank, which shows nowhere as an error.
        if (entries < 0)
            why = path + ":" + std::to_string(line) + ": not a resource entry: '" +
                  LineForMessage(content.str(), line) + "'";
        else if (entries == 0)
            why = "'" + path + "' holds no resource entries";
        if (!why.empty()) {
            // Discards the entries read before the bad line too, so a file loads completely or not
            // at all.
            FreeModule(h);
            h = nullptr;
        }
    }
    // Written on success as well, as an empty string.
    if (problem)
        *problem = why;
    return h;
}

// Destroys all tables of the module, and with them the targets of pointers the lookups returned.
// An unknown handle changes nothing.
void FreeModule(HINSTANCE module) {
    Modules().erase(module);
}

BOOL IsModule(HINSTANCE module) {
    return Find(module) != nullptr;
}

std::string GetModuleName(HINSTANCE module) {
    const ResourceModule* m = Find(module);
    return m ? m->name : std::string();
}

// Replaces a text already held under the identifier; an unknown module is ignored.
void AddString(HINSTANCE module, UINT id, const std::string& text) {
    if (ResourceModule* m = Find(module))
        m->strings[id] = text;
}

const std::string* FindString(HINSTANCE module, UINT id) {
    const ResourceModule* m = Find(module);
    if (m == nullptr)
        return nullptr;
    auto it = m->strings.find(id);
    return it == m->strings.end() ? nullptr : &it->second;
}

// Stores a deep copy, nested popups included, so the caller's item may go away.
void AddMenu(HINSTANCE module, UINT id, const MenuItem& menu) {
    if (ResourceModule* m = Find(module))
        m->menus[id] = menu;
}

const MenuItem* FindMenu(HINSTANCE module, UINT id) {
    const ResourceModule* m = Find(module);
    if (m == nullptr)
        return nullptr;
    auto it = m->menus.find(id);
    return it == m->menus.end() ? nullptr : &it->second;
}

const DialogResource* FindDialog(HINSTANCE module, UINT id) {
    const ResourceModule* m = Find(module);
    if (m == nullptr)
        return nullptr;
    auto it = m->dialogs.find(id);
    return it == m->dialogs.end() ? nullptr : &it->second;
}

const std::string* FindIcon(HINSTANCE module, UINT id) {
    const ResourceModule* m = Find(module);
    if (m == nullptr)
        return nullptr;
    auto it = m->icons.find(id);
    return it == m->icons.end() ? nullptr : &it->second;
}

// Entries read before a malformed line stay in the module. An unknown module also gives -1, with 0
// as the line.
int ParseInto(HINSTANCE module, const std::string& content, int* badLine) {
    int number = 0;
    const int count = ParseLines(module, content, number);
    if (count < 0 && badLine)
        *badLine = number;
    return count;
}

} // namespace resources

namespace {

// The entries of `content` into `module`; -1 at the first malformed line, with `number` the
// number of the last line read.
int ParseLines(HINSTANCE module, const std::string& content, int& number) {
    using namespace resources;
    ResourceModule* m = Find(module);
    if (m == nullptr)
        return -1;
    std::istringstream lines(content);
    std::string line;
    int count = 0;
    // Both point at values inside the module's maps, which do not move when other entries are
    // inserted; at most one is set, naming the block that indented lines belong to.
    MenuItem* menu = nullptr;
    DialogResource* dialog = nullptr;
    std::vector<std::pair<size_t, MenuItem*>> open;
    while (std::getline(lines, line)) {
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        // Skipped before the block is reset, so blank lines and comments in the first column may
        // stand inside a menu or dialog.
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == ' ') {
            if (dialog != nullptr) {
                if (!ParseDialogLine(line, *dialog))
                    return -1;
                continue;
            }
            // An indented line with no block open, such as one after a plain text entry, is
            // malformed.
            if (menu == nullptr || !ParseMenuLine(line, open))
                return -1;
            continue;
        }
        // Any unindented entry ends the current block.
        menu = nullptr;
        dialog = nullptr;
        const bool isDialog = line.compare(0, 7, "dialog ") == 0;
        if (isDialog || line.compare(0, 5, "icon ") == 0) {
            const size_t start = isDialog ? 7 : 5;
            const size_t tab = line.find('\t');
            UINT id = 0;
            if (tab == std::string::npos || !ParseId(line.substr(start, tab - start), id))
                return -1;
            const std::string text = Unescape(line.substr(tab + 1));
            if (isDialog) {
                // A repeated identifier starts again from an empty template, yet counts as another
                // entry.
                dialog = &m->dialogs[id];
                *dialog = DialogResource();
                dialog->caption = text;
            } else {
                m->icons[id] = text;
            }
            ++count;
            continue;
        }
        if (line.compare(0, 5, "menu ") == 0) {
            UINT id = 0;
            if (!ParseId(line.substr(5), id))
                return -1;
            menu = &m->menus[id];
            *menu = MenuItem();
            // The menu itself is the outermost level and takes every item not claimed by a popup.
            open.assign(1, {0, menu});
            ++count;
            continue;
        }
        const size_t tab = line.find('\t');
        // The first tab ends the identifier; later tabs belong to the text.
        if (tab == std::string::npos || tab == 0)
            return -1;
        UINT id = 0;
        if (!ParseId(line.substr(0, tab), id))
            return -1;
        m->strings[id] = Unescape(line.substr(tab + 1));
        ++count;
    }
    return count;
}

} // namespace
