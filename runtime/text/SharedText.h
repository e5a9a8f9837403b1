#pragma once
// A text held by several owners without a copy each. The game's answer to the
// largest count is millions of bytes; the game keeps it and the label that
// shows it keeps the same bytes. The bytes never change once made: a new text
// is a new SharedText.
//
// A text may also be held in a form of its own (a TextSource) that makes its
// bytes only when they are asked for: the answer is millions of operations of
// three bits each. Its owners that need only a part of it (a label shows its
// start, a dump writes it a piece at a time) ask for that part; text() makes
// the whole text once, for those that need it whole.
#include <algorithm>
#include <memory>
#include <mutex>
#include <ostream>
#include <string_view>

#include "runtime/text/Text.h"

namespace minaris {

// Bytes made on demand.
class TextSource {
public:
    virtual ~TextSource() = default;
    virtual std::size_t size() const = 0;
    // Writes the bytes from offset on, count of them (both within the text).
    virtual void copy(std::size_t offset, std::size_t count, char* out) const = 0;
};

class SharedText {
public:
    SharedText() : text_(emptyText()) { }
    // Takes the bytes over; a text passed by name is copied once, here.
    SharedText(Text text) : text_(std::make_shared<const Text>(std::move(text))) { }
    // A text whose bytes the source makes when they are asked for.
    explicit SharedText(std::shared_ptr<const TextSource> source) : made_(std::make_shared<Made>())
    {
        made_->source = std::move(source);
    }

    const Text& text() const
    {
        if (text_)
            return *text_;
        std::call_once(made_->once, [this] {
            made_->text.resize(made_->source->size());
            made_->source->copy(0, made_->text.size(), made_->text.data());
        });
        return made_->text;
    }
    operator const Text&() const { return text(); }
    std::size_t size() const { return text_ ? text_->size() : made_->source->size(); }
    bool empty() const { return size() == 0; }

    // The bytes from offset on, at most count of them, without the whole text
    // being made.
    Text part(std::size_t offset, std::size_t count) const
    {
        if (text_)
            return text_->substr(std::min(offset, text_->size()), count);
        const std::size_t size = made_->source->size();
        offset = std::min(offset, size);
        Text bytes(std::min(count, size - offset), '\0');
        made_->source->copy(offset, bytes.size(), bytes.data());
        return bytes;
    }
    // True when the bytes are made on demand: their owner asks for parts.
    bool madeOnDemand() const { return !text_; }

    friend bool operator==(const SharedText& a, std::string_view b) { return std::string_view(a.text()) == b; }
    friend std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << text.text(); }

private:
    struct Made {
        std::shared_ptr<const TextSource> source;
        std::once_flag once;
        Text text;
    };

    static const std::shared_ptr<const Text>& emptyText()
    {
        static const std::shared_ptr<const Text> empty = std::make_shared<const Text>();
        return empty;
    }

    std::shared_ptr<const Text> text_;
    std::shared_ptr<Made> made_;  // when text_ is null
};

}  // namespace minaris
