#pragma once

#include <QRect>
#include <QSize>

#include <array>

// Where the test window's question and answer controls lie for the window's outer size. The
// design is a client area of 667 by 513 pixels (outer 675 by 540); a taller window gives each of
// the question panel and the four answer displays a fifth of the extra height, and a wider one
// widens them by all of it. Positions are in the client area, below the window's frame.
namespace TestWindowGeometry {

inline constexpr QSize DesignOuterSize(675, 540);

struct Layout {
    int h = 0;           // the share of the extra height: (H - 540) div 5, toward zero
    QRect questionPanel; // Panel2; the enlarge toggle makes it five times as high
    std::array<QRect, 4> answerDisplays;  // Memo1 to Memo4
    std::array<QRect, 4> answerHtmlViews; // WebBrowser2 to WebBrowser5
    std::array<QRect, 4> answerButtons;   // BitBtn1 to BitBtn4
    // SpeedButton12 to SpeedButton15; their left edge follows the window's right edge.
    std::array<int, 4> answerZoomTops{};
    int typedAnswerTop = 0; // AntwortEdit and LoesungButton
    int okButtonTop = 0;    // OKButton
};

Layout ForOuterSize(QSize outer);

// The question panel's height for the enlarge toggle.
int QuestionPanelHeight(int height, bool enlarged);

} // namespace TestWindowGeometry
