#include "runtime/web/Page.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// A string that the page hands over, made with malloc; taken and freed.
std::string taken(char* text)
{
    if (!text)
        return {};
    std::string result(text);
    std::free(text);
    return result;
}

}  // namespace

// clang-format off
EM_JS(int, minaris_take_event, (int* into), { return Module.page.takeEvent(into); });
EM_JS(int, minaris_event_pending, (), { return Module.page.pending() ? 1 : 0; });
EM_ASYNC_JS(void, minaris_wait_for_event, (), { await Module.page.waitForEvent(); });
EM_ASYNC_JS(void, minaris_yield_turn, (), { await Module.page.yieldTurn(); });
EM_JS(void, minaris_create_window, (), { Module.page.createWindow(); });
EM_JS(void, minaris_set_title, (const char* title), { Module.page.setTitle(UTF8ToString(title)); });
EM_JS(void, minaris_resize_client, (int width, int height), { Module.page.resizeClient(width, height); });
EM_JS(void, minaris_show, (), { Module.page.show(); });
EM_JS(void, minaris_set_minimized, (int minimized), { Module.page.setMinimized(!!minimized); });
EM_JS(double, minaris_pixel_ratio, (), { return Module.page.ratio(); });
EM_JS(void, minaris_paint, (int id, const unsigned char* pixels, int width, int height), {
    if (id) {
        var canvas = Module.page.element(id);
        canvas.width = width;
        canvas.height = height;
        var picture = new ImageData(new Uint8ClampedArray(HEAPU8.subarray(pixels, pixels + width * height * 4)), width, height);
        canvas.getContext('2d').putImageData(picture, 0, 0);
    } else {
        Module.page.paint(pixels, width, height);
    }
});
EM_JS(void, minaris_painted, (), { requestAnimationFrame(function () { Module.page.painted(); }); });
EM_JS(int, minaris_create_control, (int shape, int parent, int visible, int enabled, int options), {
    return Module.page.createControl(shape, parent, !!visible, !!enabled, options);
});
EM_JS(void, minaris_set_control_name, (int id, const char* name), { Module.page.setControlName(id, UTF8ToString(name)); });
EM_JS(void, minaris_destroy_control, (int id), { Module.page.destroyControl(id); });
EM_JS(void, minaris_set_bounds, (int id, int left, int top, int width, int height), {
    Module.page.setBounds(id, left, top, width, height);
});
EM_JS(void, minaris_set_enabled, (int id, int enabled), { Module.page.setEnabled(id, !!enabled); });
EM_JS(void, minaris_set_colors, (int id, const char* text, const char* back), {
    Module.page.setColors(id, UTF8ToString(text), UTF8ToString(back));
});
EM_JS(void, minaris_set_font, (int id, const char* css, int stretch, int underline, int strikeout), {
    Module.page.setFont(id, UTF8ToString(css), stretch, !!underline, !!strikeout);
});
EM_JS(void, minaris_set_text, (int id, const char* text), { Module.page.setText(id, UTF8ToString(text)); });
EM_JS(void, minaris_set_edit_bound, (int mostBytes, const unsigned char* twoByteUnits, int size), {
    Module.page.setEditBound(mostBytes, HEAPU8.slice(twoByteUnits, twoByteUnits + size));
});
EM_JS(char*, minaris_text, (int id), {
    var text = Module.page.getText(id);
    var size = lengthBytesUTF8(text) + 1;
    var into = _malloc(size);
    stringToUTF8(text, into, size);
    return into;
});
EM_JS(void, minaris_set_spoken_name, (int id, const char* name), { Module.page.setSpokenName(id, UTF8ToString(name)); });
EM_JS(void, minaris_set_spoken_description, (int id, const char* text), {
    Module.page.setSpokenDescription(id, UTF8ToString(text));
});
EM_JS(void, minaris_set_label_for, (int id, int named), { Module.page.setLabelFor(id, named); });
EM_JS(void, minaris_set_timer, (int id, int interval), { Module.page.setTimer(id, interval); });
EM_JS(void, minaris_set_tip, (int id, const char* tip), { Module.page.setTip(id, UTF8ToString(tip)); });
EM_JS(void, minaris_set_cursor, (int id, const char* css), { Module.page.setCursor(id, UTF8ToString(css)); });
EM_JS(void, minaris_click_control, (int id), { Module.page.clickControl(id); });
EM_JS(void, minaris_focus_control, (int id), { Module.page.focusControl(id); });
EM_JS(int, minaris_focused_control, (), { return Module.page.focusedControl(); });
EM_JS(double, minaris_advance, (const char* css, const char* text), {
    return Module.page.advance(UTF8ToString(css), UTF8ToString(text));
});
EM_JS(int, minaris_line_height, (const char* css), { return Module.page.lineHeight(UTF8ToString(css)); });
EM_ASYNC_JS(void, minaris_load_font, (const char* css), { await Module.page.loadFont(UTF8ToString(css)); });
EM_JS(void, minaris_add_key, (const char* chord, int handle, int focus, int control, int leftToText), {
    Module.page.addKey(UTF8ToString(chord), handle, focus, control, !!leftToText);
});
EM_JS(void, minaris_add_sequence, (const char* chord, int handle), { Module.page.addSequence(UTF8ToString(chord), handle); });
EM_JS(void, minaris_remove_sequence, (int handle), { Module.page.removeSequence(handle); });
EM_JS(void, minaris_open_menu, (int which, const char* json, const char* name, double x, double y), {
    Module.page.openMenu(which, UTF8ToString(json), UTF8ToString(name), x, y);
});
EM_JS(double, minaris_menu_x, (), { return Module.page.menuX(); });
EM_JS(double, minaris_menu_y, (), { return Module.page.menuY(); });
EM_JS(void, minaris_use_point_at, (int id), { Module.page.usePointAt(id); });
EM_ASYNC_JS(void, minaris_show_message, (const char* caption, const char* text, int error), {
    await Module.page.showMessage(UTF8ToString(caption), UTF8ToString(text), !!error);
});
EM_JS(void, minaris_announce, (const char* text), { Module.page.announce(UTF8ToString(text)); });
EM_JS(void, minaris_copy_text, (const char* text), { Module.page.copyText(UTF8ToString(text)); });
EM_JS(void, minaris_copy_picture, (const unsigned char* pixels, int width, int height), {
    Module.page.copyPicture(pixels, width, height);
});
EM_JS(void, minaris_beep, (), { Module.page.beep(); });
EM_JS(char*, minaris_parameter, (const char* name), {
    var text = Module.page.parameter(UTF8ToString(name));
    var size = lengthBytesUTF8(text) + 1;
    var into = _malloc(size);
    stringToUTF8(text, into, size);
    return into;
});
EM_JS(int, minaris_has_parameter, (const char* name), { return Module.page.hasParameter(UTF8ToString(name)) ? 1 : 0; });
EM_JS(char*, minaris_browser_languages, (), {
    var text = Module.page.browserLanguages();
    var size = lengthBytesUTF8(text) + 1;
    var into = _malloc(size);
    stringToUTF8(text, into, size);
    return into;
});
EM_JS(void, minaris_set_page_texts, (const char* language, const char* gameMenu, const char* restore), {
    Module.page.setPageTexts(UTF8ToString(language), UTF8ToString(gameMenu), UTF8ToString(restore));
});
EM_JS(void, minaris_refuse, (const char* text), { Module.page.refuse(UTF8ToString(text)); });
EM_JS(void, minaris_ended, (const char* text), { Module.page.ended(UTF8ToString(text)); });
EM_JS(int, minaris_scripted, (), { return Module.page.scripted ? 1 : 0; });
EM_JS(char*, minaris_script_text, (), { return minarisNewString(Module['scriptRun'].text); });
EM_JS(char*, minaris_script_option, (const char* name), {
    var value = (Module['scriptRun'].options || {})[UTF8ToString(name)];
    return minarisNewString(value === undefined || value === null ? "" : String(value));
});
EM_JS(int, minaris_has_script_option, (const char* name), {
    var value = (Module['scriptRun'].options || {})[UTF8ToString(name)];
    return value === undefined || value === null ? 0 : 1;
});
EM_JS(void, minaris_script_output, (const char* piece, int size), {
    Module.page.scriptOutput(UTF8ArrayToString(HEAPU8, piece, size));
});
EM_JS(void, minaris_script_failure, (const char* text), { Module.page.scriptFailure(UTF8ToString(text)); });
EM_JS(void, minaris_script_done, (int code), { Module.page.scriptDone(code); });
EM_JS(void, minaris_script_click, (int id, int twice), { Module.page.scriptClick(id, !!twice); });
EM_JS(void, minaris_script_type, (int id, const char* text), { Module.page.scriptType(id, UTF8ToString(text)); });
EM_JS(void, minaris_script_paste, (int id, const char* text), { Module.page.scriptPaste(id, UTF8ToString(text)); });
EM_JS(void, minaris_script_clear, (int id), { Module.page.scriptClear(id); });
EM_JS(void, minaris_script_key, (unsigned key, unsigned modifiers), { Module.page.scriptKey(key >>> 0, modifiers >>> 0); });
EM_JS(int, minaris_shot, (const char* file), { return Module.page.shot(UTF8ToString(file)); });
EM_JS(int, minaris_clipboard_has_text, (), { return Module.page.clipboard.text === null ? 0 : 1; });
EM_JS(char*, minaris_clipboard_text, (), { return minarisNewString(Module.page.clipboard.text || ""); });
EM_JS(char*, minaris_clipboard_formats, (), { return minarisNewString(Module.page.clipboard.formats.join('\n')); });
// clang-format on

