#include "forms/ReadFailure.h"

#include "runtime/text/TranslatableText.h"
#include "runtime/text/Utf8Text.h"

namespace minaris::forms {

namespace {

// The runtime shows these by their context (formRecordContext).
TranslatableText failureText(ReadFailure failure)
{
    switch (failure) {
    case ReadFailure::CannotOpenWindow: return MINARIS_TR("FormRecord", "ウィンドウをオープンできません");
    case ReadFailure::ResourceMissing: return MINARIS_TR("FormRecord", "リソースが見つかりません");
    case ReadFailure::OutOfMemory: return MINARIS_TR("FormRecord", "メモリが足りません");
    case ReadFailure::SystemError: return MINARIS_TR("FormRecord", "システムに異常があります");
    case ReadFailure::NoFormData: return MINARIS_TR("FormRecord", "フォームデータがありません");
    case ReadFailure::CannotMakePicture: return MINARIS_TR("FormRecord", "メタファイルが作成できません");
    }
    return MINARIS_TR("FormRecord", "ウィンドウをオープンできません");
}

}  // namespace

Text failureMessage(ReadFailure failure) { return textFromUtf8(failureText(failure).source); }

}  // namespace minaris::forms
