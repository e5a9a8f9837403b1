#pragma once
// A forms runtime of its own for each test: a fixed clock, recorded messages
// and a handler table that the test fills before the record is read (the
// reader binds event names as it goes). Handlers are plain functions, so the
// ones here note their number in a log that each test starts empty.
#include <gtest/gtest.h>

#include <QWidget>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

#include "forms/FormReader.h"
#include "runtime/Clock.h"
#include "runtime/FormsRuntime.h"
#include "runtime/HandlerDirectory.h"
#include "runtime/MessageSink.h"
#include "runtime/Resources.h"
#include "runtime/qt/QtPlatform.h"
#include "runtime/qt/Widgets.h"

namespace minaris::test {

inline std::vector<int>& handlerLog()
{
    static std::vector<int> log;
    return log;
}

template <int N>
void loggingHandler()
{
    handlerLog().push_back(N);
}

inline std::span<const std::uint8_t> mainFormRecord()
{
    const Resource* resource = findResource("RCDATA", "MAINFORM");
    if (!resource)
        return {};
    return {resource->data, resource->size};
}

class RuntimeFixture : public ::testing::Test {
protected:
    void SetUp() override { handlerLog().clear(); }

    void TearDown() override
    {
        runtime_.reset();
        handlerLog().clear();
    }

    // A fresh runtime with the handlers added so far, the record read into it.
    forms::ReadResult load(std::span<const std::uint8_t> record)
    {
        runtime_.reset();
        runtime_ = std::make_unique<FormsRuntime>(qtPlatform(), clock, messages, handlers);
        return forms::readFormDescription(record, *runtime_);
    }

    // The embedded main form, read without a fault (the test stops otherwise).
    Form& loadMainForm()
    {
        const forms::ReadResult result = load(mainFormRecord());
        EXPECT_FALSE(result.failure.has_value());
        Form* form = runtime().mainForm();
        if (!form)
            throw std::runtime_error("the main form was not built");
        return *form;
    }

    FormsRuntime& runtime() { return *runtime_; }
    Form& form() { return *runtime_->mainForm(); }

    QWidget* widget(std::string_view controlName)
    {
        Control* control = form().controls().find(controlName);
        if (!control)
            throw std::runtime_error("no control " + std::string(controlName));
        return widgetOf(*control);
    }

    Clock clock{"12:34:56"};
    RecordedMessages messages;
    HandlerTable handlers;

private:
    std::unique_ptr<FormsRuntime> runtime_;
};

}  // namespace minaris::test
