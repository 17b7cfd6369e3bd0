#include "app/forms/TavoForm.h"

#include <QMdiArea>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

TEST(TavoForm, IsAnEmptyFrameTitledTavo)
{
    QTemporaryDir folder;
    TTavoForm form{ProgramFolder(folder.path())};
    form.show();
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Tavo"));
    ASSERT_NE(form.mdiArea(), nullptr);
    EXPECT_EQ(form.centralWidget(), form.mdiArea());
    EXPECT_TRUE(form.mdiArea()->subWindowList().isEmpty());
}

} // namespace
