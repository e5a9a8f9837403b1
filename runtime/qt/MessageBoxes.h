#pragma once
// The runtime's message boxes on the screen, as Qt's message boxes.
#include "runtime/MessageSink.h"

namespace minaris {

class MessageBoxes final : public MessageSink {
public:
    void showError(const Message& message, Form* over) override;
    void showInformation(const Message& message, Form* over) override;
};

}  // namespace minaris
