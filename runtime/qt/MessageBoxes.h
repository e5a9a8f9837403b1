#pragma once
// The runtime's message boxes on the screen, as Qt's message boxes.
#include "runtime/MessageSink.h"

namespace minaris {

class MessageBoxes final : public MessageSink {
public:
    void showError(const Message& message, QWidget* over) override;
    void showInformation(const Message& message, QWidget* over) override;
};

}  // namespace minaris
