#include "runtime/SystemMenuItems.h"

#include "runtime/text/ShownText.h"
#include "runtime/text/TranslatableText.h"

namespace minaris {

namespace {

SystemMenuItem command(const QString& text, SystemCommand command, bool enabled = true)
{
    return {SystemMenuItem::Kind::Command, text, enabled, command, {}};
}

SystemMenuItem separator() { return {SystemMenuItem::Kind::Separator, {}, true, SystemCommand::Close, {}}; }

}  // namespace

std::vector<SystemMenuItem> systemMenuItems(bool copyMenu, int scaleMode, Qt::WindowStates state)
{
    const bool normal = !(state & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen));
    const bool maximized = state.testFlag(Qt::WindowMaximized);
    std::vector<SystemMenuItem> items{
        command(shownText(MINARIS_TR("SystemMenu", "元のサイズに戻す(&R)")), SystemCommand::Restore, !normal),
        command(shownText(MINARIS_TR("SystemMenu", "移動(&M)")), SystemCommand::Move),
        command(shownText(MINARIS_TR("SystemMenu", "サイズ変更(&S)")), SystemCommand::Size),
        command(shownText(MINARIS_TR("SystemMenu", "最小化(&N)")), SystemCommand::Minimize),
        command(shownText(MINARIS_TR("SystemMenu", "最大化(&X)")), SystemCommand::Maximize, !maximized),
        separator(),
        command(shownText(MINARIS_TR("SystemMenu", "閉じる(&C)")), SystemCommand::Close),
    };
    if (!copyMenu)
        return items;
    items.push_back(separator());
    const QString copy = shownText(MINARIS_TR("SystemMenu", "コピー(&Y)"));
    if (scaleMode == 0) {
        // A text screen has characters worth copying on their own.
        items.push_back(
            {SystemMenuItem::Kind::Submenu,
             copy,
             true,
             SystemCommand::Close,
             {command(shownText(MINARIS_TR("SystemMenu", "テキスト(&T)")), SystemCommand::CopyText),
              command(shownText(MINARIS_TR("SystemMenu", "テキスト/グラフィック(&M)")), SystemCommand::CopyPicture)}});
    } else {
        items.push_back(command(copy, SystemCommand::CopyPicture));
    }
    return items;
}

}  // namespace minaris
