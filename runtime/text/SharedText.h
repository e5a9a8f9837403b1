#pragma once
// A text held by several owners without a copy each. The game's answer to the
// largest count is millions of bytes; the game keeps it and the label that
// shows it keeps the same bytes. The bytes never change once made: a new text
// is a new SharedText.
#include <memory>
#include <ostream>
#include <string_view>

#include "runtime/text/Text.h"

namespace minaris {

class SharedText {
public:
    SharedText() : text_(emptyText()) { }
    // Takes the bytes over; a text passed by name is copied once, here.
    SharedText(Text text) : text_(std::make_shared<const Text>(std::move(text))) { }

    const Text& text() const { return *text_; }
    operator const Text&() const { return *text_; }
    std::size_t size() const { return text_->size(); }
    bool empty() const { return text_->empty(); }

    friend bool operator==(const SharedText& a, std::string_view b) { return std::string_view(*a.text_) == b; }
    friend std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << *text.text_; }

private:
    static const std::shared_ptr<const Text>& emptyText()
    {
        static const std::shared_ptr<const Text> empty = std::make_shared<const Text>();
        return empty;
    }

    std::shared_ptr<const Text> text_;
};

}  // namespace minaris
