#pragma once
// A text held by several owners without a copy each. The game's answer to the
// largest count is millions of bytes; the game keeps it and the label that
// shows it keeps the same bytes. A holder's bytes never change: a text that
// grows extends the shared bytes past the end that the others hold, or
// takes bytes of its own.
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
    SharedText() = default;
    // Takes the bytes over; a text passed by name is copied once, here.
    SharedText(Text text) : length_(text.size())
    {
        if (length_ != 0)
            grown_ = std::make_shared<Grown>(std::move(text));
    }
    // A text whose bytes the source makes when they are asked for.
    explicit SharedText(std::shared_ptr<const TextSource> source) : made_(std::make_shared<Made>())
    {
        made_->source = std::move(source);
    }
    SharedText& operator=(const char* bytes) { return *this = SharedText(Text(bytes)); }

    // The whole text. The reference holds while this text is unchanged and
    // no other holder of the same bytes appends to them.
    const Text& text() const
    {
        if (made_) {
            std::call_once(made_->once, [this] {
                made_->text.resize(made_->source->size());
                made_->source->copy(0, made_->text.size(), made_->text.data());
            });
            return made_->text;
        }
        if (!grown_)
            return emptyText();
        if (grown_->bytes.size() == length_)
            return grown_->bytes;
        // A start of bytes that another holder has made longer since.
        if (!start_ || start_->size() != length_)
            start_ = std::make_shared<const Text>(grown_->bytes, 0, length_);
        return *start_;
    }
    operator const Text&() const { return text(); }
    std::size_t size() const { return made_ ? made_->source->size() : length_; }
    bool empty() const { return size() == 0; }

    // The bytes from offset on, at most count of them, without the whole text
    // being made.
    Text part(std::size_t offset, std::size_t count) const
    {
        const std::size_t size = this->size();
        offset = std::min(offset, size);
        count = std::min(count, size - offset);
        if (!made_)
            return count == 0 ? Text() : grown_->bytes.substr(offset, count);
        Text bytes(count, '\0');
        made_->source->copy(offset, bytes.size(), bytes.data());
        return bytes;
    }
    // True when the bytes are made on demand: their owner asks for parts.
    bool madeOnDemand() const { return bool(made_); }

    // The bytes with more after them. Where this text ends where the bytes it
    // shares end, they are extended in place: the other holders see the start
    // they held, and a text that grows by a byte at a time (the order of
    // operations, on every move) costs the same per byte however long it is.
    // Where it ends before them, the bytes it would extend into are another
    // holder's; they are shared on when they are the same, and copied once
    // otherwise.
    SharedText& operator+=(std::string_view more)
    {
        if (more.empty())
            return *this;
        if (!made_ && grown_) {
            Text& bytes = grown_->bytes;
            if (bytes.size() == length_) {
                bytes.append(more);
                length_ += more.size();
                return *this;
            }
            if (std::string_view(bytes).substr(length_, more.size()) == more) {
                length_ += more.size();
                return *this;
            }
        }
        Text bytes = part(0, size());
        bytes.append(more);
        return *this = SharedText(std::move(bytes));
    }

    // This text's first length bytes, sharing its bytes where it holds them.
    SharedText start(std::size_t length) const
    {
        if (made_)
            return SharedText(part(0, length));
        SharedText held = *this;
        held.length_ = std::min(length, length_);
        held.start_.reset();
        if (held.length_ == 0)
            held.grown_.reset();
        return held;
    }
    // True when this text begins with the other: at once when both hold the
    // same bytes, by comparing them otherwise.
    bool startsWith(const SharedText& other) const
    {
        if (other.size() > size())
            return false;
        if (other.empty() || (!made_ && grown_ == other.grown_ && !other.made_))
            return true;
        return std::string_view(text()).substr(0, other.size()) == std::string_view(other.text());
    }

    friend bool operator==(const SharedText& a, std::string_view b) { return std::string_view(a.text()) == b; }
    friend bool operator==(const SharedText& a, const Text& b) { return a == std::string_view(b); }
    friend bool operator==(const SharedText& a, const char* b) { return a == std::string_view(b); }
    friend bool operator==(const SharedText& a, const SharedText& b) { return a.sameText(b); }
    bool sameText(const SharedText& other) const { return size() == other.size() && startsWith(other); }
    friend std::ostream& operator<<(std::ostream& out, const SharedText& text) { return out << text.text(); }

private:
    struct Grown {
        explicit Grown(Text text) : bytes(std::move(text)) { }
        Text bytes;  // only ever appended to
    };
    struct Made {
        std::shared_ptr<const TextSource> source;
        std::once_flag once;
        Text text;
    };

    static const Text& emptyText()
    {
        static const Text empty;
        return empty;
    }

    // Either bytes shared with other holders, of which this text is the
    // first length_, or bytes made on demand.
    std::shared_ptr<Grown> grown_;
    std::size_t length_ = 0;
    mutable std::shared_ptr<const Text> start_;  // the first length_ bytes, once asked for whole
    std::shared_ptr<Made> made_;
};

}  // namespace minaris
