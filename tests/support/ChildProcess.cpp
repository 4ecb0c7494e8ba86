/*
 * Runs test code or whole programs in forked children and brings back what they wrote and how they
 * ended. The one-shot runners open a pipe, fork, and leave the parent to read until end of file
 * and then reap; the long-lived child keeps its pid and read end in an object, so that a test can
 * read, signal and reap it in steps. Permission tests build on the one-shot runner: run as root,
 * they copy the test program into a folder open to all users and start it there after giving up
 * root in the child.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <vector>

namespace pelvarin::test {

namespace {

constexpr unsigned NobodyId = 65534;

void writeAllFd(int fd, const std::string& text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t wrote = ::write(fd, text.data() + done, text.size() - done);
        if (wrote < 0 && errno == EINTR)
            continue;
        // Any other error ends the writing quietly, so the reader gets just the part sent so far.
        if (wrote <= 0)
            return;
        done += std::size_t(wrote);
    }
}

std::string readAllFd(int fd)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0 && errno == EINTR)
            continue;
        // 0 is end of file, which comes once every copy of the write end is closed, the child's
        // included.
        if (got <= 0)
            return text;
        text.append(buffer, std::size_t(got));
    }
}

// How a reaped child ended, from its wait status.
void noteHowItEnded(int status, ChildOutcome& outcome)
{
    // Exit code 99 gives exited true, exitCode 99 and signal 0; death by SIGKILL leaves exited
    // false and exitCode -1 and sets signal to 9.
    if (WIFEXITED(status)) {
        outcome.exited = true;
        outcome.exitCode = WEXITSTATUS(status);
    } else if (WIFSIGNALED(status)) {
        outcome.signal = WTERMSIG(status);
    }
}

ChildOutcome reap(pid_t pid, std::chrono::steady_clock::time_point start)
{
    ChildOutcome outcome;
    int status = 0;
    rusage usage{};
    // wait4 rather than waitpid, because it also hands over this one child's resource usage, from
    // which the peak memory is taken.
    while (::wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    outcome.maxRssKiB = usage.ru_maxrss;
    noteHowItEnded(status, outcome);
    return outcome;
}

// In the parent after fork: closes the child's end of the pipe, reads all the child wrote and reaps it.
ChildOutcome collect(pid_t pid, const int fds[2], std::chrono::steady_clock::time_point start)
{
    ::close(fds[1]);
    // A failed fork gives the default outcome: not exited, exitCode -1, signal 0.
    if (pid < 0) {
        ::close(fds[0]);
        return {};
    }
    // Reading comes before reaping: a child that writes more than the pipe holds blocks until
    // someone reads, so waiting for its end first could hang both.
    std::string output = readAllFd(fds[0]);
    ::close(fds[0]);
    ChildOutcome outcome = reap(pid, start);
    outcome.output = std::move(output);
    return outcome;
}

// True when every folder on the way to path lets others through, so that any user can reach what lies in it.
bool everyoneMayEnter(const QString& path)
{
    // Climbs one folder at a time: for /tmp/a it checks /tmp/a, /tmp and then /, which must pass
    // as well before the answer is true.
    QString folder = QFileInfo(path).absoluteFilePath();
    for (;;) {
        struct stat st;
        if (::stat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) || !(st.st_mode & S_IXOTH))
            return false;
        if (folder == QDir::rootPath())
            return true;
        folder = QFileInfo(folder).absolutePath();
    }
}

// Where a SharedFolder is made: the temporary folder, unless it lies where others cannot enter.
QString sharedFolderBase()
{
    for (const QString& base : {QDir::tempPath(), QStringLiteral("/tmp"), QStringLiteral("/var/tmp")})
        if (everyoneMayEnter(base))
            return base;
    return QDir::tempPath();
}

} // namespace

SharedFolder::SharedFolder()
    : m_dir(sharedFolderBase() + QStringLiteral("/pelvarin-shared-XXXXXX"))
{
    // QTemporaryDir makes its folder for the owner alone, so the mode is widened here; if that
    // fails the folder counts as invalid.
    m_valid = m_dir.isValid() && ::chmod(QFile::encodeName(m_dir.path()).constData(), 0777) == 0;
}

QString SharedFolder::copyIn(const QString& file)
{
    const QString copy = m_dir.filePath(QFileInfo(file).fileName());
    // A file already here under the same name is kept and reused, since QFile::copy does not
    // overwrite.
    if (!QFileInfo::exists(copy) && !QFile::copy(file, copy))
        return {};
    if (::chmod(QFile::encodeName(copy).constData(), QFileInfo(file).isExecutable() ? 0755 : 0644) != 0)
        return {};
    return copy;
}

QStringList SharedFolder::sanitizerEnvironment()
{
    QStringList environment;
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"}) {
        if (!qEnvironmentVariableIsSet(name))
            continue;
        // Options are separated by colons: in a=1:suppressions=/src/x.supp the first stays as it
        // is and the second gets the path of the copy of x.supp.
        QStringList options = qEnvironmentVariable(name).split(u':');
        for (QString& option : options) {
            const QString key = QStringLiteral("suppressions=");
            if (option.startsWith(key))
                option = key + copyIn(option.mid(key.size()));
        }
        environment << QString::fromLatin1(name) + u'=' + options.join(u':');
    }
    return environment;
}

ChildOutcome runInChild(const std::function<std::string()>& body, const std::function<bool()>& setup)
{
    int fds[2];
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        if (setup && !setup())
            ::_exit(99);
        // The text is sent after body has returned, so a child that crashes inside body leaves the
        // output empty.
        writeAllFd(fds[1], body());
        ::close(fds[1]);
        ::_exit(0);
    }
    return collect(pid, fds, start);
}

ChildOutcome runProgram(const QString& program, const QStringList& args, const QStringList& extraEnv,
                        const std::function<bool()>& setup)
{
    // Everything the child needs is prepared before fork: after it only async-signal-safe calls are made.
    const std::string path = program.toStdString();
    std::vector<std::string> argStore{path};
    for (const QString& arg : args)
        argStore.push_back(arg.toStdString());
    std::vector<char*> argv;
    // Pointers are taken only now that argStore is complete; a later push_back could move the
    // strings and leave them dangling.
    for (std::string& arg : argStore)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    std::vector<std::string> envStore;
    for (char** e = environ; *e; ++e) {
        const std::string entry(*e);
        // The name keeps its equals sign, so an extra PATH=/x replaces PATH=/bin but leaves
        // PATHEXT=y alone.
        const std::string name = entry.substr(0, entry.find('=') + 1);
        bool replaced = false;
        for (const QString& extra : extraEnv)
            replaced = replaced || extra.toStdString().starts_with(name);
        if (!replaced)
            envStore.push_back(entry);
    }
    for (const QString& extra : extraEnv)
        envStore.push_back(extra.toStdString());
    std::vector<char*> envp;
    for (std::string& entry : envStore)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    int fds[2];
    // Both pipe ends close at exec, but the copy dup2 puts on standard output does not inherit
    // that flag and stays open for the program.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return {};
    const auto start = std::chrono::steady_clock::now();
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::dup2(fds[1], STDOUT_FILENO);
        if (setup && !setup())
            ::_exit(99);
        ::execve(path.c_str(), argv.data(), envp.data());
        ::_exit(98);
    }
    return collect(pid, fds, start);
}

RunningChild::RunningChild(const std::function<void(int writeFd)>& body)
{
    int fds[2];
    // On failure m_pid and m_readFd both stay -1, which makes the destructor do nothing.
    if (::pipe2(fds, O_CLOEXEC) != 0)
        return;
    m_pid = ::fork();
    if (m_pid == 0) {
        ::close(fds[0]);
        body(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    if (m_pid < 0) {
        ::close(fds[0]);
        return;
    }
    m_readFd = fds[0];
}

RunningChild::~RunningChild()
{
    if (m_pid > 0)
        killAndReap(SIGKILL);
    if (m_readFd >= 0)
        ::close(m_readFd);
}

bool RunningChild::waitForByte(char* got)
{
    char byte = 0;
    for (;;) {
        const ssize_t n = ::read(m_readFd, &byte, 1);
        if (n < 0 && errno == EINTR)
            continue;
        if (n == 1 && got)
            *got = byte;
        return n == 1;
    }
}

std::string RunningChild::drain()
{
    std::string text;
    pollfd p{m_readFd, POLLIN, 0};
    char buffer[4096];
    // The zero timeout makes poll return at once, and read is called only when bytes are reported,
    // so an idle child does not block the parent.
    while (::poll(&p, 1, 0) > 0 && (p.revents & POLLIN)) {
        const ssize_t got = ::read(m_readFd, buffer, sizeof buffer);
        if (got <= 0)
            break;
        text.append(buffer, std::size_t(got));
    }
    return text;
}

int RunningChild::killAndReap(int signal)
{
    if (m_pid <= 0)
        return 0;
    ::kill(m_pid, signal);
    int status = 0;
    while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Once reaped, the pid may be given to another process; -1 keeps later calls and the
    // destructor from signalling it.
    m_pid = -1;
    // A child that had already exited by itself gives 0, even though a signal was sent.
    return WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

ChildOutcome RunningChild::stop(int signal, int timeoutMs)
{
    ChildOutcome outcome;
    if (m_pid <= 0)
        return outcome;
    const auto start = std::chrono::steady_clock::now();
    ::kill(m_pid, signal);
    int status = 0;
    for (;;) {
        // Emptying the pipe on each round lets a child that is blocked on a full pipe go on and
        // end.
        outcome.output += drain();
        const pid_t done = ::waitpid(m_pid, &status, WNOHANG);
        if (done == m_pid)
            break;
        if (std::chrono::steady_clock::now() - start > std::chrono::milliseconds(timeoutMs)) {
            ::kill(m_pid, SIGKILL);
            // SIGKILL cannot be caught or ignored, so this wait may block.
            while (::waitpid(m_pid, &status, 0) < 0 && errno == EINTR) {
            }
            break;
        }
        ::usleep(20000);
    }
    // Bytes written between the last round and the child's end are still in the pipe.
    outcome.output += drain();
    m_pid = -1;
    outcome.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    noteHowItEnded(status, outcome);
    return outcome;
}

bool runningAsRoot()
{
    return ::geteuid() == 0;
}

bool becomeUnprivileged()
{
    if (::geteuid() != 0)
        return true;
    const gid_t group = NobodyId;
    // The order matters: changing groups needs root's rights, which setuid gives up for good, so
    // it comes last. The final check confirms that root is gone.
    return ::setgroups(1, &group) == 0 && ::setgid(NobodyId) == 0 && ::setuid(NobodyId) == 0 && ::geteuid() != 0;
}

unsigned unprivilegedUid()
{
    return NobodyId;
}

bool ranAsUnprivilegedUser()
{
    // This also ends the recursion: the fresh run is no longer root, gets false here and carries
    // out the test body.
    if (!runningAsRoot())
        return false;
    // Must be called from inside a running test, as there is no current test info otherwise.
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const QString name = QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
    // The fresh run's temporary folders, and whatever its libraries keep under home, go here too; root
    // removes it with all the other user left in it.
    SharedFolder home;
    const QString program = home.isValid() ? home.copyIn(QCoreApplication::applicationFilePath()) : QString();
    if (program.isEmpty()) {
        ADD_FAILURE() << "no copy of the test program for user " << NobodyId;
        return true;
    }
    // Converted before the fork, so that the setup function below only passes a ready pointer to
    // chdir.
    const std::string folder = QFile::encodeName(home.path()).toStdString();
    const ChildOutcome outcome =
        runProgram(program, {QStringLiteral("--gtest_filter=") + name},
                   QStringList{QStringLiteral("TMPDIR=") + home.path(), QStringLiteral("HOME=") + home.path(),
                               QStringLiteral("XDG_RUNTIME_DIR="), QStringLiteral("GTEST_OUTPUT=")} +
                       home.sanitizerEnvironment(),
                   [&folder] { return becomeUnprivileged() && ::chdir(folder.c_str()) == 0; });
    // Passed, not skipped: the fresh run must have run this one test to its end.
    EXPECT_TRUE(outcome.exited && outcome.exitCode == 0 &&
                outcome.output.find("[  PASSED  ] 1 test.") != std::string::npos)
        << name.toStdString() << " as user " << NobodyId << " (exit " << outcome.exitCode << ", signal "
        << outcome.signal << "):\n"
        << outcome.output;
    // True even when the fresh run failed: the failure is already recorded in this test, and the
    // caller must not repeat the body as root.
    return true;
}

} // namespace pelvarin::test
