#include "runtime/win32/Accessibility.h"

#include <oleacc.h>

namespace minaris::win32 {

namespace {

// The identifiers, written out, so that no library of GUIDs is linked for
// them.
constexpr GUID accPropServicesClass = {0xb5f8350b, 0x0548, 0x48b1, {0xa6, 0xee, 0x88, 0xbd, 0x00, 0xb4, 0xa5, 0xe7}};
constexpr GUID accPropServicesInterface = {0x6e26e776, 0x04f0, 0x495d, {0x80, 0xe4, 0x33, 0x30, 0x35, 0x2e, 0x31, 0x69}};
constexpr GUID nameProperty = {0x608d3df8, 0x8128, 0x4aa7, {0xa4, 0x28, 0xf5, 0x5e, 0x49, 0x26, 0x72, 0x91}};
constexpr GUID descriptionProperty = {0x4d48dfe4, 0xbd3f, 0x491f, {0xa6, 0x48, 0x49, 0x2d, 0x6f, 0x20, 0xc5, 0x88}};
// UI Automation's LiveSetting property, which annotation sets as well.
constexpr GUID liveSettingProperty = {0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr int politeLiveSetting = 1;
// EVENT_OBJECT_LIVEREGIONCHANGED, from Windows 8 on; an older system lets it
// pass unheard. (The headers give it only to programs for Windows 8.)
constexpr DWORD liveRegionChanged = 0x8019;

// The system's annotation service, made once; nullptr where there is none.
IAccPropServices* services()
{
    static IAccPropServices* const made = [] {
        // The program's thread is a single-threaded apartment, as a window
        // program's is; a second call only counts the first once more.
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        IAccPropServices* found = nullptr;
        if (FAILED(CoCreateInstance(accPropServicesClass, nullptr, CLSCTX_INPROC_SERVER, accPropServicesInterface,
                                    reinterpret_cast<void**>(&found))))
            found = nullptr;
        return found;
    }();
    return made;
}

void annotate(HWND window, const GUID& property, const std::wstring& text)
{
    IAccPropServices* annotation = services();
    if (!annotation || !window)
        return;
    if (text.empty())
        annotation->ClearHwndProps(window, DWORD(OBJID_CLIENT), CHILDID_SELF, &property, 1);
    else
        annotation->SetHwndPropStr(window, DWORD(OBJID_CLIENT), CHILDID_SELF, property, text.c_str());
}

}  // namespace

void setSpokenName(HWND window, const std::wstring& name) { annotate(window, nameProperty, name); }

void setSpokenDescription(HWND window, const std::wstring& description)
{
    annotate(window, descriptionProperty, description);
}

HWND makeLiveRegion(HWND parent)
{
    HWND region = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | WS_VISIBLE | SS_NOPREFIX, 0, 0, 0, 0, parent, nullptr,
                                  GetModuleHandleW(nullptr), nullptr);
    if (IAccPropServices* annotation = services(); annotation && region) {
        VARIANT polite;
        VariantInit(&polite);
        polite.vt = VT_I4;
        polite.lVal = politeLiveSetting;
        annotation->SetHwndProp(region, DWORD(OBJID_CLIENT), CHILDID_SELF, liveSettingProperty, polite);
    }
    return region;
}

void announce(HWND liveRegion, const std::wstring& text)
{
    if (!liveRegion || text.empty())
        return;
    SetWindowTextW(liveRegion, text.c_str());
    NotifyWinEvent(liveRegionChanged, liveRegion, OBJID_CLIENT, CHILDID_SELF);
}

}  // namespace minaris::win32
