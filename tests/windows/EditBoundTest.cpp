// The Windows program's edit boxes hold at most 8,192 bytes of the game's
// text (code page 932, a line's end as CR LF), fed real messages of a
// keyboard (WM_KEYDOWN, WM_CHAR, WM_KEYUP), an input method's character
// (WM_IME_CHAR), a paste (WM_PASTE) from the clipboard and text put in
// another way (EM_REPLACESEL): what does not fit stays out, a two-byte
// character whole.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <windows.h>

#include "runtime/win32/ControlPeers.h"
#include "runtime/win32/WideText.h"

namespace minaris {
namespace {

// Counted in code page 932 bytes, not UTF-16 units: 8,192 letters fit, but only 4,096 two-byte
// characters.
constexpr std::size_t most = 8192;

class Counting final : public ControlListener {
public:
    void peerEvent(PeerEvent event) override { edits += event == PeerEvent::Edited ? 1 : 0; }
    int edits = 0;
};

// The parent window of the edit box. Messages that the runtime's routing takes are answered with
// its result, the others by the system's default.
LRESULT CALLBACK holderProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    LRESULT result = 0;
    if (win32::routeControlMessage(message, wParam, lParam, result))
        return result;
    return DefWindowProcW(window, message, wParam, lParam);
}

class EditBoundTest : public ::testing::TestWithParam<ControlShape> {
protected:
    void SetUp() override
    {
        // A window class can be registered only once under its name in a process, so the static
        // runs this for the first test and later ones reuse the outcome.
        static const bool registered = [] {
            WNDCLASSEXW holderClass{};
            holderClass.cbSize = sizeof holderClass;
            holderClass.lpfnWndProc = holderProc;
            holderClass.hInstance = GetModuleHandleW(nullptr);
            holderClass.lpszClassName = L"MinarisEditBoundTest";
            return RegisterClassExW(&holderClass) != 0;
        }();
        ASSERT_TRUE(registered);
        holder_ = CreateWindowExW(0, L"MinarisEditBoundTest", L"", WS_OVERLAPPEDWINDOW, 0, 0, 400, 300, nullptr,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
        ASSERT_NE(holder_, nullptr);
        ControlStyle style;
        style.shape = GetParam();
        style.scrollsSideways = true;
        style.scrollsDown = true;
        peer_ = win32::makeControlPeer(style, listener_, holder_);
        peer_->setBounds(0, 0, 300, 200);
        // The tests send their messages straight to the edit window, past the peer's own
        // interface.
        edit_ = static_cast<win32::Win32ControlPeer&>(*peer_).handle();
    }
    void TearDown() override
    {
        // The peer goes before the holder, because DestroyWindow would take the child windows
        // along while the peer still held its handle.
        peer_.reset();
        if (holder_)
            DestroyWindow(holder_);
    }

    std::wstring text() const { return win32::wideFromUtf8(peer_->text()); }
    // A long text as a failure shows it: its length and its end.
    static std::string shown(const std::wstring& text)
    {
        const std::size_t tail = std::min<std::size_t>(text.size(), 4);
        return std::to_string(text.size()) + " units ending \"" + win32::utf8FromWide(text.substr(text.size() - tail)) +
            "\"";
    }
    void selectAll() { SendMessageW(edit_, EM_SETSEL, 0, -1); }
    // Sends key down, character and key up for each UTF-16 unit, so a character outside the basic
    // plane arrives as two rounds. A unit that the keyboard layout has no key for goes as
    // VK_PACKET; otherwise the low byte of the scan is the virtual key, the high byte being the
    // shift state.
    void type(const std::wstring& typed)
    {
        for (const wchar_t unit : typed) {
            const SHORT key = VkKeyScanW(unit);
            const UINT virtualKey = key == -1 ? VK_PACKET : UINT(key & 0xFF);
            SendMessageW(edit_, WM_KEYDOWN, virtualKey, 1);
            SendMessageW(edit_, WM_CHAR, unit, 1);
            // Bits 30 and 31 mark the key as previously down and now released, as a real WM_KEYUP
            // has them.
            SendMessageW(edit_, WM_KEYUP, virtualKey, 1 | (3u << 30));
        }
    }
    void enter()
    {
        SendMessageW(edit_, WM_KEYDOWN, VK_RETURN, 1);
        SendMessageW(edit_, WM_CHAR, L'\r', 1);
        SendMessageW(edit_, WM_KEYUP, VK_RETURN, 1 | (3u << 30));
    }
    // With replacing, the whole text is selected first, so the paste has the full 8,192 bytes of
    // room whatever was in the box before.
    void paste(const std::wstring& pasted, bool replacing = true)
    {
        if (replacing)
            selectAll();
        ASSERT_TRUE(OpenClipboard(holder_));
        EmptyClipboard();
        const std::size_t size = (pasted.size() + 1) * sizeof(wchar_t);
        HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, size);
        std::memcpy(GlobalLock(data), pasted.c_str(), size);
        GlobalUnlock(data);
        // From here the system owns the memory, so it is not freed here. The clipboard must be
        // closed before WM_PASTE, since the edit box opens it for itself.
        SetClipboardData(CF_UNICODETEXT, data);
        CloseClipboard();
        SendMessageW(edit_, WM_PASTE, 0, 0);
    }
    // Delivers posted messages, which SendMessageW alone would leave in the queue.
    void pump()
    {
        MSG message;
        while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageW(&message);
        }
    }
    bool multiLine() const { return GetParam() == ControlShape::EditArea; }

