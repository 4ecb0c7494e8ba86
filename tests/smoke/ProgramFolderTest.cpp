#include "tests/support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace pelvarin::test {
namespace {

namespace fs = std::filesystem;

// What a program run in a folder named by raw bytes did.
struct RawRun
{
    bool ended = false; // by itself, within the time given
    int exitCode = -1;
    std::string out;
    std::string err;
};

std::string readAllFrom(int fd)
{
    std::string text;
    char buffer[4096];
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        text.append(buffer, std::size_t(n));
    return text;
}

// Runs program (a path of raw bytes) with args in workDir; a program still running after seconds is killed.
// QProcess cannot start it: it takes the path as a QString, which holds no such name.
RawRun runRaw(const std::string& program, const std::vector<std::string>& args, const std::string& workDir,
              double seconds)
{
    int outPipe[2];
    int errPipe[2];
    if (::pipe(outPipe) != 0 || ::pipe(errPipe) != 0)
        return {};
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(outPipe[1], 1);
        ::dup2(errPipe[1], 2);
        ::close(outPipe[0]);
        ::close(errPipe[0]);
        if (::chdir(workDir.c_str()) != 0)
            ::_exit(98);
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        ::setenv("QT_LOGGING_RULES", "qt.widgets.painting=true", 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(97);
    }
    ::close(outPipe[1]);
    ::close(errPipe[1]);
    ::fcntl(outPipe[0], F_SETFL, O_NONBLOCK);
    ::fcntl(errPipe[0], F_SETFL, O_NONBLOCK);

    RawRun run;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(int(seconds * 1000));
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd fds[2] = {{outPipe[0], POLLIN, 0}, {errPipe[0], POLLIN, 0}};
        ::poll(fds, 2, 50);
        run.out += readAllFrom(outPipe[0]);
        run.err += readAllFrom(errPipe[0]);
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            run.ended = true;
            break;
        }
    }
    if (!run.ended) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    }
    run.out += readAllFrom(outPipe[0]);
    run.err += readAllFrom(errPipe[0]);
    ::close(outPipe[0]);
    ::close(errPipe[0]);
    if (run.ended && WIFEXITED(status))
        run.exitCode = WEXITSTATUS(status);
    return run;
}

// Every file below folder with its bytes, so that a test can tell that nothing was read into being or written.
std::vector<std::pair<std::string, std::string>> snapshot(const fs::path& folder)
{
    std::vector<std::pair<std::string, std::string>> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        std::string bytes;
        if (entry.is_regular_file()) {
            // Raw names do not survive QFile; read them through the C library.
            if (std::FILE* f = std::fopen(entry.path().c_str(), "rb")) {
                char buffer[4096];
                for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;)
                    bytes.append(buffer, n);
                std::fclose(f);
            }
        }
        files.emplace_back(entry.path().string(), bytes);
    }
    std::sort(files.begin(), files.end());
    return files;
}

struct FolderName
{
    const char* what;
    const char* bytes; // not valid UTF-8
    const char* shown; // as the message names it
};

