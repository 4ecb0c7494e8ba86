#include "core/files/Paths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace pelvarin::paths {

namespace {

// The executable's path exactly as the kernel names it. Qt turns it into a QString on the way, and a
// folder name that is not UTF-8 then comes back as a different path (or none at all).
QByteArray executableBytes()
{
    std::vector<char> buffer(4096);
    for (;;) {
        const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0)
            return {};
        if (std::size_t(length) < buffer.size())
            return QByteArray(buffer.data(), qsizetype(length));
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace

ProgramFolder programFolder()
{
    const QByteArray executable = executableBytes();
    if (executable.isEmpty()) {
        // No /proc: Qt's own answer is all there is.
        const QString dir = QCoreApplication::instance() ? QCoreApplication::applicationDirPath() : QString();
        return {dir, dir, !dir.isEmpty()};
    }
    const qsizetype slash = executable.lastIndexOf('/');
    const QByteArray folder = slash > 0 ? executable.left(slash) : QByteArray("/");
    const OutsideName name = nameFromBytes(folder);
    return {name.exact ? name.text : QString(), name.text, name.exact};
}

OutsideName nameFromText(const QString& text)
{
    return {text, !text.contains(QChar::ReplacementCharacter)};
}

std::vector<OutsideName> commandLineArguments(int argc, char** argv)
{
    std::vector<OutsideName> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.push_back(nameFromBytes(QByteArray(argv[i])));
    return arguments;
}

bool programFolderOnly()
{
    return false;
}

OutsideName environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? nameFromBytes(QByteArray(value)) : OutsideName();
}

OutsideName homeFolder()
{
    const OutsideName home = environmentValue("HOME");
    if (!home.text.isEmpty() && QDir::isAbsolutePath(home.text))
        return {QDir::cleanPath(home.text), home.exact};
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir &&
        found->pw_dir[0] == '/') {
        const OutsideName recorded = nameFromBytes(QByteArray(found->pw_dir));
        return {QDir::cleanPath(recorded.text), recorded.exact};
    }
    return {};
}

void markHidden(const QString&) {}

} // namespace pelvarin::paths
