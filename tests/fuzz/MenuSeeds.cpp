/*
 * Makes the named inputs and the token list that the menu resources' fuzzer starts from. The menu,
 * keys and bindings are first written whole from the shared lists of FuzzResources. The seeds are
 * then joined from these, and apart from menu-only each replaces at most one of the three, so that
 * the others stay as written.
 */
#include "MenuSeeds.h"

#include "FuzzResources.h"
#include "MenuInput.h"
#include "forms/MenuResource.h"
#include "forms/RecordFormat.h"

namespace minaris::fuzz {

namespace {

using Bytes = std::vector<std::uint8_t>;
using forms::MenuBinding;

// "ミナリス" in code page 932.
const Text japanese = "\x83\x7E\x83\x69\x83\x8A\x83\x58";

// A menu whose first item opens a submenu, which opens another, depth times.
std::vector<MenuItem> submenus(int depth)
{
    // Built from the inside out: the command is wrapped in one holder per round, and the last
    // holder is the outermost. With depth 2 the command goes into "Level 2", and that into "Level
    // 1".
    MenuItem item;
    item.text = "Open(&O)";
    item.command = 1;
    for (int level = 0; level < depth; ++level) {
        MenuItem holder;
        holder.text = "Level " + std::to_string(depth - level);
        holder.items = {std::move(item)};
        item = std::move(holder);
    }
    return {std::move(item)};
}

Bytes join(const Bytes& menu, const Bytes& accelerators, const Bytes& bindings)
{
    return joinMenuInput(menu, accelerators, bindings);
}

Bytes cut(Bytes bytes)
{
    // Needs at least one byte, since pop_back on an empty vector is undefined. The parameter is a
    // copy, so the caller's whole resource can be used again for the next seed.
    bytes.pop_back();
    return bytes;
}

}  // namespace

std::map<std::string, Bytes> makeMenuSeeds()
{
    const Bytes menu = forms::writeMenu(fuzzMenu());
    const Bytes keys = forms::writeAccelerators(fuzzAccelerators());
    const Bytes bindings = forms::writeMenuBindings(fuzzMenuBindings());
    std::map<std::string, Bytes> seeds;
    seeds["fuzz-menu"] = join(menu, keys, bindings);
    seeds["menu-only"] = join(menu, {}, {});
    seeds["no-menu"] = join({}, keys, bindings);
    seeds["submenus-16"] = join(forms::writeMenu(submenus(16)), keys, bindings);
    seeds["submenus-17"] = join(forms::writeMenu(submenus(17)), keys, bindings);
    // The commands are those of the fuzz menu, 3 being its disabled one. Beside plain combinations
    // there are a lone "+", which is also the separator, a modifier with no key after it, and a
    // list of two keys.
    seeds["keys-of-many-sorts"] = join(menu,
                                       forms::writeAccelerators({{"Ctrl+Shift+F12", 1},
                                                                 {"Alt+&", 2},
                                                                 {"Meta+Del", 3},
                                                                 {japanese, 1},
                                                                 {"+", 2},
                                                                 {"Ctrl+", 1},
                                                                 {"F1, F2", 2}}),
                                       bindings);
    const int limit = forms::eventNameLimit;
    // Parentheses give a count and a character, so this is one name of limit letters; the next
    // seed differs by a single letter.
    seeds["binding-name-at-limit"] = join(menu, keys, forms::writeMenuBindings({{1, Text(std::size_t(limit), 'B')}}));
    seeds["binding-name-over-limit"] =
        join(menu, keys, forms::writeMenuBindings({{1, Text(std::size_t(limit) + 1, 'B')}}));
    seeds["cut-menu"] = join(cut(menu), keys, bindings);
    seeds["cut-keys"] = join(menu, cut(keys), bindings);
    seeds["cut-bindings"] = join(menu, keys, cut(bindings));
    return seeds;
}

std::string makeMenuDictionary()
{
    // The backslashes are doubled so that the file holds the escape as text, which libFuzzer
    // decodes itself. Values are low byte first, so 00 08 is 0x0800, and flag_submenu_end is 0x10
    // and 0x80 combined.
    return "# Menu item flags as the flags16 that a menu resource spells, and the\n"
           "# words of key sequences.\n"
           "flag_disabled=\"\\x01\\x00\"\n"
           "flag_submenu=\"\\x10\\x00\"\n"
           "flag_end=\"\\x80\\x00\"\n"
           "flag_submenu_end=\"\\x90\\x00\"\n"
           "flag_separator=\"\\x00\\x08\"\n"
           "key_ctrl=\"Ctrl+\"\n"
           "key_shift=\"Shift+\"\n"
           "key_alt=\"Alt+\"\n"
           "key_meta=\"Meta+\"\n"
           "key_f12=\"F12\"\n"
           "key_del=\"Del\"\n"
           "key_list=\", \"\n"
           "mnemonic=\"&\"\n";
}

}  // namespace minaris::fuzz
