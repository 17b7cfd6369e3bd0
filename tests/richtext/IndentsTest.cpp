/*
 * Checks the conversions between the three forms of paragraph indents: RTF twips, Qt pixels and
 * the editor's values in points. Each case must convert from RTF and from the editor to the same
 * Qt values and back again, with twips rounded to the nearest whole number, and Indents::set
 * writes only the indents a block format has or needs.
 */
#include "richtext/Indents.h"

#include <gtest/gtest.h>

namespace {

struct IndentCase {
    const char* name;
    RtfIndents rtf;
    QtIndents qt;
    EditorIndents editor;
};

void expectQt(const QtIndents& actual, const QtIndents& expected)
{
    EXPECT_DOUBLE_EQ(actual.leftMargin, expected.leftMargin);
    EXPECT_DOUBLE_EQ(actual.textIndent, expected.textIndent);
    EXPECT_DOUBLE_EQ(actual.rightMargin, expected.rightMargin);
}

} // namespace

TEST(Indents, EachConversionMatchesTheTable)
{
    // 1 inch = 1440 twips = 96 pixels = 72 points.
    const IndentCase cases[] = {
        {"none", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {"hanging", {1440, -720, 360}, {96, -48, 24}, {36, 36, 18}},
        {"first line in", {720, 360, 0}, {48, 24, 0}, {54, -18, 0}},
        {"first line only", {0, 720, 0}, {0, 48, 0}, {36, -36, 0}},
        {"marker at 40 pixels", {600, 0, 0}, {40, 0, 0}, {30, 0, 0}},
        {"printout question", {760, -760, 0}, {760 / 15.0, -760 / 15.0, 0}, {0, 38, 0}},
    };
    for (const IndentCase& c : cases) {
        SCOPED_TRACE(c.name);
        expectQt(Indents::toQt(c.rtf), c.qt);
        const RtfIndents toRtf = Indents::toRtf(c.qt);
        EXPECT_EQ(toRtf.left, c.rtf.left);
        EXPECT_EQ(toRtf.first, c.rtf.first);
        EXPECT_EQ(toRtf.right, c.rtf.right);
        expectQt(Indents::toQt(c.editor), c.qt);
        const EditorIndents toEditor = Indents::toEditor(c.qt);
        EXPECT_DOUBLE_EQ(toEditor.firstIndent, c.editor.firstIndent);
        EXPECT_DOUBLE_EQ(toEditor.leftIndent, c.editor.leftIndent);
        EXPECT_DOUBLE_EQ(toEditor.rightIndent, c.editor.rightIndent);
    }
}

TEST(Indents, TwipsAreRoundedToTheNearest)
{
    // 0.7 px is 10.5 twips and rounds to 11, -10.5 rounds to -11, and 0.1 px is 1.5 twips and
    // rounds to 2.
    EXPECT_EQ(Indents::toRtf(QtIndents{0.7, -0.7, 0.1}).left, 11);
    EXPECT_EQ(Indents::toRtf(QtIndents{0.7, -0.7, 0.1}).first, -11);
    EXPECT_EQ(Indents::toRtf(QtIndents{0.7, -0.7, 0.1}).right, 2);
}

// A zero indent the format never had is not added, but one that was set is reset to 0.
TEST(Indents, BlockFormatKeepsOnlyIndentsItHas)
{
    QTextBlockFormat format;
    Indents::set(format, QtIndents{0, -12, 0});
    EXPECT_FALSE(format.hasProperty(QTextFormat::BlockLeftMargin));
    EXPECT_EQ(format.textIndent(), -12.0);
    Indents::set(format, QtIndents{5, 0, 0});
    EXPECT_EQ(format.textIndent(), 0.0) << "an indent that was set is set back to 0";
    EXPECT_EQ(Indents::of(format).leftMargin, 5.0);
}
