/*
 * Checks that ForOuterSize turns an outer window size into the places of the question panel,
 * answer displays, HTML views, zoom tops, answer buttons, typed answer and OK button. It also
 * checks that QuestionPanelHeight enlarges or restores the question panel. At the design size
 * nothing shifts. Extra width widens the panel, the displays and the views. Extra height is shared
 * out in steps of a fifth of it, h, with each answer lower down moving by a larger multiple of h.
 */
#include "lesson/TestWindowGeometry.h"

#include <gtest/gtest.h>

namespace {

using namespace TestWindowGeometry;

TEST(TestWindowGeometry, DesignSizeGivesTheDesignPlaces)
{
    // At the design size h is 0 and every place is the fixed one. Each HTML view sits 2 pixels
    // right of and 3 below its display, and is 6 pixels smaller both ways.
    const Layout layout = ForOuterSize(DesignOuterSize);
    EXPECT_EQ(layout.h, 0);
    EXPECT_EQ(layout.questionPanel, QRect(7, 108, 650, 73));
    const std::array<QRect, 4> displays{QRect(68, 190, 576, 55), QRect(68, 249, 576, 55),
                                        QRect(68, 307, 576, 55), QRect(68, 365, 576, 55)};
    const std::array<QRect, 4> views{QRect(70, 193, 570, 49), QRect(70, 252, 570, 49),
                                     QRect(70, 310, 570, 49), QRect(70, 368, 570, 49)};
    const std::array<QRect, 4> buttons{QRect(7, 203, 50, 30), QRect(7, 261, 50, 30),
                                       QRect(7, 319, 50, 30), QRect(7, 377, 50, 30)};
    EXPECT_EQ(layout.answerDisplays, displays);
    EXPECT_EQ(layout.answerHtmlViews, views);
    EXPECT_EQ(layout.answerButtons, buttons);
    EXPECT_EQ(layout.answerZoomTops, (std::array<int, 4>{190, 249, 307, 365}));
    EXPECT_EQ(layout.typedAnswerTop, 234);
    EXPECT_EQ(layout.okButtonTop, 299);
}

// The rows fit h = trunc((height - 540) / 5): 640 gives 20 and 500 gives -8. The panel and the
// displays grow by h. The answer displays move down by h, 2h, 3h and 4h, and the buttons by
// trunc(1.5h), trunc(2.5h), trunc(3.5h) and trunc(4.5h). With h = 20 the first button goes from
// 203 to 233; with h = -7 it goes from 203 to 193.
TEST(TestWindowGeometry, ExtraHeightIsSharedInFifthsTruncatedTowardZero)
{
    const struct {
        int height;
        int h;
        int panelHeight;
        std::array<int, 4> displayTops;
        int displayHeight;
        std::array<int, 4> buttonTops;
        int typedAnswerTop;
        int okTop;
    } cases[] = {
        {640, 20, 93, {210, 289, 367, 445}, 75, {233, 311, 389, 467}, 254, 319},
        {500, -8, 65, {182, 233, 283, 333}, 47, {191, 241, 291, 341}, 226, 291},
        // trunc(1.5 * -7) is -10, not -11.
        {505, -7, 66, {183, 235, 286, 337}, 48, {193, 244, 295, 346}, 227, 292},
        // Less than a fifth of five pixels either way changes nothing.
        {544, 0, 73, {190, 249, 307, 365}, 55, {203, 261, 319, 377}, 234, 299},
        {536, 0, 73, {190, 249, 307, 365}, 55, {203, 261, 319, 377}, 234, 299},
        {545, 1, 74, {191, 251, 310, 369}, 56, {204, 263, 322, 381}, 235, 300},
    };
    for (const auto& c : cases) {
        // Width 675 is the design width, so only the height changes across these cases.
        const Layout layout = ForOuterSize(QSize(675, c.height));
        EXPECT_EQ(layout.h, c.h) << c.height;
        EXPECT_EQ(layout.questionPanel.height(), c.panelHeight) << c.height;
        EXPECT_EQ(layout.questionPanel.top(), 108) << c.height;
        for (int answer = 0; answer < 4; ++answer) {
            EXPECT_EQ(layout.answerDisplays[answer].top(), c.displayTops[answer]) << c.height;
            EXPECT_EQ(layout.answerDisplays[answer].height(), c.displayHeight) << c.height;
            EXPECT_EQ(layout.answerHtmlViews[answer].top(), c.displayTops[answer] + 3) << c.height;
            EXPECT_EQ(layout.answerHtmlViews[answer].height(), c.displayHeight - 6) << c.height;
            EXPECT_EQ(layout.answerZoomTops[answer], c.displayTops[answer]) << c.height;
            EXPECT_EQ(layout.answerButtons[answer].top(), c.buttonTops[answer]) << c.height;
            EXPECT_EQ(layout.answerButtons[answer].size(), QSize(50, 30)) << c.height;
        }
        EXPECT_EQ(layout.typedAnswerTop, c.typedAnswerTop) << c.height;
        EXPECT_EQ(layout.okButtonTop, c.okTop) << c.height;
    }
}

TEST(TestWindowGeometry, ExtraWidthGoesToPanelDisplaysAndViews)
{
    // 325 extra pixels of width are added to the panel (650 to 975), the displays (576 to 901) and
    // the views (570 to 895), while the buttons stay at x 7.
    const Layout layout = ForOuterSize(QSize(1000, 540));
    EXPECT_EQ(layout.questionPanel.width(), 975);
    for (int answer = 0; answer < 4; ++answer) {
        EXPECT_EQ(layout.answerDisplays[answer].width(), 901);
        EXPECT_EQ(layout.answerHtmlViews[answer].width(), 895);
        EXPECT_EQ(layout.answerButtons[answer].left(), 7);
    }
}

TEST(TestWindowGeometry, EnlargeToggle)
{
    // The numbers fit: enlarging multiplies by 5 (73 to 365), and restoring divides by 5,
    // truncating (93 to 18).
    EXPECT_EQ(QuestionPanelHeight(73, true), 365);
    EXPECT_EQ(QuestionPanelHeight(365, false), 73);
    EXPECT_EQ(QuestionPanelHeight(93, false), 18);
}

} // namespace
