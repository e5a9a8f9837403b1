#pragma once
// How wide and how high text is set in a font, as the platform measures it.
#include <string_view>

namespace minaris::platform {

class FontMeasure {
public:
    virtual ~FontMeasure() = default;
    // The advance of a UTF-8 text, in pixels.
    virtual int advance(std::string_view utf8) const = 0;
    // The distance from one line's top to the next.
    virtual int lineHeight() const = 0;
};

}  // namespace minaris::platform
