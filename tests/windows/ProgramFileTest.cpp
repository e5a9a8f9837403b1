// The program file's parts as the Windows program reads them: this test
// program is given the same resources and export table as the game's
// programs (minaris_add_program_file), so what it finds in itself is what
// they find in theirs.
#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/Resources.h"
#include "runtime/win32/ProgramResources.h"

// The handlers that the definition file exports, standing in for the game's:
// each notes that it ran.
namespace {
std::string lastHandler;
}

#define MINARIS_TEST_HANDLER(name) \
    extern "C" void FE$##name() { lastHandler = #name; }
MINARIS_TEST_HANDLER(BUTTON1_ON)
MINARIS_TEST_HANDLER(BUTTON2_ON)
MINARIS_TEST_HANDLER(BUTTON3_ON)
MINARIS_TEST_HANDLER(BUTTON4_ON)
MINARIS_TEST_HANDLER(BUTTON5_ON)
MINARIS_TEST_HANDLER(BUTTON6_ON)
MINARIS_TEST_HANDLER(BUTTON7_ON)
MINARIS_TEST_HANDLER(BUTTON8_ON)
MINARIS_TEST_HANDLER(EDIT1_CHANGE)
MINARIS_TEST_HANDLER(TEXT11_CHANGE)
MINARIS_TEST_HANDLER(TEXT12_CHANGE)
MINARIS_TEST_HANDLER(TEXT13_CHANGE)
MINARIS_TEST_HANDLER(TEXT14_CHANGE)
MINARIS_TEST_HANDLER(TEXT15_CHANGE)
// Not in the list, so not exported: the lookup must not find it.
extern "C" void FE$BUTTON9_ON() { lastHandler = "BUTTON9_ON"; }

namespace minaris {
namespace {

std::vector<unsigned char> recordFile()
{
    std::ifstream file(MINARIS_TEST_RECORD, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

TEST(WindowsProgramFile, TheRecordIsTheRecordToolsBytes)
{
    const std::vector<unsigned char> expected = recordFile();
    ASSERT_EQ(expected.size(), 2679u) << MINARIS_TEST_RECORD;

    // Found by the resource functions under the name the forms runtime asks
    // for, which they compare without regard to case.
    for (const wchar_t* name : {L"MainForm", L"MAINFORM", L"mainform"}) {
        const win32::RawResource found = win32::findRawResource(name);
        ASSERT_TRUE(found.found());
        EXPECT_EQ(found.language, 1041);
        EXPECT_EQ(std::vector<unsigned char>(found.data.begin(), found.data.end()), expected);
    }
    EXPECT_FALSE(win32::findRawResource(L"MAINFORM2").found());
    EXPECT_FALSE(win32::findRawResource(L"").found());

    // And so by the core's table, which the forms runtime reads.
    const Resource* record = findResource("RCDATA", "MainForm");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->language, 1041);
    EXPECT_EQ(std::vector<unsigned char>(record->data, record->data + record->size), expected);
}

TEST(WindowsProgramFile, TheVersionRecordIsBesideIt)
{
    const std::vector<unsigned char> expected = {'Q', 'Z', 0, 0, 5, 0, 16, 0};
    const win32::RawResource found = win32::findRawResource(L"QZ$VersionInfo");
    ASSERT_TRUE(found.found());
    EXPECT_EQ(found.language, 1041);
    EXPECT_EQ(std::vector<unsigned char>(found.data.begin(), found.data.end()), expected);

    const Resource* version = findResource("RCDATA", "QZ$VERSIONINFO");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(std::vector<unsigned char>(version->data, version->data + version->size), expected);

    // The table holds the program file's raw data and nothing more.
    std::vector<std::string> names;
    for (const Resource& resource : programResources())
        names.emplace_back(resource.name);
    EXPECT_EQ(names, (std::vector<std::string>{"MAINFORM", "QZ$VERSIONINFO"}));
}

TEST(WindowsProgramFile, TheIconAndVersionInformationAreThere)
{
    EXPECT_NE(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, 32, 32, 0), nullptr);
    EXPECT_NE(LoadImageW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(1), IMAGE_ICON, 16, 16, 0), nullptr);

    wchar_t path[MAX_PATH];
    ASSERT_GT(GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(path, &ignored);
    ASSERT_GT(size, 0u);
    std::vector<char> info(size);
    ASSERT_TRUE(GetFileVersionInfoW(path, 0, size, info.data()));
    wchar_t* product = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\StringFileInfo\\041104B0\\ProductName",
                               reinterpret_cast<void**>(&product), &length));
    EXPECT_EQ(std::wstring(product), L"ミナリス");
    VS_FIXEDFILEINFO* fixed = nullptr;
    ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, (DWORD(MINARIS_TEST_VERSION_MAJOR) << 16) | MINARIS_TEST_VERSION_MINOR);
}

TEST(WindowsProgramFile, HandlersAreFoundByTheirExportNames)
{
    const HandlerDirectory& handlers = win32::programHandlers();
    for (const char* name : {"BUTTON1_ON", "BUTTON8_ON", "EDIT1_CHANGE", "TEXT11_CHANGE", "TEXT15_CHANGE"}) {
        SCOPED_TRACE(name);
        const HandlerEntry entry = handlers.find(std::string("FE$") + name);
        ASSERT_NE(entry, nullptr);
        lastHandler.clear();
        entry();
        EXPECT_EQ(lastHandler, name);
        // Asked again, the same entry.
        EXPECT_EQ(handlers.find(std::string("FE$") + name), entry);
    }
    // The names match exactly, case included; only the list's are exported.
    for (const char* name : {"fe$button1_on", "FE$Button1_On", "BUTTON1_ON", "FE$BUTTON9_ON", "FE$", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(handlers.find(name), nullptr);
    }
}

}  // namespace
}  // namespace minaris
