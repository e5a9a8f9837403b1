#pragma once
// Where the runtime's message boxes go: to the screen (the platform's boxes,
// runtime/qt/MessageBoxes.h on Qt), or, under the script driver, into a record
// that is dismissed at once.
#include <string>
#include <vector>

namespace minaris {

class Form;

// As the player reads it, in UTF-8: translated already.
struct Message {
    std::string caption;
    std::string text;
};

class MessageSink {
public:
    virtual ~MessageSink() = default;
    // An error message box, over the window of the form it concerns when
    // there is one (a box is a transient child of its window, so that the
    // window manager or the compositor shows it over that window and with
    // it); returns when it has been dismissed.
    virtual void showError(const Message& message, Form* over) = 0;
    // A message box that tells the player something, over the window that
    // asked for it; returns when it has been dismissed.
    virtual void showInformation(const Message& message, Form* over) = 0;
};

class RecordedMessages final : public MessageSink {
public:
    void showError(const Message& message, Form*) override { messages_.push_back(message); }
    void showInformation(const Message& message, Form*) override { messages_.push_back(message); }
    const std::vector<Message>& messages() const { return messages_; }

private:
    std::vector<Message> messages_;
};

// "MINARIS.EXE": the program's name as message boxes are captioned.
inline std::string programCaption() { return "MINARIS.EXE"; }

}  // namespace minaris
