// The window on panels of any resolution: the form is laid out at the
// desktop's logical resolution, so the picture is the same whatever the
// panel's resolution.
#include <gtest/gtest.h>

#include <QImage>

#include "tests/support/Displays.h"
#include "tests/support/XServer.h"

namespace minaris::test {
namespace {

// On a panel of 157 or 25 dots to the inch the window is the window of a
// 96-dpi display, pixel for pixel. Xvfb's -dpi reaches Qt only with RandR
// off (with it on, Xvfb tells Qt 96 dpi whatever it was asked), so each run
// shows first that Qt saw the resolution asked for.
TEST(PanelResolution, TheWindowIsTheSameOnAPanelOfAnyResolution)
{
    XServer usual(QStringLiteral("1600x1200x24"));
    ASSERT_FALSE(usual.display().isEmpty()) << "Xvfb did not start (tools/setup.sh installs it)";
    const Shot reference = shotIn(onX(usual));
    ASSERT_EQ(reference.picture.size(), QSize(640, 468));
    EXPECT_NEAR(reported(reference, "physicalDpi"), 96, 1);
    for (const int dpi : {157, 25}) {
        SCOPED_TRACE(dpi);
        XServer panel(
            QStringLiteral("1600x1200x24"),
            {QStringLiteral("-dpi"), QString::number(dpi), QStringLiteral("-extension"), QStringLiteral("RANDR")});
        ASSERT_FALSE(panel.display().isEmpty());
        const Shot shot = shotIn(onX(panel));
        EXPECT_NEAR(reported(shot, "physicalDpi"), dpi, 1) << "the resolution asked of Xvfb did not reach Qt";
        EXPECT_EQ(reported(shot, "devicePixelRatio"), 1);
        ASSERT_EQ(shot.picture.size(), reference.picture.size());
        EXPECT_EQ(clearlyDifferentPixels(shot.picture, reference.picture), 0);
        EXPECT_TRUE(shot.picture == reference.picture) << "not the same picture";
    }
}

}  // namespace
}  // namespace minaris::test