namespace minaris::page {

Event takeEvent()
{
    int values[2] = {0, 0};
    const int kind = minaris_take_event(values);
    return {EventKind(kind), values[0], values[1]};
}
bool eventPending() { return minaris_event_pending() != 0; }
void waitForEvent() { minaris_wait_for_event(); }
void yieldTurn() { minaris_yield_turn(); }
void createWindow() { minaris_create_window(); }
void setTitle(const std::string& title) { minaris_set_title(title.c_str()); }
void resizeClient(int width, int height) { minaris_resize_client(width, height); }
void show() { minaris_show(); }
void setMinimized(bool minimized) { minaris_set_minimized(minimized); }
double pixelRatio() { return minaris_pixel_ratio(); }
void paint(int id, const unsigned char* pixels, int width, int height) { minaris_paint(id, pixels, width, height); }
void painted() { minaris_painted(); }
int createControl(int shape, int parent, bool visible, bool enabled, int options)
{
    return minaris_create_control(shape, parent, visible, enabled, options);
}
void destroyControl(int id) { minaris_destroy_control(id); }
void setControlName(int id, const std::string& name) { minaris_set_control_name(id, name.c_str()); }
void setBounds(int id, int left, int top, int width, int height) { minaris_set_bounds(id, left, top, width, height); }
void setEnabled(int id, bool enabled) { minaris_set_enabled(id, enabled); }
void setColors(int id, const std::string& text, const std::string& back)
{
    minaris_set_colors(id, text.c_str(), back.c_str());
}
void setFont(int id, const std::string& css, int stretch, bool underline, bool strikeout)
{
    minaris_set_font(id, css.c_str(), stretch, underline, strikeout);
}
void setText(int id, const std::string& text) { minaris_set_text(id, text.c_str()); }
void setEditBound(int mostBytes, const unsigned char* twoByteUnits, int size)
{
    minaris_set_edit_bound(mostBytes, twoByteUnits, size);
}
std::string text(int id) { return taken(minaris_text(id)); }
void setSpokenName(int id, const std::string& name) { minaris_set_spoken_name(id, name.c_str()); }
void setSpokenDescription(int id, const std::string& description)
{
    minaris_set_spoken_description(id, description.c_str());
}
void setLabelFor(int id, int named) { minaris_set_label_for(id, named); }
void setTimer(int id, int interval) { minaris_set_timer(id, interval); }
void setTip(int id, const std::string& tip) { minaris_set_tip(id, tip.c_str()); }
void setCursor(int id, const std::string& css) { minaris_set_cursor(id, css.c_str()); }
void clickControl(int id) { minaris_click_control(id); }
void focusControl(int id) { minaris_focus_control(id); }
int focusedControl() { return minaris_focused_control(); }
double advance(const std::string& css, const std::string& text) { return minaris_advance(css.c_str(), text.c_str()); }
int lineHeight(const std::string& css) { return minaris_line_height(css.c_str()); }
void loadFont(const std::string& css) { minaris_load_font(css.c_str()); }
void addKey(const std::string& chord, int handle, int focus, int control, bool leftToText)
{
    minaris_add_key(chord.c_str(), handle, focus, control, leftToText);
}
void addSequence(const std::string& chord, int handle) { minaris_add_sequence(chord.c_str(), handle); }
void removeSequence(int handle) { minaris_remove_sequence(handle); }
void openMenu(int which, const std::string& json, const std::string& name, double x, double y)
{
    minaris_open_menu(which, json.c_str(), name.c_str(), x, y);
}
double menuX() { return minaris_menu_x(); }
double menuY() { return minaris_menu_y(); }
void usePointAt(int id) { minaris_use_point_at(id); }
void showMessage(const std::string& caption, const std::string& text, bool error)
{
    minaris_show_message(caption.c_str(), text.c_str(), error);
}
void announce(const std::string& text) { minaris_announce(text.c_str()); }
void copyText(const std::string& text) { minaris_copy_text(text.c_str()); }
void copyPicture(const unsigned char* pixels, int width, int height) { minaris_copy_picture(pixels, width, height); }
void beep() { minaris_beep(); }
std::string parameter(const std::string& name) { return taken(minaris_parameter(name.c_str())); }
bool hasParameter(const std::string& name) { return minaris_has_parameter(name.c_str()) != 0; }
std::string browserLanguages() { return taken(minaris_browser_languages()); }
void setPageTexts(const std::string& language, const std::string& gameMenu, const std::string& restore)
{
    minaris_set_page_texts(language.c_str(), gameMenu.c_str(), restore.c_str());
}
void refuse(const std::string& text) { minaris_refuse(text.c_str()); }
void ended(const std::string& text) { minaris_ended(text.c_str()); }

bool scripted() { return minaris_scripted() != 0; }
std::string scriptText() { return taken(minaris_script_text()); }
std::string scriptOption(const std::string& name) { return taken(minaris_script_option(name.c_str())); }
bool hasScriptOption(const std::string& name) { return minaris_has_script_option(name.c_str()) != 0; }
void scriptOutput(std::string_view piece) { minaris_script_output(piece.data(), int(piece.size())); }
void scriptFailure(const std::string& text) { minaris_script_failure(text.c_str()); }
void scriptDone(int exitCode) { minaris_script_done(exitCode); }
void scriptClick(int id, bool twice) { minaris_script_click(id, twice); }
void scriptType(int id, const std::string& text) { minaris_script_type(id, text.c_str()); }
void scriptPaste(int id, const std::string& text) { minaris_script_paste(id, text.c_str()); }
void scriptClear(int id) { minaris_script_clear(id); }
void scriptKey(unsigned key, unsigned modifiers) { minaris_script_key(key, modifiers); }
bool shot(const std::string& file) { return minaris_shot(file.c_str()) != 0; }
bool clipboardHasText() { return minaris_clipboard_has_text() != 0; }
std::string clipboardText() { return taken(minaris_clipboard_text()); }
std::string clipboardFormats() { return taken(minaris_clipboard_formats()); }

}  // namespace minaris::page
