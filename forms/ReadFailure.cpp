#include "forms/ReadFailure.h"

#include "runtime/text/Utf8Text.h"

namespace minaris::forms {

Text failureMessage(ReadFailure failure)
{
    switch (failure) {
    case ReadFailure::CannotOpenWindow: return textFromUtf8("ウィンドウをオープンできません");
    case ReadFailure::ResourceMissing: return textFromUtf8("リソースが見つかりません");
    case ReadFailure::OutOfMemory: return textFromUtf8("メモリが足りません");
    case ReadFailure::SystemError: return textFromUtf8("システムに異常があります");
    case ReadFailure::NoFormData: return textFromUtf8("フォームデータがありません");
    case ReadFailure::CannotMakePicture: return textFromUtf8("メタファイルが作成できません");
    }
    return textFromUtf8("ウィンドウをオープンできません");
}

}  // namespace minaris::forms
