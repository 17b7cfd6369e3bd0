#include "richtext/forms/DocumentViewer.h"

#include "Fixtures.h"
#include "ScriptedPrompter.h"

#include <QApplication>
#include <QDialog>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

class DocumentViewerTest : public testing::Test {
protected:
    // Shows `path` and returns the text the viewer showed, read while it was open.
    QString shown(const QString& path)
    {
        QString text;
        bool readOnly = false;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            auto* view = dialog->findChild<QTextBrowser*>(QStringLiteral("DocumentView"));
            text = view->toPlainText();
            readOnly = view->isReadOnly();
            dialog->reject();
        });
        DocumentViewer::show(path, QStringLiteral("Not found:"), prompter, nullptr);
        EXPECT_TRUE(text.isEmpty() || readOnly);
        return text;
    }

    QTemporaryDir folder;
    ScriptedPrompter prompter;
};

TEST_F(DocumentViewerTest, ShowsADocumentReadOnly)
{
    const QString path = folder.filePath(QStringLiteral("Knowledge/Atoms.rtf"));
    Fixtures::writeFile(path, "{\\rtf1\\ansi Atoms are small.}");
    EXPECT_EQ(shown(path), QStringLiteral("Atoms are small."));
    EXPECT_TRUE(prompter.prompts().isEmpty());
}

TEST_F(DocumentViewerTest, ReportsAMissingFileWithItsPath)
{
    const QString path = folder.filePath(QStringLiteral("Knowledge/Gone.rtf"));
    DocumentViewer::show(path, QStringLiteral("Not found:"), prompter, nullptr);
    EXPECT_EQ(prompter.messageTexts(), QStringList{QStringLiteral("Not found:\r\n") + path});
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