    HWND holder_ = nullptr;
    Counting listener_;
    std::unique_ptr<ControlPeer> peer_;
    HWND edit_ = nullptr;
};

// In the second case 8,191 letters leave one byte, too little for a two-byte character, so neither
// kana goes in. In the third, 5,000 kana would need 10,000 bytes, and 4,096 of them fill the box.
TEST_P(EditBoundTest, APasteGoesInAsFarAsThereIsRoomAndNoCharacterIsCut)
{
    const struct {
        std::wstring pasted;
        std::wstring kept;
    } cases[] = {
        {std::wstring(most + 500, L'1'), std::wstring(most, L'1')},
        {std::wstring(most - 1, L'a') + L"\u3042\u3044", std::wstring(most - 1, L'a')},
        {std::wstring(5000, L'\u3042'), std::wstring(most / 2, L'\u3042')},
        {std::wstring(most + 10, L'\uFF71'), std::wstring(most, L'\uFF71')},  // half-width: one byte each
    };
    for (const auto& c : cases) {
        paste(c.pasted);
        EXPECT_TRUE(text() == c.kept) << "pasted " << c.pasted.size() << " units: got " << shown(text()) << ", not "
                                      << shown(c.kept);
    }
    EXPECT_GT(listener_.edits, 0) << "a paste is an edit";
}

TEST_P(EditBoundTest, AKeyWithoutRoomIsDropped)
{
    // Three bytes are left: the first kana takes two, the second has no room, "b" takes the last
    // byte and "c" is dropped. A key that does not fit does not keep a later, smaller one out.
    paste(std::wstring(most - 3, L'a'));
    type(L"\u3042\u3044bc");
    EXPECT_TRUE(text() == std::wstring(most - 3, L'a') + L"\u3042b")
        << "got " << shown(text()) << ", not " << shown(std::wstring(most - 3, L'a') + L"\u3042b");
    type(L"d");
    EXPECT_EQ(text().size(), most - 1) << "a key into a full box went in";
    // A character outside the basic plane, two messages, takes one byte.
    SendMessageW(edit_, EM_SETSEL, 0, 1);
    // The selected "a" gives back its one byte, which the new character takes. The text grows by
    // one unit all the same, from 8,191 to 8,192, as the character has two.
    type(L"\U0001F600");
    EXPECT_TRUE(text().substr(0, 2) == L"\U0001F600") << "got " << shown(text());
    EXPECT_EQ(text().size(), most);
    type(L"\U0001F600");
    EXPECT_EQ(text().size(), most) << "neither half of a character without room goes in";
}

