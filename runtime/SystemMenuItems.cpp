#include "runtime/SystemMenuItems.h"

namespace minaris {

namespace {

SystemMenuItem command(const TranslatableText& text, SystemCommand command, bool enabled = true)
{
    return {SystemMenuItem::Kind::Command, text, enabled, command, {}};
}

SystemMenuItem separator()
{
    return {SystemMenuItem::Kind::Separator, {nullptr, nullptr}, true, SystemCommand::Close, {}};
}

}  // namespace

std::vector<SystemMenuItem> systemMenuItems(bool copyMenu, int scaleMode, WindowState state)
{
    const bool normal = !(state.minimized || state.maximized || state.fullScreen);
    const bool maximized = state.maximized;
    std::vector<SystemMenuItem> items{
        command(MINARIS_TR("SystemMenu", "元のサイズに戻す(&R)"), SystemCommand::Restore, !normal),
        command(MINARIS_TR("SystemMenu", "移動(&M)"), SystemCommand::Move),
        command(MINARIS_TR("SystemMenu", "サイズ変更(&S)"), SystemCommand::Size),
        command(MINARIS_TR("SystemMenu", "最小化(&N)"), SystemCommand::Minimize),
        command(MINARIS_TR("SystemMenu", "最大化(&X)"), SystemCommand::Maximize, !maximized),
        separator(),
        command(MINARIS_TR("SystemMenu", "閉じる(&C)"), SystemCommand::Close),
    };
    if (!copyMenu)
        return items;
    items.push_back(separator());
    const TranslatableText copy = MINARIS_TR("SystemMenu", "コピー(&Y)");
    if (scaleMode == 0) {
        // A text screen has characters worth copying on their own.
        items.push_back({SystemMenuItem::Kind::Submenu,
                         copy,
                         true,
                         SystemCommand::Close,
                         {command(MINARIS_TR("SystemMenu", "テキスト(&T)"), SystemCommand::CopyText),
                          command(MINARIS_TR("SystemMenu", "テキスト/グラフィック(&M)"), SystemCommand::CopyPicture)}});
    } else {
        items.push_back(command(copy, SystemCommand::CopyPicture));
    }
    return items;
}

}  // namespace minaris
