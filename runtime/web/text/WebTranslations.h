#pragma once
// The page's translations: the catalogue built into the program
// (runtime/text/Catalogue.h, the desktop's rules over a table instead of Qt's
// translator), with code page 932 by the tables. Plain C++, so that the
// desktop's tests compare it with Qt's.
#include <string>
#include <string_view>

#include "runtime/platform/Translations.h"

namespace minaris::web {

class WebTranslations final : public Translations {
public:
    std::string shown(const Text& text) const override;
    std::string shown(const ComposedText& text) const override;
    std::string shown(const TranslatableText& text) const override;
    // "ja", the texts' own, or "en", the catalogue's.
    bool useLanguage(std::string_view code) override;
    std::string_view languageInUse() const { return english_ ? "en" : "ja"; }

private:
    bool english_ = false;
};

// The program's one instance, usable while constants are initialised.
WebTranslations& webTranslations();

}  // namespace minaris::web
