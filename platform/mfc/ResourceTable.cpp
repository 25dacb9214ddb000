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

int ParseInto(HINSTANCE module, const std::string& content) {
    ResourceModule* m = Find(module);
    if (m == nullptr)
        return -1;
    std::istringstream lines(content);
    std::string line;
    int count = 0;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty() || line[0] == '#')
            continue;
        const size_t tab = line.find('\t');
        if (tab == std::string::npos || tab == 0)
            return -1;
        UINT id = 0;
        for (size_t i = 0; i < tab; ++i) {
            if (line[i] < '0' || line[i] > '9' || id > 0xFFFFFFF)
                return -1;
            id = id * 10 + static_cast<UINT>(line[i] - '0');
        }
        m->strings[id] = Unescape(line.substr(tab + 1));
        ++count;
    }
    return count;
}

} // namespace resources
