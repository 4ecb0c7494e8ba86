// The three readers of files in the data file's layout (the data file at start-up, the import, the
// converter) share one front half, so each kind of file gives all three the same outcome and the same
// reason. The table runs as an unprivileged user when the tests run as root, so that the unreadable
// row means what it says.
#include "tests/support/ChildProcess.h"

#include "cli/ConvertCommand.h"
#include "core/files/RegularFile.h"
#include "core/format/CommonFunction.h"
#include "core/format/ImportFile.h"
#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>

#include <cerrno>
#include <cstring>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace pelvarin;
using namespace pelvarin::test;

namespace {

const QByteArray GoodFile(" 1 \r\n\r\n圧力,2,kPa,Pa\r\n1,1000\r\n0.001,1\r\n");

enum class Expect { Missing, Unreadable, Empty, Good };

struct FrontCase
{
    const char* file;
    Expect outcome;
    QString reason; // the reason each reader gives (Unreadable, Missing)
};

bool makeSocket(const QString& path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    if (fd < 0 || name.size() >= qsizetype(sizeof address.sun_path))
        return false;
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// What each reader made of path, one line per reader.
std::string outcomes(const QString& path)
{
    QString text;
    GroupTable table;
    const LoadResult load = UnitDataLoad(table, path, {});
    text += QStringLiteral("load %1 %2\n").arg(int(load.status)).arg(load.reason);

    ImportReader import;
    const ImportRead::Status status = import.open(path, {});
    text += QStringLiteral("import %1 %2\n").arg(int(status)).arg(import.reason());

    const cli::CommandOutput convert =
        cli::runConvertCommand({QStringLiteral("--data"), path, QStringLiteral("--list")}, QString());
    text += QStringLiteral("convert %1 %2").arg(convert.exitCode).arg(convert.err);
    return text.toStdString();
}

std::string expected(const QString& path, const FrontCase& c)
{
    const QString readError = QStringLiteral("読み込みエラーが発生しました: ") + path;
    switch (c.outcome) {
    case Expect::Missing:
        return QStringLiteral("load %1 \nimport %2 %3\nconvert 1 %4 (%3)\n")
            .arg(int(LoadResult::Missing))
            .arg(int(ImportRead::Unreadable))
            .arg(c.reason, readError)
            .toStdString();
    case Expect::Unreadable:
        return QStringLiteral("load %1 %3\nimport %2 %3\nconvert 1 %4 (%3)\n")
            .arg(int(LoadResult::Unreadable))
            .arg(int(ImportRead::Unreadable))
            .arg(c.reason, readError)
            .toStdString();
    case Expect::Empty: // no line at all: a bad data file (line 1), an import that ends without a word
        return QStringLiteral("load %1 \nimport %2 \nconvert 1 %3 (1 行目)\n")
            .arg(int(LoadResult::Bad))
            .arg(int(ImportRead::Silent))
            .arg(readError)
            .toStdString();
    case Expect::Good:
        return QStringLiteral("load %1 \nimport %2 \nconvert 0 ")
            .arg(int(LoadResult::Loaded))
            .arg(int(ImportRead::Read))
            .toStdString();
    }
    return {};
}

class ReaderFrontTest : public TempDirTest
{
};

} // namespace

TEST_F(ReaderFrontTest, EveryKindOfFileGivesTheThreeReadersTheSameOutcomeAndReason)
{
    // The system's reasons in the catalogue's words.
    const QString notRegular = QStringLiteral("通常のファイルではありません");
    const FrontCase cases[] = {
        {"missing.dat", Expect::Missing, QStringLiteral("そのようなファイルやディレクトリはありません")},
        {"folder", Expect::Unreadable, notRegular},
        {"fifo", Expect::Unreadable, notRegular},
        {"device", Expect::Unreadable, notRegular}, // a link to /dev/null: the kind of what it leads to
        {"socket", Expect::Unreadable, notRegular},
        {"unreadable.dat", Expect::Unreadable, QStringLiteral("アクセスが拒否されました")},
        {"empty.dat", Expect::Empty, {}},
        {"good.dat", Expect::Good, {}},
    };
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder")));
    ASSERT_EQ(::mkfifo(QFile::encodeName(path(QStringLiteral("fifo"))).constData(), 0644), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/null"), path(QStringLiteral("device"))));
    ASSERT_TRUE(makeSocket(path(QStringLiteral("socket"))));
    writeBytes(path(QStringLiteral("unreadable.dat")), GoodFile);
    ASSERT_TRUE(QFile::setPermissions(path(QStringLiteral("unreadable.dat")), QFileDevice::WriteOwner));
    writeBytes(path(QStringLiteral("empty.dat")), {});
    writeBytes(path(QStringLiteral("good.dat")), GoodFile);
    // The unprivileged user must reach the files.
    ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                      QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                      QFileDevice::ExeOther));

    for (const FrontCase& c : cases) {
        const QString file = path(QString::fromLatin1(c.file));
        const ChildOutcome child =
            runInChild([&file] { return outcomes(file); }, [] { return !runningAsRoot() || becomeUnprivileged(); });
        ASSERT_TRUE(child.exited) << c.file << " ended by signal " << child.signal << " (a read that hung or crashed)";
        ASSERT_EQ(child.exitCode, 0) << c.file;
        EXPECT_EQ(child.output, expected(file, c)) << c.file;
    }
}
