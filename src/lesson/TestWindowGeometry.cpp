/*
 * h is a fifth of the outer height above the design's 540, and each control is pushed down by h
 * for every grown part above it. Widths follow the outer width minus fixed margins.
 */
#include "lesson/TestWindowGeometry.h"

namespace TestWindowGeometry {

namespace {

constexpr int QuestionPanelLeft = 7;
constexpr int QuestionPanelTop = 108;
constexpr int DisplayLeft = 68;
constexpr int HtmlViewLeft = 70;
constexpr int ButtonLeft = 7;
constexpr QSize ButtonSize(50, 30);
constexpr std::array<int, 4> DisplayTops{190, 249, 307, 365};
constexpr std::array<int, 4> HtmlViewTops{193, 252, 310, 368};
constexpr std::array<int, 4> ButtonTops{203, 261, 319, 377};

} // namespace

Layout ForOuterSize(QSize outer)
{
    Layout layout;
    // Division truncates toward zero, so a shorter window gives a negative share: an outer height
    // of 530 gives h = -2.
    const int h = (outer.height() - DesignOuterSize.height()) / 5;
    const int W = outer.width();
    layout.h = h;
    layout.questionPanel = QRect(QuestionPanelLeft, QuestionPanelTop, W - 25, h + 73);
    for (int answer = 0; answer < 4; ++answer) {
        // Answer A lies below the grown question panel, so it is moved by one h; D is moved by
        // four. With h = 10, answer 0 gets display top 200 and button top 30/2 + 203 = 218.
        const int steps = answer + 1;
        layout.answerDisplays[answer] =
            QRect(DisplayLeft, steps * h + DisplayTops[answer], W - 99, h + 55);
        layout.answerHtmlViews[answer] =
            QRect(HtmlViewLeft, steps * h + HtmlViewTops[answer], W - 105, h + 49);
        // The buttons sit at the middle of their grown displays: trunc((steps + 0.5) * h).
        layout.answerButtons[answer] =
            QRect(QPoint(ButtonLeft, (2 * steps + 1) * h / 2 + ButtonTops[answer]), ButtonSize);
        layout.answerZoomTops[answer] = steps * h + DisplayTops[answer];
    }
    layout.typedAnswerTop = h + 234;
    layout.okButtonTop = h + 299;
    return layout;
}

int QuestionPanelHeight(int height, bool enlarged)
{
    // Enlarging multiplies by five and the reverse divides by five, so 80 becomes 400 and then 80
    // again.
    return enlarged ? height * 5 : height / 5;
}

} // namespace TestWindowGeometry
