#include "runtime/win32/ProgramResources.h"

#include <windows.h>

#include <deque>
#include <vector>

#include "runtime/Resources.h"

namespace minaris {

namespace win32 {

namespace {

constexpr WORD japanese = MAKELANGID(LANG_JAPANESE, SUBLANG_DEFAULT);  // 1041

HMODULE programModule() { return GetModuleHandleW(nullptr); }

std::span<const unsigned char> load(HRSRC found)
{
    if (!found)
        return {};
    HGLOBAL loaded = LoadResource(programModule(), found);
    const void* data = loaded ? LockResource(loaded) : nullptr;
    if (!data)
        return {};
    return {static_cast<const unsigned char*>(data), SizeofResource(programModule(), found)};
}

// The languages that the program file holds a raw-data resource of this name in.
std::vector<WORD> languagesOf(LPCWSTR name)
{
    std::vector<WORD> languages;
    EnumResourceLanguagesW(
        programModule(), MAKEINTRESOURCEW(10), name,
        [](HMODULE, LPCWSTR, LPCWSTR, WORD language, LONG_PTR list) -> BOOL {
            reinterpret_cast<std::vector<WORD>*>(list)->push_back(language);
            return TRUE;
        },
        reinterpret_cast<LONG_PTR>(&languages));
    return languages;
}

// The name as the core's table holds names: code page 932 bytes (the
// resource compiler writes them in capitals, which the core's comparison
// ignores as Windows does).
std::string tableName(LPCWSTR name)
{
    if (IS_INTRESOURCE(name))
        return "#" + std::to_string(reinterpret_cast<ULONG_PTR>(name));
    const int size = WideCharToMultiByte(932, 0, name, -1, nullptr, 0, nullptr, nullptr);
    std::string bytes(static_cast<std::size_t>(size > 0 ? size : 1), '\0');
    WideCharToMultiByte(932, 0, name, -1, bytes.data(), size, nullptr, nullptr);
    bytes.resize(bytes.size() - 1);
    return bytes;
}

// Every raw-data resource of the program file, read once: Windows keeps the
// program file mapped while the program runs, so the data stays where
// LockResource found it.
class RawResourceTable {
public:
    RawResourceTable()
    {
        std::vector<std::wstring> names;
        EnumResourceNamesW(
            programModule(), MAKEINTRESOURCEW(10),
            [](HMODULE, LPCWSTR, LPWSTR name, LONG_PTR list) -> BOOL {
                auto& names = *reinterpret_cast<std::vector<std::wstring>*>(list);
                names.push_back(IS_INTRESOURCE(name) ? L"#" + std::to_wstring(reinterpret_cast<ULONG_PTR>(name))
                                                     : std::wstring(name));
                return TRUE;
            },
            reinterpret_cast<LONG_PTR>(&names));
        for (const std::wstring& name : names) {
            for (WORD language : languagesOf(name.c_str())) {
                const std::span<const unsigned char> data =
                    load(FindResourceExW(programModule(), MAKEINTRESOURCEW(10), name.c_str(), language));
                if (data.data() == nullptr)
                    continue;
                names_.push_back(tableName(name.c_str()));
                entries_.push_back({"RCDATA", names_.back(), language, data.data(), data.size()});
            }
        }
    }

    std::span<const Resource> entries() const { return entries_; }

private:
    std::deque<std::string> names_;  // where the entries' names point: a deque never moves them
    std::vector<Resource> entries_;
};

}  // namespace

RawResource findRawResource(std::wstring_view name)
{
    const std::wstring terminated(name);
    // Japanese first, as the core's table prefers it; else any language.
    WORD language = japanese;
    HRSRC found = FindResourceExW(programModule(), MAKEINTRESOURCEW(10), terminated.c_str(), language);
    if (!found) {
        const std::vector<WORD> languages = languagesOf(terminated.c_str());
        if (languages.empty())
            return {};
        language = languages.front();
        found = FindResourceExW(programModule(), MAKEINTRESOURCEW(10), terminated.c_str(), language);
    }
    const std::span<const unsigned char> data = load(found);
    if (data.data() == nullptr)
        return {};
    return {data, language, true};
}

HandlerEntry ExportedHandlers::find(std::string_view exportName) const
{
    std::string key(exportName);
    auto it = found_.find(key);
    if (it != found_.end())
        return it->second;
    // GetProcAddress compares export names exactly, case included.
    const FARPROC address = GetProcAddress(programModule(), key.c_str());
    auto entry = reinterpret_cast<HandlerEntry>(reinterpret_cast<void*>(address));
    found_.emplace(std::move(key), entry);
    return entry;
}

const HandlerDirectory& programHandlers()
{
    static const ExportedHandlers handlers;
    return handlers;
}

}  // namespace win32

// The core's resource table, in the Windows program: what the program file
// carries, instead of a table compiled in.
std::span<const Resource> programResources()
{
    static const win32::RawResourceTable table;
    return table.entries();
}

}  // namespace minaris