const FolderName FolderNames[] = {
    {"Latin-1 café", "caf\xE9", "caf\xEF\xBF\xBD"},
    {"Shift_JIS プログラム, unpacked from a Windows zip", "\x83\x76\x83\x8D\x83\x4F\x83\x89\x83\x80",
     // Each byte that starts no valid sequence is one U+FFFD; the ASCII bytes v and O stay.
     "\xEF\xBF\xBD"
     "v"
     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"
     "O"
     "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
};

class ProgramFolderTest : public TempDirTest
{
protected:
    fs::path root() const { return fs::path(QFile::encodeName(dir.path()).toStdString()); }

    // A folder holding both programs and the bundled data, named by raw bytes; and a working folder with a
    // Pelvarin.dat of its own, the file a wrong path would reach.
    void makeFolders(const char* name, fs::path& programs, fs::path& work)
    {
        programs = root() / name;
        work = root() / "work";
        fs::create_directories(programs);
        fs::create_directories(work);
        fs::copy_file(PELVARIN_EXECUTABLE, programs / "pelvarin");
        fs::copy_file(PELVARIN_CONVERT_EXECUTABLE, programs / "pelvarin-convert");
        fs::copy_file(PELVARIN_BUNDLED_DATA_FILE, programs / "Pelvarin.dat");
        fs::copy_file(PELVARIN_BUNDLED_DATA_FILE, work / "Pelvarin.dat");
    }
};

TEST_F(ProgramFolderTest, AFolderNameThatIsNotUtf8StopsBothProgramsBeforeAnyFileIsTouched)
{
    for (const FolderName& name : FolderNames) {
        SCOPED_TRACE(name.what);
        fs::path programs;
        fs::path work;
        makeFolders(name.bytes, programs, work);
        const auto before = snapshot(root());
        const std::string message =
            std::string("プログラムのフォルダ名を扱えません。\n") + root().string() + "/" + name.shown + "\n";

        for (const std::vector<std::string>& args :
             {std::vector<std::string>{"2", "kPa", "Pa"}, {"--list"}, {"--where"}}) {
            const RawRun converter = runRaw((programs / "pelvarin-convert").string(), args, work.string(), 20);
            ASSERT_TRUE(converter.ended);
            EXPECT_EQ(converter.exitCode, 1);
            EXPECT_EQ(converter.out, "");
            EXPECT_EQ(converter.err, message);
        }
        // --data names its file itself, so the folder's name does not matter there.
        const RawRun given = runRaw((programs / "pelvarin-convert").string(),
                                    {"--data", (work / "Pelvarin.dat").string(), "2", "kPa", "Pa"}, work.string(), 20);
        EXPECT_EQ(given.exitCode, 0) << given.err;
        EXPECT_EQ(given.out, " 2 [kPa] = 2000 [Pa]\n");

        // The window program says so in a message box, which waits for an OK nobody gives.
        const RawRun window = runRaw((programs / "pelvarin").string(), {}, work.string(), 4);
        EXPECT_TRUE(window.err.find("QMessageBox") != std::string::npos) << window.err;
        EXPECT_TRUE(window.err.find("name=\"frmMainForm\"") == std::string::npos) << window.err;

        EXPECT_EQ(snapshot(root()), before) << "a file was created, changed or locked";
        fs::remove_all(programs);
        fs::remove_all(work);
    }
}

// Two program folders whose Pelvarin.dat are links to one file: the second copy must see the first's lock,
// or the one that closes last undoes the other's edits.
TEST_F(ProgramFolderTest, TwoFoldersLinkedToOneDataFileShareItsLock)
{
    const QString shared = path(QStringLiteral("shared/units.dat"));
    ASSERT_TRUE(QDir().mkpath(path(QStringLiteral("shared"))));
    ASSERT_TRUE(QFile::copy(QStringLiteral(PELVARIN_BUNDLED_DATA_FILE), shared));
    const QByteArray original = readBytes(shared);
    QString programs[2];
    for (int k = 0; k < 2; ++k) {
        const QString folder = path(QStringLiteral("copy%1").arg(k + 1));
        ASSERT_TRUE(QDir().mkpath(folder));
        programs[k] = folder + QStringLiteral("/pelvarin");
        ASSERT_TRUE(QFile::copy(QStringLiteral(PELVARIN_EXECUTABLE), programs[k]));
        ASSERT_TRUE(QFile::link(k == 0 ? shared : QStringLiteral("../shared/units.dat"),
                                folder + QStringLiteral("/Pelvarin.dat")));
    }
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_LOGGING_RULES"), QStringLiteral("qt.widgets.painting=true"));
    QProcess first;
    QProcess second;
    for (QProcess* p : {&first, &second}) {
        p->setProcessEnvironment(environment);
        p->setWorkingDirectory(dir.path());
    }

    first.start(programs[0], {});
    ASSERT_TRUE(first.waitForStarted(10000));
    ASSERT_FALSE(first.waitForFinished(3000)) << first.readAllStandardError().toStdString();
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("shared/units.dat.lock"))));

    second.start(programs[1], {});
    ASSERT_TRUE(second.waitForStarted(10000));
    second.waitForFinished(3000);
    const QString log = QString::fromUtf8(second.readAllStandardError());
    for (QProcess* p : {&first, &second}) {
        if (p->state() != QProcess::NotRunning) {
            p->kill();
            p->waitForFinished(5000);
        }
    }
    EXPECT_TRUE(log.contains(QStringLiteral("QMessageBox"))) << log.toStdString();
    EXPECT_FALSE(log.contains(QStringLiteral("name=\"frmMainForm\""))) << log.toStdString();
    EXPECT_EQ(readBytes(shared), original);
    EXPECT_TRUE(QFileInfo(path(QStringLiteral("copy2/Pelvarin.dat"))).isSymLink());
}

} // namespace
} // namespace pelvarin::test
