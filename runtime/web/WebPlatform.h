#pragma once
// The runtime's platform on the page: the form's window as a <div>, the
// controls as DOM elements, the wait as the browser's turn (through Asyncify:
// the program's stack is put aside while the page handles its events), the
// clipboard through the browser's clipboard API, the beep through Web Audio,
// message boxes as a modal <dialog>.
#include "runtime/HandlerDirectory.h"
#include "runtime/MessageSink.h"
#include "runtime/platform/Platform.h"

namespace minaris {

// The one platform of the page.
Platform& webPlatform();

// The page's texts in the language asked for (runtime/web/text/).
Translations& webTranslations();

// The handlers that the module exports, found by their names in the
// instance's exports and put into its function table.
class ExportedHandlers final : public HandlerDirectory {
public:
    HandlerEntry find(std::string_view exportName) const override;
};

// Message boxes as the page's modal dialog, over the form.
class DialogMessages final : public MessageSink {
public:
    void showError(const Message& message, Form* over) override;
    void showInformation(const Message& message, Form* over) override;
};

}  // namespace minaris
