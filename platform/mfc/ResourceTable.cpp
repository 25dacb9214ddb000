#include "mfc/ResourceTable.h"

#include <fstream>
#include <map>
#include <memory>
#include <sstream>

namespace {

struct ResourceModule {
    HINSTANCE__ handle{};
    std::string name;
    std::map<UINT, std::string> strings;
    std::map<UINT, resources::MenuItem> menus;
};

// Kept for the whole process: resource holders may free their module from exit-time destructors.
std::map<HINSTANCE, std::unique_ptr<ResourceModule>>& Modules() {
    static auto* modules = new std::map<HINSTANCE, std::unique_ptr<ResourceModule>>();
    return *modules;
}

ResourceModule* Find(HINSTANCE h) {
    auto it = Modules().find(h);
    return it == Modules().end() ? nullptr : it->second.get();
}

std::string Unescape(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        const char c = s[++i];
        out += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c;
    }
    return out;
}

bool ParseId(const std::string& digits, UINT& id) {
    if (digits.empty())
        return false;
    id = 0;
    for (const char c : digits) {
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
    while (open.size() > 1 && open.back().first >= indent)
        open.pop_back();
    const std::string body = line.substr(indent);
    const size_t blank = body.find(' ');
    const std::string word = body.substr(0, blank);
    const std::string rest = blank == std::string::npos ? std::string() : Unescape(body.substr(blank + 1));
    resources::MenuItem item;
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
    if (item.popup)
        open.emplace_back(indent, &into.back());
    return true;
}

} // namespace

namespace resources {

HINSTANCE CreateModule(const std::string& name) {
    auto m = std::make_unique<ResourceModule>();
    m->name = name;
    HINSTANCE h = &m->handle;
    Modules()[h] = std::move(m);
    return h;
}

HINSTANCE LoadModuleFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return nullptr;
    std::stringstream content;
    content << in.rdbuf();
    HINSTANCE h = CreateModule(path);
    if (ParseInto(h, content.str()) < 0) {
        FreeModule(h);
        return nullptr;
    }
    return h;
}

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

int ParseInto(HINSTANCE module, const std::string& content) {
    ResourceModule* m = Find(module);
    if (m == nullptr)
        return -1;
    std::istringstream lines(content);
    std::string line;
    int count = 0;
    MenuItem* menu = nullptr;
    std::vector<std::pair<size_t, MenuItem*>> open;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        if (line[0] == ' ') {
            if (menu == nullptr || !ParseMenuLine(line, open))
                return -1;
            continue;
        }
        menu = nullptr;
        if (line.compare(0, 5, "menu ") == 0) {
            UINT id = 0;
            if (!ParseId(line.substr(5), id))
                return -1;
            menu = &m->menus[id];
            *menu = MenuItem();
            open.assign(1, {0, menu});
            ++count;
            continue;
        }
        const size_t tab = line.find('\t');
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

} // namespace resources
