#pragma once
// The runtime's message boxes on Windows: MessageBoxW over the form's window,
// captioned as the runtime captions them ("MINARIS.EXE").
#include "runtime/MessageSink.h"

namespace minaris::win32 {

class MessageBoxes final : public MessageSink {
public:
    void showError(const Message& message, Form* over) override;
    void showInformation(const Message& message, Form* over) override;
};

}  // namespace minaris::win32
