#pragma once
// The page as the web platform's C++ side reaches it: each call one function
// of the page's glue (page/glue.js, Module.page). Strings go both ways in
// UTF-8. Only Page.cpp includes emscripten's headers.
#include <string>
#include <string_view>

namespace minaris::page {

// What the player did, queued by the page until the wait takes it.
enum class EventKind { None = 0, Peer = 1, Form = 2, Key = 3, Menu = 4, Ratio = 5 };
struct Event {
    EventKind kind = EventKind::None;
    int target = 0;
    int value = 0;
};
// The form's own doings, the value of an Event of kind Form.
enum class FormDoing { MouseDown, MouseUp, Click, DblClick, MouseMove, SetFocus, KillFocus, SystemMenu, CommandMenu };

Event takeEvent();
bool eventPending();
// Gives the browser its turn until something is queued.
void waitForEvent();
// Gives the browser one turn: input, timers and painting.
void yieldTurn();

void createWindow();
void setTitle(const std::string& title);
void resizeClient(int width, int height);
void show();
// The form's box put away, with a button on the page that restores it.
void setMinimized(bool minimized);
double pixelRatio();
// An RGBA picture of the display's pixels, into the form's canvas (id 0) or
// a picture box's.
void paint(int id, const unsigned char* pixels, int width, int height);
void painted();

int createControl(int shape, int parent, bool visible, bool enabled, int options);
void destroyControl(int id);
// The element's data-control attribute: its control's name.
void setControlName(int id, const std::string& name);
void setBounds(int id, int left, int top, int width, int height);
void setEnabled(int id, bool enabled);
void setColors(int id, const std::string& text, const std::string& back);
void setFont(int id, const std::string& css, int stretch, bool underline, bool strikeout);
void setText(int id, const std::string& text);
// The bytes that an edit box holds at most, and which units of the basic
// plane take two of them (a bit each, unit u at bit u % 8 of byte u / 8):
// the page's boxes measure what is typed, pasted or dropped by them.
void setEditBound(int mostBytes, const unsigned char* twoByteUnits, int size);
std::string text(int id);
void setSpokenName(int id, const std::string& name);
void setSpokenDescription(int id, const std::string& description);
void setLabelFor(int id, int named);
void setTimer(int id, int interval);
void setTip(int id, const std::string& tip);
void setCursor(int id, const std::string& css);
void clickControl(int id);
void focusControl(int id);
int focusedControl();

double advance(const std::string& css, const std::string& text);
int lineHeight(const std::string& css);
// Waits until the face is loaded (a web font) or known missing.
void loadFont(const std::string& css);

void addKey(const std::string& chord, int handle, int focus, int control, bool leftToText);
void addSequence(const std::string& chord, int handle);
void removeSequence(int handle);

// Opens a menu of items in JSON at a point of the viewport; which comes back
// in the Menu event with the number of the command chosen.
void openMenu(int which, const std::string& json, const std::string& name, double x, double y);
double menuX();
double menuY();
// The menu point at a control's middle (0: the form's top left corner).
void usePointAt(int id);

// Returns once the player has dismissed it.
void showMessage(const std::string& caption, const std::string& text, bool error);

void announce(const std::string& text);
void copyText(const std::string& text);
void copyPicture(const unsigned char* pixels, int width, int height);
void beep();

std::string parameter(const std::string& name);
bool hasParameter(const std::string& name);
std::string browserLanguages();
// The page's language and its own buttons' words.
void setPageTexts(const std::string& language, const std::string& gameMenu, const std::string& restore);
// A clear message on the page in place of the game.
void refuse(const std::string& text);
void ended(const std::string& text);

// A run of minaris.runScript: its script, its options ("language",
// "problem"; empty when not given), its lines and its end.
bool scripted();
std::string scriptText();
std::string scriptOption(const std::string& name);
bool hasScriptOption(const std::string& name);
void scriptOutput(std::string_view piece);
void scriptFailure(const std::string& text);
void scriptDone(int exitCode);
// The script's input, as DOM events on the elements.
void scriptClick(int id, bool twice);
void scriptType(int id, const std::string& text);
void scriptPaste(int id, const std::string& text);
void scriptClear(int id);
void scriptKey(unsigned key, unsigned modifiers);
bool shot(const std::string& file);
// The clipboard as the page keeps it: its text (none when it holds none)
// and its formats.
bool clipboardHasText();
std::string clipboardText();
std::string clipboardFormats();  // one a line

}  // namespace minaris::page
