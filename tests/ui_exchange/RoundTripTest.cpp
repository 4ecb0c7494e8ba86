#include "ExchangeFixture.h"

#include "core/files/DataFileLocation.h"
#include "core/format/CommonFunction.h"
#include "ui/exchange/Import.h"
#include "ui/exchange/frmExport.h"

#include <QCheckBox>
#include <QPushButton>

namespace pelvarin::test {
namespace {

class RoundTripTest : public ExchangeTest
{
};

// Every group exported, imported into a fresh table and saved gives the data file back byte for byte.
TEST_F(RoundTripTest, ExportImportSaveGivesTheDataFileBack)
{
    const QByteArray data = bundledDataFile();
    ASSERT_FALSE(data.isEmpty());
    ASSERT_TRUE(readDataBytes(data, table, {}).ok());
    const int n = table.UnitGroupNumber();

    frmExport dialog(table, prompter);
    dialog.findChild<QPushButton*>("cmdAllSelected")->click();
    prompter.chooseSaveFile(path("all.dat"));
    dialog.findChild<QPushButton*>("cmdExport")->click();
    ASSERT_EQ(dialog.result(), QDialog::Accepted);
    // With every group ticked the export is the data file itself.
    EXPECT_EQ(readBytes(path("all.dat")), data);

    GroupTable fresh;
    RecordingEditor freshEditor(fresh, 0);
    prompter.clear();
    prompter.chooseOpenFile(path("all.dat"));
    prompter.answerYes(n);
    ImportGroups(fresh, prompter, freshEditor);
    ASSERT_EQ(fresh.UnitGroupNumber(), n);
    // Offered in table order.
    for (int k = 1; k <= n; ++k)
        EXPECT_TRUE(prompter.messages()[k - 1].contains(QStringLiteral(" : ") + table.UnitGroup(k).GroupName.stored() +
                                                        QStringLiteral("  ")))
            << k;
    EXPECT_EQ(freshEditor.calls, QStringList({"RefillGroupList(-1)"}));

    const SaveResult saved = UnitDataSave(fresh, path("Pelvarin.dat"));
    ASSERT_TRUE(saved.ok) << saved.reason.toStdString();
    EXPECT_EQ(readBytes(path("Pelvarin.dat")), data);
}

} // namespace
} // namespace pelvarin::test