// An input method's character comes as WM_IME_CHAR, which the system posts
// on as WM_CHAR.
TEST_P(EditBoundTest, AnInputMethodsCharacterWithoutRoomIsDropped)
{
    paste(std::wstring(most - 1, L'z'));
    // One byte is left: the two-byte kana stays out, the first half-width one fills the box and
    // the second finds it full.
    for (const wchar_t typed : {L'\u3042', L'\uFF71', L'\uFF72'}) {
        SendMessageW(edit_, WM_IME_CHAR, typed, 1);
        pump();
    }
    EXPECT_TRUE(text() == std::wstring(most - 1, L'z') + L"\uFF71")
        << "got " << shown(text()) << ", not " << shown(std::wstring(most - 1, L'z') + L"\uFF71");
}

// Text that comes another way (an input method's word put in whole, an
// assistive tool's) keeps as much of its start as fits, and is one edit.
TEST_P(EditBoundTest, TextPutInAnotherWayKeepsWhatFits)
{
    // Four bytes are left, enough for two of the three kana. They go in at position 2, so the
    // caret ends at 4.
    paste(std::wstring(most - 4, L'z'));
    SendMessageW(edit_, EM_SETSEL, 2, 2);
    const int editsBefore = listener_.edits;
    SendMessageW(edit_, EM_REPLACESEL, TRUE, LPARAM(L"\u3042\u3044\u3046"));
    const std::wstring kept = L"zz\u3042\u3044" + std::wstring(most - 6, L'z');
    EXPECT_TRUE(text() == kept) << "got " << shown(text()) << ", not " << shown(kept);
    EXPECT_EQ(listener_.edits - editsBefore, 1);
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(edit_, EM_GETSEL, WPARAM(&start), LPARAM(&end));
    EXPECT_EQ(end, 4u) << "the caret after what was kept";
}

// Text set through the peer keeps to the same bound as a user's: 4,096 of the 5,000 kana stay.
TEST_P(EditBoundTest, TheProgramsTextIsCutAsAPaste)
{
    std::string utf8;
    for (int i = 0; i < 5000; ++i)
        utf8 += "\xE3\x81\x82";  // あ
    peer_->setText(utf8);
    EXPECT_TRUE(text() == std::wstring(most / 2, L'\u3042'))
        << "got " << shown(text()) << ", not " << shown(std::wstring(most / 2, L'\u3042'));
}

TEST_P(EditBoundTest, ALinesEndTakesTwoBytes)
{
    if (!multiLine())
        GTEST_SKIP() << "one line takes no line's end";
    // Three bytes are left: the first line's end takes two, the second has no room, "y" takes the
    // last byte and "z" is dropped. The peer gives the line's end back as a single "\n", though it
    // counts as two bytes.
    paste(std::wstring(most - 3, L'x'));
    enter();
    enter();
    type(L"yz");
    EXPECT_TRUE(text() == std::wstring(most - 3, L'x') + L"\ny")
        << "got " << shown(text()) << ", not " << shown(std::wstring(most - 3, L'x') + L"\ny");
    std::wstring lines;
    for (int i = 0; i < 3000; ++i)
        lines += L"\u3042\r\n";
    // Each line takes four bytes, two for the kana and two for CR LF, so 2,048 of the 3,000 lines
    // fill the box exactly.
    paste(lines);
    std::wstring kept;
    for (std::size_t i = 0; i < most / 4; ++i)
        kept += L"\u3042\n";
    EXPECT_TRUE(text() == kept) << "got " << shown(text()) << ", not " << shown(kept);
}

// Every test runs once on a one-line box and once on a box of several lines.
INSTANTIATE_TEST_SUITE_P(BothKinds, EditBoundTest, ::testing::Values(ControlShape::EditLine, ControlShape::EditArea),
                         [](const auto& info) { return info.param == ControlShape::EditLine ? "OneLine" : "Lines"; });

}  // namespace
}  // namespace minaris
