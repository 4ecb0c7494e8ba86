#include "ui/convert/Startup.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace pelvarin {
namespace {

// The tests run from the build's bin folder, laid out as the package is: qt.conf sends Qt to the translations
// folder beside the program, so the Japanese texts come from the program's own files, not from a Qt
// installed elsewhere.
TEST(StandardDialogTranslationTest, QtsOwnButtonsSpeakJapaneseFromTheFolderBesideTheProgram)
{
    const QString translations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    EXPECT_EQ(translations, QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
    ASSERT_TRUE(installJapaneseTranslation(*qApp));

    QDialogButtonBox buttons(QDialogButtonBox::Yes | QDialogButtonBox::No | QDialogButtonBox::Cancel);
    EXPECT_TRUE(buttons.button(QDialogButtonBox::Yes)->text().startsWith(QStringLiteral("はい")))
        << buttons.button(QDialogButtonBox::Yes)->text().toStdString();
    EXPECT_TRUE(buttons.button(QDialogButtonBox::No)->text().startsWith(QStringLiteral("いいえ")))
        << buttons.button(QDialogButtonBox::No)->text().toStdString();
    EXPECT_TRUE(buttons.button(QDialogButtonBox::Cancel)->text().startsWith(QStringLiteral("キャンセル")))
        << buttons.button(QDialogButtonBox::Cancel)->text().toStdString();
}

} // namespace
} // namespace pelvarin
