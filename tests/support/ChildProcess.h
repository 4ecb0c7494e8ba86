#pragma once

#include <sys/types.h>

#include <QString>
#include <QStringList>

#include <QTemporaryDir>

#include <functional>
#include <string>

namespace pelvarin::test {

// How a child process ended and what it said on its pipe.
struct ChildOutcome
{
    bool exited = false; // ended by _exit or exit (otherwise by a signal)
    int exitCode = -1;
    int signal = 0;
    std::string output; // everything the child wrote to its pipe
    long maxRssKiB = 0; // the child's peak resident size
    double seconds = 0; // wall time from fork to reaped
};

// Runs body in a forked child and sends what it returns back to the parent. The child ends with
// _exit, so no test framework or sanitizer exit handler of the parent runs twice. setup runs first
// in the child (limits, signals, another user); when it returns false the child ends with code 99.
ChildOutcome runInChild(const std::function<std::string()>& body, const std::function<bool()>& setup = {});

// Runs program with args in a fresh process and collects its standard output. extraEnv ("NAME=value")
// is added to the environment, replacing variables of the same name. setup runs in the child before the
// program starts (another user); it may make async-signal-safe calls only. When it returns false the
// child ends with code 99.
ChildOutcome runProgram(const QString& program, const QStringList& args, const QStringList& extraEnv = {},
                        const std::function<bool()>& setup = {});

// A child that keeps running until it is killed; the parent reads from it as it goes.
class RunningChild
{
public:
    // body gets the write end of the pipe; it should never return (if it does, the child ends).
    explicit RunningChild(const std::function<void(int writeFd)>& body);
    ~RunningChild();
    RunningChild(const RunningChild&) = delete;
    RunningChild& operator=(const RunningChild&) = delete;

    pid_t pid() const { return m_pid; }
    // Blocks until the child wrote one byte (or ended); false when it ended without writing.
    bool waitForByte(char* got = nullptr);
    // Bytes the child wrote so far, without blocking.
    std::string drain();
    // Sends signal and reaps the child; returns the signal that ended it (0 when it exited).
    int killAndReap(int signal);
    // Sends signal and waits up to timeoutMs for the child to end by itself (then kills it), reading what
    // it writes meanwhile: how it ended, and all it wrote since the last drain().
    ChildOutcome stop(int signal, int timeoutMs);

private:
    pid_t m_pid = -1;
    int m_readFd = -1;
};

// True when this process may change its user: it then runs as root, which a read-only
// directory does not stop.
bool runningAsRoot();
// In a child: become the unprivileged "nobody" user, so that file permissions apply.
bool becomeUnprivileged();
// The user id becomeUnprivileged() switches to.
unsigned unprivilegedUid();

// A temporary folder that the unprivileged user may enter, read and write, wherever the checkout lies: a
// clone under a folder other users cannot enter (a home of mode 700 or 750) hides the build, and the
// sanitizers' suppressions in the sources, from that user. What a process of that user must run or read is
// copied in here. Removed with all it holds when the object goes.
class SharedFolder
{
public:
    SharedFolder();

    bool isValid() const { return m_valid; }
    QString path() const { return m_dir.path(); }
    QString filePath(const QString& name) const { return m_dir.filePath(name); }
    // A copy of file in this folder under its own name that everyone may read and run; empty on failure.
    QString copyIn(const QString& file);
    // This process's sanitizer settings ("NAME=value") with every suppressions file they name replaced by
    // a copy in this folder, for a program the user starts.
    QStringList sanitizerEnvironment();

private:
    QTemporaryDir m_dir;
    bool m_valid = false;
};

// For a test about permissions, which do not stop root. Run as root, this runs the current test again,
// alone, in a fresh copy of this test program as the unprivileged user, and returns true: that run's
// verdict is this test's, and the caller returns at once. The fresh run is a copy of the test program in a
// SharedFolder, started there, with that folder as its temporary folder and home; it drives its own
// windows, so it suits window tests as well. Run as any other
// user it returns false and the caller goes on with the test itself.
bool ranAsUnprivilegedUser();

} // namespace pelvarin::test
